#include "Classes/ColorSc/PouringBottle.h"

#include "Classes/customer/Dye.h"
#include "Classes/mycode/Tools.h"

namespace {

constexpr int kPourFrameCount = 15;
constexpr float kPourFrameInterval = PouringBottle::kTiltSeconds / kPourFrameCount;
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
    m_fallingStream->setScaleXY({1, 0});
    m_drainingStream = addStream("shuiliu2", {-245, 55}, {0.5f, 0});
    m_drainingStream->setRotation(90);
    m_drainingStream->setOpacity(0);

    const auto startTilting = [this] {
        vkt_PlayEffect("music/daoru.mp3");
        timers().every(kTiltTimer, kPourFrameInterval, [this] { updateTi(); });
    };
    run(act::sequence({act::moveTo(travelSeconds, to), act::call(startTilting)}));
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

void PouringBottle::updateTi() {
    if (m_pourFrame == kPourFrameCount) {
        timers().cancel(kTiltTimer);
        drain();
        return;
    }
    const float tilt = kDegreesPerFrame * static_cast<float>(m_pourFrame++);
    showLiquid();
    m_glass->setRotation(-tilt);
    if (m_pourFrame > kBrimFrame) {
        m_fallingStream->setRotation(tilt);
        m_fallingStream->setScaleXY({1, static_cast<float>(m_pourFrame - kBrimFrame) / (kPourFrameCount - kBrimFrame)});
    }
}

void PouringBottle::drain() {
    setOpacity(0);
    m_glass->setRotation(-90);
    m_fallingStream->setOpacity(0);
    m_drainingStream->setOpacity(255);
    m_drainingStream->run(act::scaleTo(kDrainSeconds, {1, 0}));
    m_glass->run(
        act::sequence({act::wait(kDrainSeconds), act::rotateTo(kRightingSeconds, 0), act::call([this] { remove(); })}));
}
