/*
 * Passes keys and touches on to virtual hooks that a scene overrides. The constructor connects key
 * presses and the ordinary touch layer, while key releases and the top touch layer are connected
 * on request.
 */
#include "Classes/guiTwo/CSceneEx.h"

#include <limits>

namespace {

constexpr int kBgColorZ = -2;

} // namespace

CSceneEx::CSceneEx() {
    if (m_isEnableBgColor)
        setSceneBgColor(withAlpha(kWhite, 255));
    listenToKeys({.pressed = [this](Key key) { onKeyPressed(key); }});
    // The flag is read at the start of each touch, so setTouchEnabled() works at any time after
    // construction.
    listen({.began = [this](const Touch& touch) { return m_touchEnabled && TouchBegin(touch); },
            .moved = [this](const Touch& touch) { TouchMoved(touch); },
            .ended = [this](const Touch& touch) { TouchEnded(touch); }});
}

void CSceneEx::setSceneBgColor(Rgba color) {
    if (m_bgColorLayer)
        m_bgColorLayer->setTint(color.rgb());
    else
        m_bgColorLayer = add(make<ColorLayer>(color), kBgColorZ);
}

void CSceneEx::removeBgColor() {
    if (m_bgColorLayer)
        m_bgColorLayer->remove();
    // Cleared so that the next setSceneBgColor() makes a new layer.
    m_bgColorLayer = nullptr;
}

void CSceneEx::end() {
    director().quit();
}

void CSceneEx::setTopTouchEnabled(bool enabled) {
    m_topTouchEnabled = enabled;
    // The node is made once and kept. Switching off only lowers the flag, which is checked as each
    // touch begins.
    if (!enabled || m_topTouchNode)
        return;
    // Drawn first, so asked last.
    m_topTouchNode = add(make<Node>(), std::numeric_limits<int>::min());
    m_topTouchNode->listen({.began = [this](const Touch& touch) { return m_topTouchEnabled && top_touchBegin(touch); },
                            .moved = [this](const Touch& touch) { top_touchMoved(touch); },
                            .ended = [this](const Touch& touch) { top_touchEnded(touch); }});
}

void CSceneEx::listenToKeyReleases() {
    listenToKeys({.released = [this](Key key) { onKeyReleased(key); }});
}

// An override that does not call this one cuts off onkeyBack() and onKeyMenu().
void CSceneEx::onKeyReleased(Key key) {
    if (key == Key::Back)
        onkeyBack();
    else if (key == Key::Menu)
        onKeyMenu();
}
