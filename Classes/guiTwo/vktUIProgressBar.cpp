/*
 * Shows a percentage by uncovering part of a picture, with a second, full picture behind it.
 * Either picture may be absent, so the methods test both pointers before they use them. Kind and
 * direction are also kept in the bar itself, which lets a replaced picture take them over.
 * Animations run on the fill timer, or on the bar itself when there is no fill but a callback is
 * still due.
 */
#include "Classes/guiTwo/vktUIProgressBar.h"

#include "Classes/mycode/Tools.h"

namespace {

using Direction = vktUIProgressBar::Direction;

constexpr int kBackgroundZ = 0;
constexpr int kProgressZ = 1;

// The midpoint is the edge from which the fill grows, and the change rate picks the axis along
// which it does. Leftwards gives (1, 0) and (1, 0), so the right edge stays put while the width
// changes; Downwards gives (0, 1) and (0, 1), which starts at the top.
void aim(ProgressTimer& timer, Direction direction) {
    const bool horizontal = direction == Direction::Rightwards || direction == Direction::Leftwards;
    timer.setMidpoint({direction == Direction::Leftwards ? 1 : 0, direction == Direction::Downwards ? 1 : 0});
    timer.setChangeRate(horizontal ? Vec2(1, 0) : Vec2(0, 1));
}

} // namespace

vktUIProgressBar* vktUIProgressBar::create(const char* progressImage, const char* backgroundImage) {
    auto* bar = make<vktUIProgressBar>(progressImage, backgroundImage);
    bar->setProgressType(ProgressTimer::Kind::Bar);
    return bar;
}

vktUIProgressBar::vktUIProgressBar(const char* progressImage, const char* backgroundImage) {
    setProgressBg(backgroundImage);
    setProgress(progressImage);
}

void vktUIProgressBar::setProgress(const char* image) {
    m_progressTimer = replaceTimer(m_progressTimer, image, kProgressZ);
    // The new timer comes as a rightward bar at 0, so the stored kind and direction are applied
    // again. Percentage and colour are not stored and have to be set anew.
    setProgressType(m_kind);
    setDirection(m_direction);
}

void vktUIProgressBar::setProgressBg(const char* image) {
    m_backgroundTimer = replaceTimer(m_backgroundTimer, image, kBackgroundZ);
    if (!m_backgroundTimer)
        return;
    setSize(m_backgroundTimer->size());
    m_backgroundTimer->setPercent(100);
}

ProgressTimer* vktUIProgressBar::replaceTimer(ProgressTimer* old, const char* image, int z) {
    // The old picture goes even when the new name is null, so the caller must overwrite its
    // pointer with the result.
    if (old)
        old->remove();
    return image ? add(createFillBar(image), z) : nullptr;
}

void vktUIProgressBar::setProgressType(ProgressTimer::Kind kind) {
    m_kind = kind;
    if (m_progressTimer)
        m_progressTimer->setKind(kind);
}

void vktUIProgressBar::setDirection(Direction direction) {
    m_direction = direction;
    for (ProgressTimer* timer : {m_progressTimer, m_backgroundTimer})
        if (timer)
            aim(*timer, direction);
}

void vktUIProgressBar::setProgressColor(Rgb color) {
    if (m_progressTimer)
        m_progressTimer->setTint(color);
}

void vktUIProgressBar::setAnchorPoint(Vec2 anchor) {
    for (ProgressTimer* timer : {m_progressTimer, m_backgroundTimer})
        if (timer)
            timer->setAnchor(anchor);
}

float vktUIProgressBar::getPercentage() const {
    return m_progressTimer ? m_progressTimer->percent() : 0;
}

void vktUIProgressBar::setPercentage(float percentage) {
    if (m_progressTimer)
        m_progressTimer->setPercent(percentage);
}

void vktUIProgressBar::animFromValToVal(float duration, float from, float to, Callback done) {
    stopAllActions();
    if (m_progressTimer)
        m_progressTimer->run(act::sequence({act::progressFromTo(duration, from, to), act::call(std::move(done))}));
}

void vktUIProgressBar::animToVal(float duration, float to, Callback done) {
    // The start value is read before the call stops the running animation, so the bar goes on from
    // where it stands. `done` is copied here because the branch below may still need it.
    animFromValToVal(duration, getPercentage(), to, done);
    if (!m_progressTimer && done)
        run(act::sequence({act::wait(duration), act::call(std::move(done))}));
}

void vktUIProgressBar::stopAllActions() {
    // The bar's own actions include the wait that `animToVal` starts without a fill; left running,
    // it would still call an outdated callback.
    stopActions();
    for (ProgressTimer* timer : {m_progressTimer, m_backgroundTimer})
        if (timer)
            timer->stopActions();
}

ProgressTimer* createFillBar(const std::string& image) {
    auto* timer = make<ProgressTimer>(vkt_GetSpriteFrame(image));
    timer->setKind(ProgressTimer::Kind::Bar);
    aim(*timer, Direction::Rightwards);
    return timer;
}
