/*
 * Builds the looping hand animations that show where to tap or drag. A finger starts out
 * invisible, enlarged and tilted, is pressed down into view, and is then put back at once into
 * that lifted pose. Each loop ends in the pose it began with, because the next round starts from
 * there.
 */
#include "Classes/guiTwo/FingerHint.h"

#include "Classes/mycode/Tools.h"

namespace {

constexpr float kLiftedScale = 2;
constexpr float kLiftedAngle = 60;
constexpr float kPressedAngle = 10;
constexpr float kLeadIn = 0.5f;

float turn(Hand hand) {
    return hand == Hand::Mirrored ? -1.0f : 1.0f;
}

void lift(Node& finger, Hand hand) {
    finger.setOpacity(0);
    finger.setScale(kLiftedScale);
    finger.setRotation(kLiftedAngle * turn(hand));
}

Action lifting(Hand hand) {
    return act::call([hand](Node* finger) { lift(*finger, hand); });
}

Action pressing(float seconds, Hand hand) {
    return act::together(
        {act::fadeIn(seconds), act::scaleTo(seconds, 1.0f), act::rotateTo(seconds, kPressedAngle * turn(hand))});
}

} // namespace

Sprite* addFinger(Node* parent, Vec2 position, int z, Hand hand) {
    Sprite* finger = addSprite(parent, hand == Hand::Mirrored ? "ty_pic_24_1.png" : "ty_pic_24.png", position, z);
    lift(*finger, hand);
    return finger;
}

void startTapping(Node& finger, Hand hand, float rest) {
    // An earlier loop may have stopped halfway through a press, so it is ended first and the pose
    // is then reset.
    finger.stopActions();
    lift(finger, hand);
    // With the default rest a round lasts 0.5 + 0.2 + 0.8 + 0.25 = 1.75 seconds.
    finger.run(act::loop({act::wait(kLeadIn), pressing(0.2f, hand), act::wait(0.8f), lifting(hand), act::wait(rest)}));
}

void showDragHint(Node& scene, const Node& tool, const Action& path, int z) {
    scene.removeChild(kFingerName);
    const Vec2 start = tool.localToWindow({0, 0}) + tool.size().at(0.9f, 0.3f);
    Sprite* finger = addFinger(&scene, start, z);
    finger->setName(kFingerName);
    // The path leaves the finger elsewhere, so the jump back to `start` comes after the lift, when
    // it cannot be seen.
    finger->run(act::loop({act::wait(kLeadIn), pressing(0.25f, Hand::Plain), act::wait(0.25f), path,
                           lifting(Hand::Plain), act::moveTo(0, start)}));
}

Action scrubbingPath(const Node& body) {
    const Vec2 head = body.localToWindow({0, 0}) + body.size().at(0.5f, 1);
    const Vec2 stroke{50, 200};
    // The two strokes cancel out, so each scrub ends on the head again; the whole path takes 1 + 2
    // * (0.5 + 0.5) = 3 seconds.
    return act::sequence(
        {act::moveTo(1, head), act::repeat(2, act::sequence({act::moveBy(0.5f, -stroke), act::moveBy(0.5f, stroke)}))});
}
