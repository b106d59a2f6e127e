/*
 * Plays one pour from start to end and then removes itself. The constructor starts the flight, and
 * a chain of timers follows: updateTi tilts frame by frame, drain empties the stream, updaoping
 * swings the glass back and updaoping1 removes the sprite. Each timer waits exactly as long as the
 * movement before it, so a changed duration must be changed in both places; the constants take
 * care of that.
 */
#include "Classes/ColorSc/PouringBottle.h"

#include "Classes/customer/Dye.h"
#include "Classes/mycode/Tools.h"

namespace {

constexpr float kDegreesPerFrame = 6;
/// After this frame the dye runs over the lip.
constexpr int kBrimFrame = 8;
constexpr float kDrainSeconds = 0.3f;
constexpr float kRightingSeconds = 0.3f;
constexpr const char* kTiltTimer = "updateTi";

} // namespace

PouringBottle::PouringBottle(Rgb dye, Vec2 from, Vec2 to, float travelSeconds) : m_dye(dye) {
    setName("daoping");
    setPosition(from);
    showLiquid();
    m_glass = addCentered(this, vkt_CreateSprite(kGlassPicture));
    m_glass->setName("ping");

    m_fallingStream = addStream("shuiliu1", {-20, 55}, {0.5f, 1});
    // Anchored at its top with no height, so it grows downward from the lip.
    m_fallingStream->setScaleXY({1, 0});
    m_drainingStream = addStream("shuiliu2", {-245, 55}, {0.5f, 0});
    // Cancels the glass's -90 degrees at full tilt, so this stream then stands upright. Its anchor
    // is at the bottom, so it shrinks downward.
    m_drainingStream->setRotation(90);
    m_drainingStream->setOpacity(0);

    run(act::moveTo(travelSeconds, to));
    timers().after("starUpdateTi", travelSeconds, [this] { starUpdateTi(); });
}

Sprite* PouringBottle::addStream(const char* name, Vec2 offset, Vec2 anchor) {
    Sprite* stream = m_glass->add(dye::createTintedSprite("peise/peisejiemian_2_5.png", {m_dye}));
    stream->setName(name);
    stream->setAnchor(anchor);
    stream->setPosition(perVec2Center(m_glass) + offset);
    return stream;
}

void PouringBottle::showLiquid() {
    dye::setImageColor(m_dye, this, format("peise/sjxl_%d.png", m_pourFrame));
}

void PouringBottle::starUpdateTi() {
    timers().every(kTiltTimer, m_pourFrameInterval, [this] { updateTi(); });
}

void PouringBottle::updateTi() {
    if (m_pourFrame == 1)
        vkt_PlayEffect("music/daoru.mp3");
    if (m_pourFrame == m_pourFrameCount) {
        timers().cancel(kTiltTimer);
        drain();
        return;
    }
    // The angle uses the frame before the increment and the picture the one after it. Frames 1 to
    // 14 tilt from 6 to 84 degrees; the fifteenth call goes to drain, which sets the full 90.
    const float tilt = kDegreesPerFrame * static_cast<float>(m_pourFrame++);
    showLiquid();
    m_glass->setRotation(-tilt);
    if (m_pourFrame > kBrimFrame) {
        // The stream turns with the glass, so it is turned back by the same angle to hang
        // straight.
        m_fallingStream->setRotation(tilt);
        const float grown =
            static_cast<float>(m_pourFrame - kBrimFrame) / static_cast<float>(m_pourFrameCount - kBrimFrame);
        m_fallingStream->setScaleXY({1, grown});
    }
}

void PouringBottle::drain() {
    // Hides only the liquid, which is this sprite; the glass is a child and keeps its own opacity.
    setOpacity(0);
    m_glass->setRotation(-90);
    m_fallingStream->setOpacity(0);
    m_drainingStream->setOpacity(255);
    m_drainingStream->run(act::scaleTo(kDrainSeconds, {1, 0}));
    timers().after("updaoping", kDrainSeconds, [this] { updaoping(); });
}

void PouringBottle::updaoping() {
    m_glass->run(act::rotateTo(kRightingSeconds, 0));
    timers().after("updaoping1", kRightingSeconds, [this] { updaoping1(); });
}
