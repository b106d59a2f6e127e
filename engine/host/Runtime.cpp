/*
 * Ties the services to the life of one application. The constructor installs the host and clears
 * the file settings, and `step` then runs the host, the director and the save in that order.
 * `save` and `step` share a countdown that spaces out attempts after a failure, while the
 * destructor takes the services down once the application is gone.
 */
#include "engine/host/Runtime.h"

#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"

#include <utility>

namespace engine {
namespace {

/// A failing disk is tried again once a second.
constexpr int kStepsBetweenRetries = 60;

constexpr HostText kNoticeTitle{"Saved progress", "游戏进度"};
constexpr HostText kStartedFresh{"Your saved progress was damaged, so the game starts afresh. The old file is kept.",
                                 "存档已损坏，游戏将重新开始。旧存档文件已保留。"};
constexpr HostText kUnreadable{"Your saved progress cannot be read. You can play, but this visit will not be saved.",
                               "无法读取存档。你可以继续玩，但这次的进度不会保存。"};
constexpr HostText kCannotSave{"Your progress cannot be saved just now. Is the disk full? The game keeps trying.",
                               "暂时无法保存进度，请检查磁盘空间。游戏会继续尝试保存。"};

} // namespace

Runtime::Runtime(std::unique_ptr<Application> application, Host& host, const std::filesystem::path& assetRoot)
    : m_application(std::move(application)) {
    setHost(&host);
    // The files object outlives a runtime, so settings left by an earlier one are dropped first.
    files().reset();
    files().setAssetRoot(assetRoot);
}

Runtime::~Runtime() {
    // Leaving scenes still use the application's singletons, which in turn may hold nodes and textures.
    director().shutDown();
    // The application goes while audio, store and host are still there for its destructor. The
    // window, a member, is destroyed only after this whole body.
    m_application.reset();
    director().shutDown();
    audio().close();
    store().close();
    setHost(nullptr);
}

bool Runtime::openStore(const std::filesystem::path& directory) {
    const Store::OpenResult result = store().open(directory);
    // Returning here leaves the writable directory as it was.
    if (result == Store::OpenResult::InUse)
        return false;
    files().setWritableDirectory(directory);
    // Both other results let the game run; the notice waits until `launch` has started the
    // application.
    if (result != Store::OpenResult::Opened)
        m_storeNotice = result == Store::OpenResult::StartedFresh ? &kStartedFresh : &kUnreadable;
    return true;
}

Window* Runtime::openWindow(const WindowSettings& settings, std::string& error) {
    m_application->willOpenWindow();
    m_window = Window::open(settings, m_application->glAttributes(), error);
    return m_window.get();
}

bool Runtime::launch(Size screenSize) {
    director().setScreenSize(screenSize);
    if (!m_application->didFinishLaunching())
        return false;
    if (m_storeNotice)
        tellPlayer(*m_storeNotice);
    return true;
}

void Runtime::step() {
    if (m_inBackground)
        return;
    host().step();
    director().step();
    // After a failure the counter is 60, so the next 60 steps only count down and the one after
    // tries again. After a success it is 0, so the next step saves.
    if (m_stepsUntilRetry > 0)
        --m_stepsUntilRetry;
    else
        save();
}

void Runtime::enterBackground() {
    // A repeated call finds the flag already set and does nothing.
    if (std::exchange(m_inBackground, true))
        return;
    // The application goes first, so that what it writes to the store here is part of the commit.
    m_application->didEnterBackground();
    // The process may be ended there without another step.
    save();
}

void Runtime::enterForeground() {
    if (std::exchange(m_inBackground, false))
        m_application->willEnterForeground();
}

void Runtime::save() {
    const bool failed = !store().commit();
    // Only the first failure in a row is told. A success clears the flag, so a later failure is
    // told again.
    if (failed && !m_savingFails)
        tellPlayer(kCannotSave);
    m_savingFails = failed;
    m_stepsUntilRetry = failed ? kStepsBetweenRetries : 0;
}

void Runtime::tellPlayer(const HostText& text) const {
    host().showMessageBox(text.str(), kNoticeTitle.str());
}

} // namespace engine
