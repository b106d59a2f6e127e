#pragma once

#include "desktop/Notice.h"
#include "desktop/VideoService.h"
#include "engine/host/MethodTable.h"

#include <deque>
#include <filesystem>

struct DesktopSettings {
    engine::Locale locale;
    std::filesystem::path albumDirectory;
    /// Either may be empty.
    std::string ratingUrl;
    std::string feedbackAddress;
    std::function<bool(const std::string& uri)> openUri;
};

/// Answers the game's host calls in C++, so that a player needs no Java. It has no banners and no full-screen ads.
class DesktopHost final : public engine::Host {
public:
    explicit DesktopHost(DesktopSettings settings);
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    std::optional<engine::HostValue> callStatic(const engine::HostMethod& method,
                                                std::span<const engine::HostValue> arguments) override;
    engine::Locale locale() const override { return m_settings.locale; }
    void showMessageBox(std::string_view text, std::string_view title) override;
    void step() override;

private:
    void addServiceMethods();
    void addVideoMethods();

    void alert(const std::string& text);
    void open(const std::string& uri);
    void openWebUrl(const std::string& url);
    void sendFeedback();

    DesktopSettings m_settings;
    engine::MethodTable m_methods;
    VideoService m_videos;
    /// Alerts show one at a time.
    std::deque<std::string> m_waitingAlerts;
    std::string m_lastAlert;
    engine::Weak<Notice> m_notice;
};
