/*
 * Shows and hides a dialog whose background colour decides its kind: a panel that slides in, a
 * toast that leaves after a while, or a modal dialog that pops up and takes touches. The
 * background has to be set up before `show` for an entry to play. Hiding runs the hide action on
 * the background and ends in a callback, or removes the dialog at once if it is not animated.
 */
#include "Classes/guiTwo/vktUIDialog.h"

#include "Classes/mycode/Tools.h"

namespace {

constexpr float kBaseScale = 1;
constexpr float kPopUndershoot = 0.05f;
constexpr float kPopOvershoot = 0.05f;
constexpr float kPopGrowSeconds = 0.15f;
constexpr float kPopSettleSeconds = 0.1f;
constexpr float kSlideSeconds = 0.15f;
constexpr float kToastSeconds = 2;

Action popIn() {
    // `playEntry` starts at 0.95; from there it grows to 1.05 and settles at 1, in a quarter of a
    // second altogether.
    return act::sequence(
        {act::scaleTo(kPopGrowSeconds, kBaseScale + kPopOvershoot), act::scaleTo(kPopSettleSeconds, kBaseScale)});
}

} // namespace

vktUIDialog::vktUIDialog() {
    // The kind is read at each touch, and panels and toasts refuse it.
    listen({.began = [this](const Touch& touch) { return m_kind == Kind::Modal && onTouchBegan(touch); },
            .moved = [this](const Touch& touch) { onTouchMoved(touch); },
            .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
}

bool vktUIDialog::initWithBackground(const std::string& image, Rgba color) {
    m_bgColor = color;
    applyBgColor();
    m_background = image.empty() ? make<NineSlice>() : vkt_CreateScale9Sprite(image);
    if (!m_background)
        return false;
    addCentered(this, m_background);
    return true;
}

NineSlice* vktUIDialog::initPanel(const std::string& image, Rgba color) {
    // The second try has an empty name and so makes a plain nine-slice, which keeps the result
    // from being null.
    if (!initWithBackground(image, color))
        initWithBackground("", color);
    return m_background;
}

void vktUIDialog::setBackgroundSize(float width, float height) {
    if (m_background)
        m_background->setSize({width, height});
}

Vec2 vktUIDialog::getPosition() const {
    // Once there is a background, the dialog's position means that of the background;
    // `setPosition` moves it and leaves the colour layer in place.
    return m_background ? m_background->position() : position();
}

void vktUIDialog::setPosition(float x, float y) {
    if (m_background)
        m_background->setPosition(x, y);
    else
        ColorLayer::setPosition(x, y);
}

void vktUIDialog::show(Node* parent) {
    // Settles the kind, on which `playEntry` depends.
    applyBgColor();
    // Leaves any earlier parent first, so that a dialog can be shown again elsewhere.
    remove(Cleanup::No);
    if (m_background && (m_animated || m_showAct))
        playEntry();
    if (Node* holder = parent ? parent : director().runningScene())
        holder->add(this, kShowZOrder);
}

void vktUIDialog::hide() {
    // A second call finds the flag set and returns, so the hide action is not started twice.
    if (std::exchange(m_hiding, true))
        return;
    if (!m_animated || !m_background) {
        leaveParent();
        return;
    }
    // Ends an entry that is still running, which would work against the hide action.
    m_background->stopActions();
    m_background->run(act::sequence({m_hideAct, act::call([this] { onHideActionEnd(); })}));
}

void vktUIDialog::applyBgColor() {
    setColor(m_bgColor);
    m_kind = m_bgColor == kNoMaskColor ? Kind::Panel : m_bgColor == kToastColor ? Kind::Toast : Kind::Modal;
    if (m_kind != Kind::Modal)
        setName(m_kind == Kind::Panel ? kPanelName : kToastName);
}

void vktUIDialog::playEntry() {
    switch (m_kind) {
    case Kind::Panel:
        // The move is relative: a background 300 wide ends 300 to the left of where it stood, so
        // it has to be placed one width to the right beforehand.
        m_background->run(act::moveBy(kSlideSeconds, {-m_background->width(), 0}));
        break;
    case Kind::Toast:
        // A toast has no motion of its own here, just the timer that sends it away.
        timers().after("upHide", kToastSeconds, [this] { upHide(); });
        break;
    case Kind::Modal:
        m_background->setScale(kBaseScale - kPopUndershoot);
        // A custom action also starts from the reduced scale and must itself bring it back to 1.
        m_background->run(m_showAct ? m_showAct : popIn());
        break;
    }
}

void vktUIDialog::leaveParent() {
    remove(m_cleanupOnRemove ? Cleanup::Yes : Cleanup::No);
}

bool SparkleDialog::onTouchBegan(const Touch& touch) {
    // The sparkle comes first and does not affect whether the touch is taken; the listener asks
    // only modal dialogs.
    if (visible())
        addTapSparkle(touch);
    return vktUIDialog::onTouchBegan(touch);
}
