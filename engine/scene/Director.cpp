/*
 * Drives the game from a stack of scenes, of which the top one runs. Pushing, popping and
 * replacing alter only the stack; `changeScene`, called by `step`, `draw` and `shutDown`, compares
 * its top with `m_running` and moves the stage over. Until then `m_running` keeps a popped scene
 * alive, so a scene can replace itself from its own code. Drawing fits the design box into the
 * surface through `viewport`, and `surfaceToDesign` undoes that mapping.
 */
#include "engine/scene/Director.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Fonts.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr Rgba kBarColor{0, 0, 0, 255};

/// Destroys what nothing holds, and what only the ended actions and timers of that held.
void sweep() {
    Object::collect();
    ActionList::sweep();
    Timers::sweep();
    Object::collect();
}

} // namespace

Director& director() {
    static Director instance;
    return instance;
}

void Director::replaceScene(Scene* scene) {
    if (scene && !m_stack.empty())
        m_stack.pop_back();
    pushScene(scene);
}

void Director::pushScene(Scene* scene) {
    if (scene)
        m_stack.emplace_back(scene);
}

void Director::popScene() {
    if (m_stack.size() > 1)
        m_stack.pop_back();
    else
        quit();
}

Node& Director::overlay() {
    if (!m_overlay) {
        m_overlay = make<Node>();
        m_overlay->enterStage();
        m_overlay->announceSceneShown();
    }
    return *m_overlay;
}

// Resets the design size too, so `setDesignSize` has to come after it.
void Director::setScreenSize(Size size) {
    m_screenSize = size;
    m_surfaceSize = size;
    m_designSize = size;
}

Rect Director::viewport() const {
    // The smaller ratio lets the whole design fit. A 480 by 320 design on 960 by 720 pixels gets
    // min(2, 2.25) = 2, is shown at 960 by 640 and leaves bars of 40 above and below.
    const float scale = std::min(m_surfaceSize.width / m_designSize.width, m_surfaceSize.height / m_designSize.height);
    const Size shown(m_designSize.width * scale, m_designSize.height * scale);
    const Vec2 bars = m_surfaceSize.center() - shown.center();
    return {{std::round(bars.x), std::round(bars.y)}, shown};
}

Vec2 Director::surfaceToDesign(Vec2 pixel) const {
    const Rect view = viewport();
    // Pixels count from the top, so y is flipped first. With the sizes in `viewport`'s example,
    // pixel (480, 360) becomes (480, 360 - 40) * 0.5 = (240, 160), the design's centre.
    return (Vec2(pixel.x, m_surfaceSize.height - pixel.y) - view.origin()) * (m_designSize.width / view.width);
}

void Director::step() {
    advanceFixedClock(kStepSeconds);
    if (!m_paused) {
        textures().finishLoads();
        ActionList::stepAll(kStepSeconds * m_timeScale);
        Timers::stepAll(kStepSeconds * m_timeScale);
    }
    changeScene();
    sweep();
}

void Director::changeScene() {
    Scene* next = m_stack.empty() ? nullptr : m_stack.back().get();
    if (next == m_running)
        return;

    if (m_running) {
        m_running->leaveStage();
        // A scene still on the stack only had another pushed over it and will return, so it is not
        // cleaned up.
        const bool waitsBelow = std::ranges::any_of(m_stack, [this](Scene* scene) { return scene == m_running; });
        if (!waitsBelow)
            m_running->cleanUp();
    }
    m_running = next;
    if (next) {
        logInfo(std::string("scene ") + typeid(*next).name());
        next->enterStage();
        next->announceSceneShown();
    }
    // Only with the old scene goes the last use of its pictures.
    sweep();
    textures().removeUnused();
}

void Director::draw() {
    if (m_surfaceSize.width < 1 || m_surfaceSize.height < 1)
        return;
    // A touch may have replaced the scene since the last step.
    changeScene();
    compose();
    renderer().submit();
}

void Director::compose() {
    const Rect view = viewport();
    const float scale = view.width / m_designSize.width;
    const Transform toSurface = placement(view.origin(), {scale, scale});

    renderer().begin(m_surfaceSize, view, kBarColor);
    // The overlay comes last, and so on top; either root may be null.
    for (Node* root : {static_cast<Node*>(m_running), m_overlay.get()})
        if (root && root->visible())
            root->render(renderer(), toSurface * root->toParent());
}

Image Director::screenshot() {
    return drawOffScreen(m_surfaceSize, [this] { draw(); });
}

void Director::shutDown() {
    input().reset();
    m_stack.clear();
    changeScene();
    if (m_overlay)
        m_overlay->removeChildren();
    m_overlay = nullptr;
    // The hooks that ran while nodes left may have pushed a scene, which must not outlast this.
    m_stack.clear();
    ActionList::stopEverywhere();
    sweep();

    frames().clear();
    textures().clear();
    closeFonts();
    renderer().release();
    forgetGlObjects();
    m_timeScale = 1;
    m_paused = false;
    m_quitting = false;
}

Image snapshot(Node& node) {
    const Size size(std::floor(node.width()), std::floor(node.height()));
    return drawOffScreen(size, [&] {
        // Drawing starts from the identity, so the node's own position, scale and rotation do not
        // count; `render` leaves the check of its visibility to the caller.
        renderer().begin(size, {{0, 0}, size}, {});
        node.render(renderer(), Transform(1));
        renderer().submit();
    });
}

} // namespace engine
