/*
 * Turns touches into clicks for the buttons derived from it. An accepted press shows the pressed
 * look; the lift restores the look, tells the subclass, and clicks if the finger is still inside.
 * When the press itself is the click, the lift only does the first two.
 */
#include "Classes/guiTwo/SpriteButton.h"

SpriteButton::SpriteButton(Frame frame, Click click) : Sprite(std::move(frame)), m_clickCallback(std::move(click)) {
    setSwallTouchs(true);
}

bool SpriteButton::init(const std::string& file) {
    setFrame(textures().frame(file));
    return true;
}

void SpriteButton::initFrameName(const std::string& name) {
    setFrame(frames().find(name));
}

void SpriteButton::initWithCallback(Click click) {
    setCallback(std::move(click));
    m_enabled = true;
}

void SpriteButton::activate() {
    if (m_enabled)
        m_clickCallback(this);
}

void SpriteButton::setVisible(bool visible) {
    Sprite::setVisible(visible);
    // This overrides an earlier `setEnabled(false)`, so a button to be shown but disabled must be
    // disabled after it is shown.
    m_enabled = visible;
}

void SpriteButton::setSwallTouchs(bool swallows) {
    // The old listener goes first, or one touch would be handled twice.
    if (m_listener)
        removeListener(*m_listener);
    // The handlers call virtual methods at touch time, and so reach the subclass's versions. A
    // cancelled touch only restores the look, with no lift or click.
    m_listener = listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                         .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                         .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                         .cancelled = [this](const Touch&) { showAtRest(); },
                         .swallows = swallows});
}

Rect SpriteButton::rect() const {
    return {position() - size().at(anchor().x, anchor().y), size()};
}

void SpriteButton::setScale(float scale) {
    Sprite::setScale(scale);
    // Only this method records the scale; the pressed looks use `changeScale`, so they cannot
    // overwrite it.
    m_lastSetScale = scale;
}

bool SpriteButton::onTouchBegan(const Touch& touch) {
    if (!m_enabled || !shown() || !isHit(touch))
        return false;
    showPressed();
    if (m_calledBegin)
        activate();
    return true;
}

void SpriteButton::onTouchEnded(const Touch& touch) {
    showAtRest();
    // Tested first, for what follows the lift may move the button.
    const bool inside = isHit(touch);
    onLifted(touch);
    // Asked again because `onLifted` may have hidden the button.
    if (inside && !m_calledBegin && shown())
        activate();
}

bool SpriteButton::isHit(const Touch& touch) const {
    // Keeps the area centred on the picture: at a response scale of 1.5 the margin is -0.25, so a
    // width of 100 is touchable from -25 to 125.
    const float margin = (1 - m_responseScale) / 2;
    const Rect area(size().at(margin, margin), {width() * m_responseScale, height() * m_responseScale});
    return !area.empty() && area.contains(windowToLocal(touch.location));
}
