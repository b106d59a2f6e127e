#pragma once

#include "Classes/mycode/Prelude.h"

#include <string>
#include <vector>

/// The base of every scene: hooks for keys and for two layers of touches. An override of the stage hooks need not
/// call this class's.
class CSceneEx : public Scene {
public:
    CSceneEx();

    /// Scenes made afterwards get a white background.
    static void setEnableBgColor(bool enabled) { m_isEnableBgColor = enabled; }
    /// An existing background keeps its opacity.
    void setSceneBgColor(Rgba color);
    void removeBgColor();

    /// The scene's image files, for a scene that cares to list them.
    virtual std::vector<std::string>& getResources() { return m_resources; }
    /// Closes the game.
    virtual void end();

    virtual void onkeyBack() {}
    virtual void onKeyMenu() {}

protected:
    /// The touch layer is asked after the scene's children that are drawn over it.
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    /// The top touch layer is asked last of all: it sees the touches that nothing took.
    void setTopTouchEnabled(bool enabled);
    /// Until this is called the device's back and menu keys do nothing.
    void listenToKeyReleases();

    virtual void initUI() {}

    virtual void onKeyPressed(Key /*key*/) {}
    virtual void onKeyReleased(Key key);

    // True takes the touch and swallows it.
    virtual bool TouchBegin(const Touch& /*touch*/) { return false; }
    virtual void TouchMoved(const Touch& /*touch*/) {}
    virtual void TouchEnded(const Touch& /*touch*/) {}
    virtual bool top_touchBegin(const Touch& /*touch*/) { return false; }
    virtual void top_touchMoved(const Touch& /*touch*/) {}
    virtual void top_touchEnded(const Touch& /*touch*/) {}

private:
    static inline bool m_isEnableBgColor = false;

    bool m_touchEnabled = false;
    bool m_topTouchEnabled = false;
    std::vector<std::string> m_resources;
    Weak<ColorLayer> m_bgColorLayer;
    Weak<Node> m_topTouchNode;
};
