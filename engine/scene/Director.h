#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Layer.h"

namespace engine {

inline constexpr float kStepSeconds = 1.0f / 60;

/// Runs the stack of scenes. Changes of scene take effect between frames.
class Director final {
public:
    /// Also runs the first scene.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    /// Popping the last scene quits.
    void popScene();
    Scene* runningScene() const { return m_running; }

    /// Above every scene and first to be touched: where a host shows its own things.
    Node& overlay();

    void quit() { m_quitting = true; }
    bool quitting() const { return m_quitting; }
    /// While paused, time stands still.
    void setPaused(bool paused) { m_paused = paused; }
    bool paused() const { return m_paused; }
    /// Actions and timers run this many times as fast.
    void setTimeScale(float scale) { m_timeScale = scale; }
    float timeScale() const { return m_timeScale; }

    /// The window in design pixels.
    Size windowSize() const { return m_designSize; }
    /// All of it is shown, scaled evenly, with bars where the surface has another shape.
    void setDesignSize(Size size) { m_designSize = size; }
    /// The device's screen in pixels, which the host sets once before launching.
    Size screenSize() const { return m_screenSize; }
    void setScreenSize(Size size);
    /// What is drawn on, in pixels: the screen's size until a window is resized.
    Size surfaceSize() const { return m_surfaceSize; }
    void setSurfaceSize(Size size) { m_surfaceSize = size; }
    /// From pixels counted from the surface's top left.
    Vec2 surfaceToDesign(Vec2 pixel) const;

    /// One 60 Hz tick: loads, actions, timers, the change of scene, and then what nothing holds is destroyed.
    void step();
    /// Into the bound frame buffer.
    void draw();
    /// The first half of `draw`: hands the scene to the renderer, which has yet to `submit` it.
    void compose();
    /// What `draw` would show, at the surface's size.
    Image screenshot();

    /// Ends every scene, empties the caches and frees the GL objects. Call it while the GL context is still there.
    void shutDown();

private:
    void changeScene();
    Rect viewport() const;

    std::vector<Ref<Scene>> m_stack;
    Ref<Scene> m_running;
    Ref<Node> m_overlay;
    Size m_designSize;
    Size m_screenSize;
    Size m_surfaceSize;
    float m_timeScale = 1;
    bool m_paused = false;
    bool m_quitting = false;
};

Director& director();

/// The node's box with all that it holds, a pixel for a design pixel, wherever the node is and whatever hides it.
Image snapshot(Node& node);

} // namespace engine
