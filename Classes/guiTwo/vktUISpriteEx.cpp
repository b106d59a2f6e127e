/*
 * Turns touches on a sprite into clicks, with a zoom or a second picture as feedback while
 * pressed. `regTouchEvent` connects the listener for the current mode, and both modes end up in
 * `TouchBegin`, `TouchMoved` and `TouchEnded`. These share `m_pressedInside` and `m_movedTooFar`,
 * which decide at the end whether `click` runs. `showPressed` and `showAtRest` form a pair whose
 * own flags record what has to be undone.
 */
#include "Classes/guiTwo/vktUISpriteEx.h"

#include "Classes/mycode/Grey.h"
#include "Classes/mycode/Tools.h"

namespace {

constexpr float kZoomSeconds = 0.05f;

} // namespace

vktUISpriteEx::vktUISpriteEx() : m_callbackTarget(this) {
    regTouchEvent();
}

vktUISpriteEx* vktUISpriteEx::create() {
    return make<vktUISpriteEx>();
}

vktUISpriteEx* vktUISpriteEx::create(const std::string& name) {
    vktUISpriteEx* sprite = create();
    sprite->setNormalSpriteFrame(name);
    sprite->setZoomOnPress(true);
    return sprite;
}

vktUISpriteEx* vktUISpriteEx::create(const std::string& name, Node* child) {
    vktUISpriteEx* sprite = create(name);
    if (child)
        addCentered(sprite, child, child->z());
    return sprite;
}

vktUISpriteEx* vktUISpriteEx::create(const std::string& normalName, const std::string& downName) {
    vktUISpriteEx* sprite = create();
    sprite->setNormalSpriteFrame(normalName);
    sprite->setDownSpriteFrame(downName);
    return sprite;
}

vktUISpriteEx* vktUISpriteEx::createWithString(const std::string& text) {
    TextLabel* label = vkt_CreateLabel(text);
    vktUISpriteEx* sprite = createWitNode(label);
    // `setString` works through this pointer and does nothing on sprites made in another way.
    sprite->m_stringLabel = label;
    return sprite;
}

vktUISpriteEx* vktUISpriteEx::createWitNode(Node* node) {
    vktUISpriteEx* sprite = create();
    sprite->setZoomOnPress(true);
    // The sprite has no picture of its own here, so it borrows the node's size to give `isHit` an
    // area.
    sprite->setSize(node->size());
    addCentered(sprite, node, node->z());
    return sprite;
}

vktUISpriteEx* vktUISpriteEx::createWithSpriteFrameName(const std::string& name) {
    vktUISpriteEx* sprite = createWithSpriteFrame(frames().find(name));
    // The name is recorded because `showAtRest` brings the normal picture back by name.
    sprite->m_normalFrameName = name;
    return sprite;
}

vktUISpriteEx* vktUISpriteEx::createWithSpriteFrame(Frame frame) {
    vktUISpriteEx* sprite = create();
    sprite->setFrame(std::move(frame));
    return sprite;
}

// Looks at the direct parent only, not at the ancestors above it. A null node or one without a
// parent counts as not visible.
bool vktUISpriteEx::parentVisible(const Node* node) {
    return node && node->parent() && node->parent()->visible();
}

void vktUISpriteEx::setNormalSpriteFrame(const std::string& name) {
    m_normalFrameName = name;
    setFrame(vkt_GetSpriteFrame(name));
}

void vktUISpriteEx::setString(std::string text) {
    if (m_stringLabel)
        m_stringLabel->setText(std::move(text));
}

void vktUISpriteEx::setEnableGray(bool grey) {
    installMaterial(*this, grey ? createUntintedGreyMaterial() : nullptr);
}

void vktUISpriteEx::setScale(float scale) {
    Sprite::setScale(scale);
    m_restScale = scale;
}

void vktUISpriteEx::setSwallowTouches(bool swallows) {
    m_swallowTouches = swallows;
    regTouchEvent();
}

void vktUISpriteEx::setTouchMode(TouchMode mode) {
    m_touchMode = mode;
    regTouchEvent();
}

void vktUISpriteEx::setTouchEnable(bool enabled) {
    if (std::exchange(m_touchEnabled, enabled) != enabled)
        regTouchEvent();
}

// Mode and swallowing are fixed when a listener is made, so a change of either needs a new one.
// The old listener goes first, or one touch would be handled twice. The handlers call virtual
// methods when a touch arrives, so overrides are reached even though the constructor registers
// them. Swallowing applies only to the one-by-one mode.
void vktUISpriteEx::regTouchEvent() {
    if (m_touchListener)
        removeListener(*m_touchListener);
    if (!m_touchEnabled) {
        m_touchListener.reset();
    } else if (m_touchMode == TouchMode::OneByOne) {
        m_touchListener = listen({.began = [this](const Touch& touch) { return TouchBegin(touch); },
                                  .moved = [this](const Touch& touch) { TouchMoved(touch); },
                                  .ended = [this](const Touch& touch) { TouchEnded(touch); },
                                  .cancelled = [this](const Touch&) { showAtRest(); },
                                  .swallows = m_swallowTouches});
    } else {
        m_touchListener = listenToAllTouches({.began = [this](const auto& touches) { TouchesBegan(touches); },
                                              .moved = [this](const auto& touches) { TouchesMoved(touches); },
                                              .ended = [this](const auto& touches) { TouchesEnded(touches); }});
    }
}

bool vktUISpriteEx::TouchBegin(const Touch& touch) {
    // A second finger elsewhere leaves the first one's press alone.
    if (!reacts() || !isHit(touch))
        return false;
    m_pressedInside = true;
    m_movedTooFar = false;
    showPressed();
    m_beginTouchCallback(m_callbackTarget);
    return true;
}

// The limit is for a single step, not the whole way: with 30, two steps of 20 keep the click and
// one of 31 loses it. Once the finger has left, coming back does not restore the press.
void vktUISpriteEx::TouchMoved(const Touch& touch) {
    if (!reacts())
        return;
    if (distanceBetween(windowToLocal(touch.previous), windowToLocal(touch.location)) > m_allowMoveDistance)
        m_movedTooFar = true;
    m_pressedInside = m_pressedInside && isHit(touch);
}

void vktUISpriteEx::TouchEnded(const Touch& touch) {
    // Comes before any test, so a sprite that was disabled or hidden during the press still
    // returns to its resting look.
    showAtRest();
    if (std::exchange(m_pressedInside, false) && !m_movedTooFar && reacts() && isHit(touch))
        click();
}

// Only the first touch of the group counts, and the group must not be empty. The result of
// `TouchBegin` is dropped, so moves and ends also arrive after a miss; `m_pressedInside` keeps
// those from clicking.
void vktUISpriteEx::TouchesBegan(const std::vector<Touch>& touches) {
    TouchBegin(touches.front());
}

void vktUISpriteEx::TouchesMoved(const std::vector<Touch>& touches) {
    TouchMoved(touches.front());
}

void vktUISpriteEx::TouchesEnded(const std::vector<Touch>& touches) {
    TouchEnded(touches.front());
}

// The test is made in the sprite's own coordinates. A width of 100 with pads of 10 left and 5
// right reaches from -10 to 105. Negative pads shrink the area, and an empty one is never hit.
bool vktUISpriteEx::isHit(const Touch& touch) const {
    const Rect area(-m_touchPad.left, -m_touchPad.bottom, width() + m_touchPad.left + m_touchPad.right,
                    height() + m_touchPad.bottom + m_touchPad.top);
    return !area.empty() && area.contains(windowToLocal(touch.location));
}

void vktUISpriteEx::showPressed() {
    // The flag keeps a second press from taking the enlarged scale for the resting one, which
    // would turn 1 into 1.2 and then 1.4.
    if (m_zoomOnPress && !std::exchange(m_zoomed, true)) {
        m_restScale = scale();
        run(act::scaleTo(kZoomSeconds, m_restScale + m_pressZoom));
    }
    if (!m_downFrameName.empty()) {
        m_downFrameShown = true;
        setFrame(vkt_GetSpriteFrame(m_downFrameName));
    }
}

void vktUISpriteEx::showAtRest() {
    if (std::exchange(m_zoomed, false)) {
        // After a tap shorter than the zoom, the action would otherwise go on growing the sprite
        // past the reset.
        stopActions();
        setScale(m_restScale);
    }
    if (std::exchange(m_downFrameShown, false) && !m_normalFrameName.empty())
        setFrame(vkt_GetSpriteFrame(m_normalFrameName));
}

void vktUISpriteEx::click() {
    const std::string& sound = m_clickSound.empty() ? m_touchMusic : m_clickSound;
    if (m_playClickSound && !sound.empty())
        vkt_PlayEffect(sound);
    // Comes last, so nothing here uses the sprite after the callback has run.
    m_endTouchCallback(m_callbackTarget);
}

vktUISpriteEx* addTouchSprite(Node* parent, const std::string& name, Vec2 position, Callback click, int z) {
    vktUISpriteEx* sprite = vktUISpriteEx::create(name);
    sprite->setPosition(position);
    sprite->setEndTouchCallback(std::move(click));
    return parent->add(sprite, z);
}
