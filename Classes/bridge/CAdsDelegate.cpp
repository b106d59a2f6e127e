#include "Classes/bridge/CAdsDelegate.h"

#include "Classes/bridge/Callbacks.h"
#include "Classes/bridge/HostCall.h"
#include "Classes/bridge/HostClasses.h"

void CAdsDelegate::startLoadAds() const {
    callHostMethod(kRewardedVideoClass, "startLoadAds");
}

void CAdsDelegate::requestAds() const {
    callHostMethod(kRewardedVideoClass, "requestAds");
}

bool CAdsDelegate::isRewardedAdLoaded() const {
    return callHostMethod<bool>(kRewardedVideoClass, "isRewardedAdLoaded");
}

void CAdsDelegate::showReardedAd() {
    m_isCurrentSceneActive = true;
    callHostMethod(kRewardedVideoClass, "showReardedAd");
}

void CAdsDelegate::cleanRewardedCallbacks() {
    rewardedAdViewedCallback = nullptr;
    rewardedAdClickedCallback = nullptr;
    rewardedAdCanceledCallback = nullptr;
    rewardedAdLoadedCallback = nullptr;
}

void CAdsDelegate::leaveScene() {
    cleanRewardedCallbacks();
    m_isCurrentSceneActive = false;
}

void CAdsDelegate::onRewardedAdLoaded() const {
    runIfSet(rewardedAdLoadedCallback);
}

void CAdsDelegate::onRewardedAdViewed() const {
    runIfSet(rewardedAdViewedCallback);
}

void CAdsDelegate::onRewardedAdClicked() const {
    runIfSet(rewardedAdClickedCallback);
}

void CAdsDelegate::onRewardedAdCanceled() const {
    runIfSet(rewardedAdCanceledCallback);
}
