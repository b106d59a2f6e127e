#include "Classes/bridge/VideoAdsHandler.h"

#include "Classes/bridge/CAdsDelegate.h"
#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/bridge/Callbacks.h"
#include "Classes/bridge/ProgressTouchDialog.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kLoadingOverlayName = "dialog_progress";
/// Above every dialog, and above the blockers of the screens that ask for videos.
constexpr int kOverlayZ = 10001;
constexpr int kLoadingTimeoutSeconds = 5;
constexpr float kOutcomeDelay = 0.5f;

CAdsDelegate& ads() {
    return CAdsDelegate::getInstance();
}

} // namespace

void VideoAdsHandler::showVideo(const Callback& onRewarded, const Callback& onCancelled, const std::string& /*tag*/) {
    m_videoRewardedCallback = onRewarded;
    m_videoCancelCallback = onCancelled;
    // The overlay of an earlier request would time out and cancel this one.
    removeFromRunningScene(kLoadingOverlayName);
    if (ads().isRewardedAdLoaded())
        showAvailableVideo();
    else
        waitForVideo();
}

bool VideoAdsHandler::isBusy() {
    const engine::Scene* scene = engine::director().runningScene();
    return scene && (scene->child(kLoadingOverlayName) || scene->child(kAdBlockerName));
}

void VideoAdsHandler::waitForVideo() {
    auto* overlay = ProgressTouchDialog::create();
    overlay->setTimeoutSeconds(kLoadingTimeoutSeconds);
    overlay->setTimeoutCallback([this] { onLoadingTimedOut(); });
    addToRunningScene(overlay, kLoadingOverlayName, kOverlayZ);
    ads().rewardedAdLoadedCallback = [this] { onVideoAdsLoaded(); };
    ads().requestAds();
}

void VideoAdsHandler::onLoadingTimedOut() {
    runIfSet(m_videoCancelCallback, *this);
    ads().rewardedAdLoadedCallback = nullptr;
    CPlatformDelegate::getInstance().doAlert("Video cannot be loaded!");
}

void VideoAdsHandler::onVideoAdsLoaded() {
    ads().rewardedAdLoadedCallback = nullptr;
    removeFromRunningScene(kLoadingOverlayName);
    showAvailableVideo();
}

void VideoAdsHandler::showAvailableVideo() {
    if (!ads().isRewardedAdLoaded())
        return;
    auto* blocker = ProgressTouchDialog::create();
    blocker->setmBanLayer(true);
    addToRunningScene(blocker, kAdBlockerName, kOverlayZ);
    ads().rewardedAdViewedCallback = [this] { onViewed(); };
    ads().rewardedAdCanceledCallback = [this] { onCanceled(); };
    runIfSet(m_videoShowStartCallback, *this);
    ads().showReardedAd();
}

void VideoAdsHandler::onViewed() {
    ads().rewardedAdViewedCallback = nullptr;
    if (ads().getIsCurrentSceneActive())
        m_timers.after("afterVideoAdsViewed", kOutcomeDelay, [this] { afterVideoAdsViewed(); });
}

void VideoAdsHandler::onCanceled() {
    ads().rewardedAdCanceledCallback = nullptr;
    if (ads().getIsCurrentSceneActive())
        m_timers.after("afterVideoAdsCanceld", kOutcomeDelay, [this] { afterVideoAdsCanceld(); });
}

void VideoAdsHandler::afterVideoAdsViewed() {
    runIfSet(m_videoRewardedCallback, *this);
    removeFromRunningScene(kAdBlockerName);
}

void VideoAdsHandler::afterVideoAdsCanceld() {
    runIfSet(m_videoCancelCallback, *this);
    removeFromRunningScene(kAdBlockerName);
}

void VideoAdsHandler::cleanVideoCallbacks() {
    m_videoCancelCallback = nullptr;
    m_videoRewardedCallback = nullptr;
    m_videoShowStartCallback = nullptr;
    m_timers.cancelAll();
    ads().leaveScene();
    // The scene may stay, and nothing else would now lift these.
    removeFromRunningScene(kLoadingOverlayName);
    removeFromRunningScene(kAdBlockerName);
}
