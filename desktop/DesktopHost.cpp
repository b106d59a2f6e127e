/*
 * Answers on a desktop the calls that the game makes to its platform. The constructor fills a
 * table of methods, keyed by class and name, and callStatic looks each call up there. Messages are
 * not shown at once: alert puts them in a queue, and step shows them one after another. The
 * rewarded videos move on in the same step, so it has to be called regularly.
 */
#include "desktop/DesktopHost.h"

#include "Classes/bridge/HostClasses.h"
#include "desktop/Desktop.h"
#include "desktop/PhotoAlbum.h"
#include "engine/Engine.h"

namespace {

/// The photo frame offers sharing on versions up to 7.
constexpr const char* kReleaseVersion = "1.0";
constexpr const char* kParentsPage = "host/parents.html";
constexpr int kNoticeZ = 1;

constexpr engine::HostText kNoFeedbackAddress{"Thank you! This copy of the game has no address to send feedback to.",
                                              "谢谢你！这个版本的游戏没有设置反馈邮箱。"};
constexpr engine::HostText kCannotOpen{"This computer has no program to open that.",
                                       "这台电脑上没有可以打开它的程序。"};

} // namespace

// The methods added here capture `this`, so the host must stay at its address for as long as the
// table is in use.
DesktopHost::DesktopHost(DesktopSettings settings) : m_settings(std::move(settings)) {
    addServiceMethods();
    addVideoMethods();
}

void DesktopHost::addServiceMethods() {
    const auto add = [this](std::string_view name, auto method) { m_methods.add(kServiceClass, name, method); };
    using Text = const std::string&;

    add("alert", [this](Text text) { alert(text); });
    add("GetReleaseVersion", [] { return std::string(kReleaseVersion); });
    // The game asks for a rating only while it is online.
    add("isNetworkConnected", [this] { return !m_settings.ratingUrl.empty(); });
    add("doRate", [this] {
        if (!m_settings.ratingUrl.empty())
            open(m_settings.ratingUrl);
    });
    add("doSendEmail", [this] { sendFeedback(); });
    add("openWebUrl", [this](Text url) { openWebUrl(url); });
    add("copyToPhoto", [this](Text path, Text name) { return copyToAlbum(path, m_settings.albumDirectory, name); });
    // Just the last part of the name is used, looked up in the writable directory: "a/b/photo.png"
    // opens photo.png there. The other two texts are taken because the call passes them, and are
    // ignored.
    add("doShareImage", [this](Text name, Text, Text) {
        open(desktop::fileUri(engine::files().writableDirectory() / std::filesystem::path(name).filename()));
    });
}

void DesktopHost::addVideoMethods() {
    m_methods.add(kRewardedVideoClass, "startLoadAds", [this] { m_videos.load(); });
    // Starting and requesting both come down to a load.
    m_methods.add(kRewardedVideoClass, "requestAds", [this] { m_videos.load(); });
    m_methods.add(kRewardedVideoClass, "isRewardedAdLoaded", [this] { return m_videos.isReady(); });
    m_methods.add(kRewardedVideoClass, "showReardedAd", [this] { m_videos.show(); });
}

std::optional<engine::HostValue> DesktopHost::callStatic(const engine::HostMethod& method,
                                                         std::span<const engine::HostValue> arguments) {
    return m_methods.call(method, arguments);
}

// The title goes to the log alone, and the player sees the text.
void DesktopHost::showMessageBox(std::string_view text, std::string_view title) {
    engine::logError(std::string(title).append(": ").append(text));
    alert(std::string(text));
}

// The videos step first, because the early return below would otherwise hold them up while a
// notice is open.
void DesktopHost::step() {
    m_videos.step();
    if (m_notice || m_waitingAlerts.empty())
        return;
    // Taken off the queue as soon as it is on screen. From then on m_notice holds back the next
    // one.
    m_notice = engine::director().overlay().add(engine::make<Notice>(m_waitingAlerts.front()), kNoticeZ);
    m_waitingAlerts.pop_front();
}

// Just the latest text is compared, so A, A, B, A shows A, B, A. Once the notice is gone and the
// queue is empty, the same text is shown again.
void DesktopHost::alert(const std::string& text) {
    // A child who taps a button ten times need not read its answer ten times.
    if (text == m_lastAlert && (m_notice || !m_waitingAlerts.empty()))
        return;
    m_lastAlert = text;
    m_waitingAlerts.push_back(text);
}

// A failed opening ends in a notice, so a tap does not go unanswered.
void DesktopHost::open(const std::string& uri) {
    if (!m_settings.openUri(uri))
        alert(kCannotOpen.str());
}

// The parents' page comes from the game's own assets and opens without a network. Other addresses
// are passed on unchanged.
void DesktopHost::openWebUrl(const std::string& url) {
    open(url == kParentsPageUrl ? desktop::fileUri(engine::files().assetRoot() / kParentsPage) : url);
}

void DesktopHost::sendFeedback() {
    if (m_settings.feedbackAddress.empty())
        alert(kNoFeedbackAddress.str());
    else
        open("mailto:" + m_settings.feedbackAddress + "?subject=Hair%20Salon");
}
