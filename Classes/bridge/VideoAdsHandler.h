#pragma once

#include "Classes/mycode/Singleton.h"
#include "engine/core/Timers.h"

#include <functional>
#include <string>

/// Shows a rewarded video: waits for one behind a spinner, blocks touches while it runs, and reports the outcome
/// half a second after the host does. Screens reach it through `requestVideo` (VideoRequest.h).
class VideoAdsHandler final : public CSingleton<VideoAdsHandler> {
public:
    using Callback = std::function<void(VideoAdsHandler&)>;

    /// A video that cannot be loaded within five seconds counts as cancelled. The tag has no effect.
    void showVideo(const Callback& onRewarded, const Callback& onCancelled, const std::string& tag);
    /// While it waits for a video, or for the end of one.
    static bool isBusy();
    /// Does nothing when no video is loaded.
    void showAvailableVideo();
    void onVideoAdsLoaded();
    /// Drops everything of the current request, so that neither of its callbacks can run.
    void cleanVideoCallbacks();

    Callback getVideoCancelCallback() const { return m_videoCancelCallback; }
    void setVideoCancelCallback(Callback callback) { m_videoCancelCallback = std::move(callback); }
    Callback getVideoRewardedCallback() const { return m_videoRewardedCallback; }
    void setVideoRewardedCallback(Callback callback) { m_videoRewardedCallback = std::move(callback); }
    Callback getVideoShowStartCallback() const { return m_videoShowStartCallback; }
    void setVideoShowStartCallback(Callback callback) { m_videoShowStartCallback = std::move(callback); }

private:
    void waitForVideo();
    void onLoadingTimedOut();
    void onViewed();
    void onCanceled();
    void afterVideoAdsViewed();
    void afterVideoAdsCanceld();

    engine::Timers m_timers;
    Callback m_videoCancelCallback;
    Callback m_videoRewardedCallback;
    Callback m_videoShowStartCallback;
};
