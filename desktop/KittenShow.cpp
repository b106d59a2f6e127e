/*
 * Plays a cartoon in four acts, each started by a timer that the constructor sets. The acts share
 * the head, the foam that hangs on it and the one current sound. Every picture is a node that
 * moves by its own actions, so the acts only start things and never wait for them. Leaving the
 * stage stops the sound.
 */
#include "desktop/KittenShow.h"

#include "Classes/mycode/Sound.h"
#include "engine/Engine.h"

#include <array>
#include <cmath>
#include <numbers>

using namespace engine;

namespace {

// Seconds from the start to each act. They have to rise, since blowDry scatters the foam that
// lather made. The last leaves 1.5 of the interlude's 5 seconds.
constexpr float kLatherAt = 1.1f;
constexpr float kBlowDryAt = 2.15f;
constexpr float kFluffUpAt = 2.75f;
constexpr float kRevealAt = 3.5f;

constexpr int kBehindKitten = -1;
constexpr int kConfettiPieces = 16;

struct Puff {
    float x;
    float y;
    float scale;
};

/// From the middle of the head, in the order they appear.
constexpr std::array<Puff, 8> kFoam{{{-85, 115, 0.95f},
                                     {80, 120, 1},
                                     {0, 150, 1.15f},
                                     {-150, 55, 0.7f},
                                     {155, 60, 0.65f},
                                     {-50, 210, 0.85f},
                                     {50, 220, 0.8f},
                                     {0, 280, 0.6f}}};

// Overshoots by 18 percent and settles, in 0.28 s altogether. It begins at the node's current
// scale, so new pictures are set to 0 first.
Action popTo(float scale) {
    return act::sequence({act::scaleTo(0.16f, scale * 1.18f, act::easeOut), act::scaleTo(0.12f, scale)});
}

// Swings between plus and minus `degrees`. Each swing takes `seconds`, so sway(0.45f, 9) is back
// where it was after 0.9 s.
Action sway(float seconds, float degrees) {
    return act::loop(
        {act::rotateTo(seconds, degrees, act::easeInOut), act::rotateTo(seconds, -degrees, act::easeInOut)});
}

} // namespace

Sprite* addHostPicture(Node& parent, const std::string& name, Vec2 position, int z) {
    auto* sprite = parent.add(make<Sprite>(textures().frame("host/" + name)), z);
    sprite->setPosition(position);
    return sprite;
}

KittenShow::KittenShow() {
    addHostPicture(*this, "pouf.png", {0, -345});
    m_kitten = add(make<Node>());
    m_kitten->setPosition(0, -290);
    // Breathing: a little wider and lower, then back. Tail, body and head are children of this
    // node and breathe with it.
    m_kitten->run(
        act::loop({act::scaleTo(0.5f, {1.01f, 0.985f}, act::easeInOut), act::scaleTo(0.5f, 1, act::easeInOut)}));

    Sprite* tail = addHostPicture(*m_kitten, "tail.png", {85, 35});
    // Anchored near its lower left corner, so that it swings from there and not about its middle.
    tail->setAnchor({0.1f, 0.1f});
    tail->run(sway(0.45f, 9));
    addHostPicture(*m_kitten, "body.png", {0, 135});
    m_head = addHostPicture(*m_kitten, "head_scruffy.png", {0, 222});
    m_head->setAnchor({0.5f, 0.28f});
    m_head->setRotation(-6);
    // A child of the head, so the foam sways along. Its origin is the middle of the picture, from
    // which kFoam is measured.
    m_foam = m_head->add(make<Node>());
    m_foam->setPosition(m_head->size().center());

    timers().after("lather", kLatherAt, [this] { lather(); });
    timers().after("blowDry", kBlowDryAt, [this] { blowDry(); });
    timers().after("fluffUp", kFluffUpAt, [this] { fluffUp(); });
    timers().after("reveal", kRevealAt, [this] { reveal(); });
}

// The sounds of the first two acts loop, and would outlast a cartoon that is closed early.
void KittenShow::onLeaveStage() {
    audio().stopEffect(m_sound);
}

void KittenShow::playSound(const std::string& name, bool loop) {
    // The new sound starts and its id is stored before the old one is stopped.
    audio().stopEffect(std::exchange(m_sound, startEffect(name, loop)));
}

void KittenShow::showHead(const std::string& picture) {
    m_head->setFrame(textures().frame("host/" + picture));
    // Ends the old sway, which would otherwise pull against the next one. Callers must therefore
    // start their own sway after this call.
    m_head->stopActions();
    m_head->run(popTo(1));
}

void KittenShow::lather() {
    playSound("music/paomo.wav", true);
    showHead("head_happy.png");
    m_head->run(sway(0.28f, 7));
    // The eighth puff starts after 0.63 s and has settled by 0.91 s, before blowDry comes at 1.05
    // s.
    float delay = 0;
    for (const Puff& puff : kFoam) {
        Sprite* foam = addHostPicture(*m_foam, "foam.png", {puff.x, puff.y});
        foam->setScale(0);
        foam->run(act::sequence({act::wait(delay), popTo(puff.scale)}));
        delay += 0.09f;
    }
    timers().every("bubbles", 0.08f, [this] { releaseBubble(); });
}

// Spread by a fixed rule: the game's random numbers are not the host's to use up.
void KittenShow::releaseBubble() {
    const auto count = static_cast<float>(++m_bubbles);
    // Steps of 2.4 radians throw the bubbles from side to side: the first starts near x = 128, the
    // second near -189.
    const float side = std::sin(count * 2.4f);
    Sprite* bubble = addHostPicture(*this, "bubble.png", {side * 190, 110});
    bubble->setScale(0);
    bubble->run(act::scaleTo(0.3f, 0.65f + 0.35f * std::cos(count * 1.7f), act::easeOut));
    bubble->run(act::moveBy(1.3f, {side * 130, 360}, act::easeOut));
    // The fade ends together with the 1.3 s rise, and then the bubble removes itself. Those in
    // flight when the timer is cancelled still finish.
    bubble->run(act::sequence({act::wait(1), act::fadeOut(0.3f), act::removeSelf()}));
}

void KittenShow::blowDry() {
    playSound("music/chuifeng.wav", true);
    timers().cancel("bubbles");
    Sprite* dryer = addHostPicture(*this, "dryer.png", {700, 330});
    dryer->setRotation(-38);
    // Takes 0.3 + 0.88 + 0.25 = 1.43 s, so the dryer is still on its way out when reveal begins.
    dryer->run(act::sequence({act::moveTo(0.3f, {140, 300}, act::easeOut),
                              act::repeat(4, act::sequence({act::rotateBy(0.11f, 7), act::rotateBy(0.11f, -7)})),
                              act::moveTo(0.25f, {750, 400}, act::easeIn), act::removeSelf()}));
    for (Node* foam : m_foam->children()) {
        const Vec2 start = foam->position();
        // Puffs on the right go first: x = 155 waits 0.29 s and x = -150 waits 0.55 s. Those above
        // y = 140 fly upwards and the others down. They end at scale 0 but stay in the node.
        foam->run(act::sequence({act::wait(0.42f - start.x / 1200),
                                 act::together({act::moveBy(0.45f, {-520, start.y - 140}, act::easeIn),
                                                act::rotateBy(0.45f, -160), act::scaleTo(0.45f, 0, act::easeIn)})}));
    }
}

// Starts no sound, so the dryer's loop goes on until reveal replaces it.
void KittenShow::fluffUp() {
    showHead("head_fluffy.png");
    m_head->run(sway(0.07f, 2));
}

void KittenShow::reveal() {
    playSound("music/cheer.wav", false);
    showHead("head_pretty.png");
    m_head->run(sway(0.5f, 5));
    // Two hops that end where they began. They change the position, while the breathing changes
    // the scale, so both can run.
    m_kitten->run(act::jumpBy(0.7f, {0, 0}, 45, 2));

    // Hangs on the head, to sway with it.
    Sprite* bow = addHostPicture(*m_head, "bow.png", m_head->size().center() + Vec2(95, 115));
    bow->setRotation(22);
    Sprite* rays = addHostPicture(*this, "rays.png", {0, 30}, kBehindKitten);
    rays->run(act::forever(act::rotateBy(8, 360)));
    Sprite* cheer = addHostPicture(*this, "cheer.png", {0, 365}, 1);
    for (Sprite* sprite : {bow, rays, cheer}) {
        sprite->setScale(0);
        sprite->run(popTo(sprite == rays ? 1.7f : 1));
    }
    throwConfetti();
}

void KittenShow::throwConfetti() {
    for (int piece = 0; piece < kConfettiPieces; ++piece) {
        const bool star = piece % 2 == 0;
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(piece) / kConfettiPieces;
        // The 16 pieces leave 22.5 degrees apart, stars farther than hearts. The factor 0.88
        // narrows the ring: piece 0, a star, flies about 260 to the right and not 295.
        const Vec2 flight = Vec2(std::cos(angle) * 0.88f, std::sin(angle)) * (star ? 295.0f : 260.0f);
        Sprite* sprite = addHostPicture(*this, star ? "star.png" : "heart.png", {0, 40}, kBehindKitten);
        sprite->run(act::moveBy(0.6f, flight, act::easeOut));
        // A relative move on top of the flight, which makes the piece sink while it spreads.
        sprite->run(act::moveBy(1.6f, {0, -70}, act::easeIn));
        sprite->run(sway(0.4f, star ? 20 : -15));
    }
}
