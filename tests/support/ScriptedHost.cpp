/*
 * Notes the game's calls and plays a rewarded video over several steps. `callStatic` only records
 * that a video was requested or shown; the reports go out from later calls of `step`, never from
 * inside the game's own call.
 */
#include "tests/support/ScriptedHost.h"

#include "Classes/bridge/HostReports.h"

#include <algorithm>
#include <utility>

std::vector<ScriptedHost::Call> ScriptedHost::callsTo(std::string_view method) const {
    std::vector<Call> found;
    std::ranges::copy_if(m_calls, std::back_inserter(found), [&](const Call& call) { return call.name == method; });
    return found;
}

std::vector<std::string> ScriptedHost::alerts() const {
    std::vector<std::string> texts;
    for (const Call& call : callsTo("alert"))
        texts.push_back(std::get<std::string>(call.arguments.at(0)));
    return texts;
}

std::optional<engine::HostValue> ScriptedHost::callStatic(const engine::HostMethod& method,
                                                          std::span<const engine::HostValue> arguments) {
    // Calls made after `removeAllMethods` are not noted either.
    if (!m_hasMethods)
        return std::nullopt;
    m_calls.push_back({std::string(method.classPath),
                       std::string(method.name),
                       std::string(method.signature),
                       {arguments.begin(), arguments.end()}});

    // A set answer comes first, so one for "requestAds" or "showReardedAd" also keeps the video
    // from going ahead.
    if (const auto answer = m_answers.find(method.name); answer != m_answers.end())
        return answer->second;
    if (method.name == "isRewardedAdLoaded")
        return m_videoOutcome != VideoOutcome::None;
    if (method.name == "requestAds")
        m_videoRequested = true;
    if (method.name == "showReardedAd")
        m_videoStepsLeft = kStepsPerVideo;
    return engine::HostValue();
}

void ScriptedHost::showMessageBox(std::string_view text, std::string_view title) {
    m_messageBoxes.push_back(std::string(title).append(": ").append(text));
}

void ScriptedHost::step() {
    // With `None` the request is left standing, and is reported as loaded on the first step after
    // another outcome is set.
    if (m_videoOutcome != VideoOutcome::None && std::exchange(m_videoRequested, false))
        hostReport::videoLoaded();
    // Zero means that no video is playing. A start at 15 reports on the 15th step, and just once.
    if (m_videoStepsLeft == 0 || --m_videoStepsLeft > 0)
        return;
    if (m_videoOutcome == VideoOutcome::Viewed)
        hostReport::videoViewed();
    else
        hostReport::videoCanceled();
}
