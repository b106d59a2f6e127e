#pragma once

#include "engine/Engine.h"
#include "engine/host/Runtime.h"
#include "engine/host/ScreenSize.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/ScriptedHost.h"
#include "tests/support/TemporaryDirectory.h"

#include <filesystem>
#include <functional>
#include <memory>

/// Plays the real game off screen, on simulated time, with a scripted host: the heart of `GameTest` and of the script
/// driver. The store is open from the start, so keys can be set before `launch`. What cannot be done throws.
/// Positions are design pixels; for names see `findNodes`.
class Player {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kPatienceSeconds = 30;

    /// Without a directory the store is a fresh one. The clock starts at 2025-03-07T10:00:00.
    explicit Player(std::filesystem::path dataDirectory = {}, unsigned seed = 1);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

    ScriptedHost& scriptedHost() { return m_host; }
    /// Before `launch`.
    void setScreenSize(engine::Size size) { m_screenSize = size; }
    void setAssetRoot(std::filesystem::path root);
    /// Local time as "2025-03-07T10:00:00". From there the clock follows game time.
    void setClock(const std::string& time);

    // Life

    /// Starts the game, which then shows its splash.
    void launch();
    bool launched() const { return m_launched; }
    /// Launches if need be, and goes straight to a screen or dialog of Screens.cpp. "empty" is a bare scene.
    void open(std::string_view screen);
    /// Runs a scene, made after the launch, in place of the running one.
    void show(engine::Scene* scene);
    /// Shuts the game down and launches it again on the same store. Plain statics survive this, unlike the
    /// `restart` of a script.
    void relaunch();
    void background();
    void foreground();

    // Time

    static int framesIn(float seconds);
    void step(int frames = 1);
    /// Runs after every frame's step, where a host would draw.
    void setFrameObserver(std::function<void()> observer) { m_frameObserver = std::move(observer); }
    int framesPlayed() const { return m_framesPlayed; }
    void wait(float seconds);
    /// Throws, saying what it waited for, after `kPatienceSeconds` of game time.
    void waitUntil(const std::function<bool()>& condition, const std::string& what = "the condition");
    engine::Node& waitFor(std::string_view name);
    void waitUntilGone(std::string_view name);

    // Touch. Each of these lets at least one frame pass.

    void down(engine::Vec2 location, int finger = 0);
    void move(engine::Vec2 location, int finger = 0);
    /// Moves there in small steps, one a frame.
    void slide(engine::Vec2 location, int finger = 0);
    void up(int finger = 0);
    void tap(engine::Vec2 location);
    void tap(const engine::Node& node) { tap(visibleCenter(node)); }
    void tap(std::string_view name) { tap(get(name)); }
    /// Down on the first point, sliding through the others, up on the last.
    void drag(const std::vector<engine::Vec2>& points);
    void back();

    // Looking

    /// The topmost visible node of that name and type, or null.
    template <class T = engine::Node>
    T* find(std::string_view name) const {
        for (engine::Node* node : findNodes(name))
            if (T* typed = dynamic_cast<T*>(node))
                return typed;
        return nullptr;
    }
    /// Like `find`, but throws when there is none.
    engine::Node& get(std::string_view name) const;
    /// The running scene, or null when it is not a `T`.
    template <class T = engine::Scene>
    T* scene() const {
        return dynamic_cast<T*>(engine::director().runningScene());
    }
    engine::Image screenshot();
    void shot(const std::filesystem::path& pngFile);
    /// The sound effects started so far, oldest first.
    const std::vector<std::string>& playedEffects() const { return m_playedEffects; }

private:
    void start();
    engine::Runtime& running() const;

    std::optional<TemporaryDirectory> m_freshDirectory;
    std::filesystem::path m_dataDirectory;
    std::filesystem::path m_assetRoot = SALON_ASSET_DIR;
    engine::Size m_screenSize = engine::kDefaultScreenSize;
    ScriptedHost m_host;
    std::map<int, engine::Vec2> m_fingers;
    std::vector<std::string> m_playedEffects;
    std::unique_ptr<engine::Runtime> m_runtime;
    std::function<void()> m_frameObserver;
    int m_framesPlayed = 0;
    bool m_launched = false;
};
