/*
 * Scrolls two pictures laid end to end, as an endless background. setImage gives them their frames
 * and lays them out, start runs update in each frame, and a picture that has left the window is
 * put behind the other. It can also speed up the director's clock for a while, which affects more
 * than this node.
 */
#include "Classes/minigames/CBackgroundControl.h"

#include "Classes/mycode/Tools.h"

namespace {

constexpr const char* kScrollTimer = "scroll";

} // namespace

CBackgroundControl* CBackgroundControl::create(const std::string& first, const std::string& second,
                                               Direction direction) {
    return make<CBackgroundControl>(first, second, direction);
}

// With Automatic, a window wider than it is high scrolls sideways; a square one scrolls
// vertically.
CBackgroundControl::CBackgroundControl(const std::string& first, const std::string& second, Direction direction)
    : m_horizontal(direction == Direction::Automatic ? windowSize().width > windowSize().height
                                                     : direction == Direction::Horizontal) {
    setImage(first, second);
}

// The frames must be set before initShow, which reads the pictures' sizes.
void CBackgroundControl::setImage(const std::string& first, const std::string& second) {
    m_first->setFrame(vkt_GetSpriteFrame(first));
    m_second->setFrame(vkt_GetSpriteFrame(second));
    initShow();
}

void CBackgroundControl::setFlipedX(bool mirrored) {
    m_first->setMirroredX(mirrored);
    m_second->setMirroredX(mirrored);
}

// Positions are centres: widths of 800 and 600 give 400 and 1100, and a total width of 1400. The
// size across the scroll is taken from the first picture.
void CBackgroundControl::initShow() {
    const Size first = m_first->size();
    const Size second = m_second->size();
    if (m_horizontal) {
        m_first->setPosition(first.width / 2, windowCenter().y);
        m_second->setPosition(first.width + second.width / 2, windowCenter().y);
        setSize({first.width + second.width, first.height});
    } else {
        m_first->setPosition(windowCenter().x, first.height / 2);
        m_second->setPosition(windowCenter().x, first.height + second.height / 2);
        setSize({first.width, first.height + second.height});
    }
}

void CBackgroundControl::start() {
    timers().everyFrame(kScrollTimer, [this](float seconds) { update(seconds); });
    m_first->setPaused(!onStage());
}

void CBackgroundControl::stop() {
    timers().cancel(kScrollTimer);
    m_first->setPaused(true);
}

void CBackgroundControl::update(float seconds) {
    // The step is subtracted, so a positive speed moves the pictures left or down. Scaling by the
    // elapsed time keeps the pace independent of the frame rate.
    const Vec2 step = (m_horizontal ? Vec2(1, 0) : Vec2(0, 1)) * (static_cast<float>(m_speed) * seconds);
    m_first->setPosition(m_first->position() - step);
    m_second->setPosition(m_second->position() - step);
    // Both pictures have moved by now, so the rejoined one is placed against the other's current
    // position and no gap of one step opens.
    rejoinIfGone(*m_first, *m_second);
    rejoinIfGone(*m_second, *m_first);
}

// A centre beyond minus half the size means that the picture is wholly outside. With widths of
// 800, one at -401 joins the other at 399 and lands at 1199, keeping the overshoot. The pictures
// need equal lengths for the edges to meet exactly.
void CBackgroundControl::rejoinIfGone(Sprite& picture, const Sprite& other) const {
    if (m_horizontal && picture.position().x < -picture.width() / 2)
        picture.setX(other.position().x + other.width());
    else if (!m_horizontal && picture.position().y <= -picture.height() / 2)
        picture.setY(other.position().y + other.height());
}

void CBackgroundControl::speedUpByTime(float duration, float factor) {
    director().setTimeScale(factor);
    // The timer runs on the scaled clock, so 2 seconds at factor 3 are set as 6 and pass in 2 real
    // ones.
    timers().after("restoreTime", duration * factor, [this] { _restoreTime(); });
}

void CBackgroundControl::_restoreTime() const {
    // The callback runs while the clock is still scaled; a time scale that it set itself would be
    // overwritten below.
    m_speedUpEndCall();
    director().setTimeScale(1);
}

void CBackgroundControl::onLeaveStage() {
    // The time scale belongs to the director, so leaving in the middle of a speed-up would
    // otherwise pass it on to the next scene.
    director().setTimeScale(1);
}
