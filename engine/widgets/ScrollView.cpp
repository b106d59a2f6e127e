/*
 * Slides one content node behind a clipping window, along one axis, by a single offset. A press
 * stops the content and remembers the finger, a drag beyond the threshold takes the touch over,
 * and after the lift a step on each frame lets the content glide and spring back. Wheel, drag,
 * glide and direct jumps all end in `moveContent`, which places the node before it notifies the
 * subclass and then the callback.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A finger that strays less than this is still tapping.
constexpr float kDragThreshold = 14;
constexpr float kWheelNotch = 70;
// Past an end the content follows the finger only this much.
constexpr float kStretch = 0.4f;
// Rates per second.
constexpr float kFriction = 3.5f;
constexpr float kBrakePastEnd = 30;
constexpr float kSpringBack = 14;
// In pixels per second, and pixels.
constexpr float kRestingSpeed = 10;
constexpr float kRestingStretch = 0.5f;

} // namespace

ScrollView::ScrollView(Size size, Axis axis) : ClipNode(size), m_content(add(make<Node>())), m_axis(axis) {
    // The content node is added by the initializer, before it becomes the container for later
    // children.
    setContainer(m_content);
    m_content->setSize(size);
    listen({.began = [this](const Touch& touch) { return press(touch); },
            .moved = [this](const Touch& touch) { drag(touch); },
            .ended = [this](const Touch& touch) { lift(touch); },
            .cancelled = [this](const Touch&) { m_finger.reset(); },
            .watchesDescendants = true});
}

void ScrollView::setContentSize(Size size) {
    m_content->setSize({std::max(size.width, width()), std::max(size.height, height())});
    scrollTo(0);
}

void ScrollView::setAxis(Axis axis) {
    m_axis = axis;
    scrollTo(0);
}

float ScrollView::maxOffset() const {
    return std::max(0.0f, m_axis == Axis::Vertical ? m_content->height() - height() : m_content->width() - width());
}

void ScrollView::scrollTo(float offset) {
    // Without this a glide in progress would carry the content away from the requested offset.
    m_velocity = 0;
    moveContent(std::clamp(offset, 0.0f, maxOffset()));
}

void ScrollView::moveContent(float offset) {
    m_offset = m_bounces ? offset : std::clamp(offset, 0.0f, maxOffset());
    // The y axis points up, so offset 0 must align the tops. With a view of 300 and content of
    // 1000, `top` is -700, and the largest offset, 700, brings the content to 0.
    const float top = height() - m_content->height();
    m_content->setPosition(m_axis == Axis::Vertical ? Vec2(0, top + m_offset) : Vec2(-m_offset, top));
    onScrolled();
    m_scrollCallback(this);
}

void ScrollView::onEnterStage() {
    timers().everyFrame("glide", [this](float seconds) { glide(seconds); });
}

bool ScrollView::onWheel(Vec2 location, float notches) {
    if (!m_touchEnabled || !shown() || !contains(location))
        return false;
    // A positive notch scrolls towards the start: from offset 100 one notch leads to 30, and the
    // next is clamped to 0.
    scrollTo(m_offset - notches * kWheelNotch);
    return true;
}

float ScrollView::along(Vec2 from, Vec2 to) const {
    const Vec2 way = windowToLocal(to) - windowToLocal(from);
    // The offset grows when the finger moves up, or to the left on a horizontal axis.
    return m_axis == Axis::Vertical ? way.y : -way.x;
}

bool ScrollView::press(const Touch& touch) {
    if (!m_touchEnabled || !shown() || !contains(touch.location))
        return false;
    m_finger = touch.id;
    m_dragging = false;
    m_velocity = 0;
    // The first speed sample then leaves out movement from before the press.
    m_offsetLastStep = m_offset;
    return true;
}

void ScrollView::drag(const Touch& touch) {
    if (m_finger != touch.id)
        return;
    if (!m_dragging) {
        // The threshold is measured from where the touch began, but the content moves only by the
        // latest step, so it does not jump by the whole threshold.
        if (std::abs(along(touch.start, touch.location)) < kDragThreshold)
            return;
        m_dragging = true;
        input().takeOver(touch.id, *this);
    }
    const bool pastEnd = m_offset < 0 || m_offset > maxOffset();
    moveContent(m_offset + along(touch.previous, touch.location) * (pastEnd ? kStretch : 1));
}

void ScrollView::lift(const Touch& touch) {
    if (m_finger != touch.id)
        return;
    m_finger.reset();
    if (!m_dragging)
        onTapped(touch.location);
}

void ScrollView::glide(float seconds) {
    // While a finger is down the step only measures speed. A finger held still halves it each
    // time, 600 to 300 to 150, so a pause before the lift leaves little glide.
    if (m_finger) {
        // Averaged over a few steps, for touches do not arrive in time with them.
        m_velocity = std::lerp(m_velocity, (m_offset - std::exchange(m_offsetLastStep, m_offset)) / seconds, 0.5f);
        return;
    }

    // Zero within the range, negative before the start and positive past the end: with a maximum
    // of 500, offset 520 gives 20.
    const float stretch = m_offset - std::clamp(m_offset, 0.0f, maxOffset());
    if (std::abs(m_velocity) < kRestingSpeed && std::abs(stretch) < kRestingStretch) {
        // This snaps exactly onto the range once, and then stops notifying while the content
        // rests.
        if (m_velocity != 0 || stretch != 0)
            scrollTo(m_offset);
        return;
    }
    // Exponential decay does not depend on the frame rate. In a sixtieth of a second the speed
    // keeps about 94 percent within the range and 61 percent past an end, while the stretch
    // shrinks by about a fifth.
    m_velocity *= std::exp(-(stretch != 0 ? kBrakePastEnd : kFriction) * seconds);
    moveContent(m_offset + m_velocity * seconds - stretch * (1 - std::exp(-kSpringBack * seconds)));
}

} // namespace engine
