#pragma once

#include "engine/host/Application.h"
#include "engine/host/Host.h"
#include "engine/host/Window.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// One life of an application in a host: sets the services up, steps the game, saves after every step, and takes
/// everything down in order. There is one at a time. Open the store and the window, then launch.
class Runtime final {
public:
    /// The host must outlive the runtime.
    Runtime(std::unique_ptr<Application> application, Host& host, const std::filesystem::path& assetRoot);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Makes the directory the writable one. False when another copy of the game is using it.
    [[nodiscard]] bool openStore(const std::filesystem::path& directory);
    /// Null, with the reason in `error`, on failure. A host that brings its own GL context does not call it.
    Window* openWindow(const WindowSettings& settings, std::string& error);
    bool launch(Size screenSize);

    /// One 60 Hz step; nothing in the background.
    void step();

    void enterBackground();
    void enterForeground();
    bool inBackground() const { return m_inBackground; }

private:
    void save();
    void tellPlayer(const HostText& text) const;

    std::unique_ptr<Window> m_window;
    std::unique_ptr<Application> m_application;
    const HostText* m_storeNotice = nullptr;
    int m_stepsUntilRetry = 0;
    bool m_savingFails = false;
    bool m_inBackground = false;
};

} // namespace engine
