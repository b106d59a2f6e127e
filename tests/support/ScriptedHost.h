#pragma once

#include "engine/host/Host.h"

#include <map>
#include <string>
#include <vector>

/// What the host does when it is asked for a rewarded video. With `None` there never is one.
enum class VideoOutcome { Viewed, Canceled, None };

/// A host that has every method, notes every call, and answers as it is told.
/// Unless told otherwise it is offline, copies photos, has release version "1.0", and plays videos to the end.
class ScriptedHost final : public engine::Host {
public:
    struct Call {
        std::string classPath;
        std::string name;
        std::string signature;
        std::vector<engine::HostValue> arguments;
    };

    static constexpr int kStepsPerVideo = 15;

    void setLocale(std::string_view locale) { m_locale = engine::Locale::parse(locale); }
    void setVideoOutcome(VideoOutcome outcome) { m_videoOutcome = outcome; }
    VideoOutcome videoOutcome() const { return m_videoOutcome; }
    /// Methods go by the host's names, such as "copyToPhoto".
    void setAnswer(const std::string& method, engine::HostValue answer) { m_answers[method] = std::move(answer); }
    /// From now on every lookup fails.
    void removeAllMethods() { m_hasMethods = false; }

    const std::vector<Call>& calls() const { return m_calls; }
    std::vector<Call> callsTo(std::string_view method) const;
    std::vector<std::string> alerts() const;
    /// Each as "title: text".
    const std::vector<std::string>& messageBoxes() const { return m_messageBoxes; }
    void forgetCalls() { m_calls.clear(); }

    std::optional<engine::HostValue> callStatic(const engine::HostMethod& method,
                                                std::span<const engine::HostValue> arguments) override;
    engine::Locale locale() const override { return m_locale; }
    void showMessageBox(std::string_view text, std::string_view title) override;
    void step() override;

private:
    engine::Locale m_locale{"en", "US"};
    std::map<std::string, engine::HostValue, std::less<>> m_answers{{"copyToPhoto", true},
                                                                    {"GetReleaseVersion", std::string("1.0")}};
    std::vector<Call> m_calls;
    std::vector<std::string> m_messageBoxes;
    VideoOutcome m_videoOutcome = VideoOutcome::Viewed;
    int m_videoStepsLeft = 0;
    bool m_videoRequested = false;
    bool m_hasMethods = true;
};
