#pragma once

#include "engine/host/Application.h"

/// Starts the game, puts it to sleep and wakes it. The singletons end with it.
class AppDelegate final : public engine::Application {
public:
    AppDelegate() = default;
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;
    ~AppDelegate() override;

    engine::GlAttributes glAttributes() const override;
    void willOpenWindow() override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};

/// All of the launch but the first scene: the file reader, the screen, the search paths and the widgets' defaults.
void prepareGame();
