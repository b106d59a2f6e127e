/*
 * Adds growth, sound and touch hooks to the shared button. A press notes the present scale and
 * enlarges it, and the lift goes back to the noted one; a single flag governs both growth and
 * sound.
 */
#include "Classes/guiTwo/MySpritel.h"

#include "Classes/mycode/Tools.h"

#include <algorithm>

namespace {

constexpr float kPressGrowth = 1.1f;

} // namespace

MySpritel* MySpritel::create(const std::string& name, Click click) {
    const std::optional<Frame> frame = frameOfMarkedName(name);
    return frame ? make<MySpritel>(*frame, std::move(click)) : nullptr;
}

MySpritel::MySpritel(Frame frame, Click click) : SpriteButton(std::move(frame), std::move(click)) {}

void MySpritel::setEnableChangeScale(bool on, float pressStartScale) {
    m_enableChangeScale = on;
    m_pressStartScale = pressStartScale;
}

void MySpritel::showPressed() {
    if (!m_enableChangeScale)
        return;
    // Read afresh at each press, in place of the value given to `setEnableChangeScale`.
    m_pressStartScale = scale();
    // From 1 the button grows to 1.1. A second press before the release notes 1.1 and grows to
    // 1.21, and the release then brings it back to 1.
    changeScale(m_pressStartScale * kPressGrowth);
}

void MySpritel::showAtRest() {
    // The cap keeps overlapping presses from growing the button for good.
    if (m_enableChangeScale)
        changeScale(std::min(m_pressStartScale, 1.0f));
}

bool MySpritel::onTouchBegan(const Touch& touch) {
    if (!m_starTouch || !SpriteButton::onTouchBegan(touch))
        return false;
    // Runs only for a touch the base class accepted, and so after the click if the press is the
    // click.
    touchBeganHook(touch);
    return true;
}

void MySpritel::onLifted(const Touch& touch) {
    if (m_enableChangeScale)
        vkt_PlayEffect(kButtonSound);
    touchEndedHook(touch);
}

MySpritel* addButton(Node* parent, const std::string& name, Vec2 position, MySpritel::Click click, int z) {
    // An unusable name gives a button with an empty frame here, where `create` would give null.
    auto* button = make<MySpritel>(frameOfMarkedName(name).value_or(Frame{}), std::move(click));
    button->setPosition(position);
    return parent->add(button, z);
}

MySpritel* addQuietButton(Node* parent, const std::string& name, Vec2 position, MySpritel::Click click, int z) {
    MySpritel* button = addButton(parent, name, position, std::move(click), z);
    button->setEnableChangeScale(false);
    return button;
}
