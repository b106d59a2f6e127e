#pragma once

#include "Classes/mycode/Singleton.h"

#include <functional>

/// The game's half of the host's rewarded videos: four calls to the host, and four slots that its reports run.
class CAdsDelegate final : public CSingleton<CAdsDelegate> {
public:
    using Callback = std::function<void()>;

    /// A slot may empty or replace itself while it runs. A report that finds its slot empty is dropped.
    Callback rewardedAdLoadedCallback;
    Callback rewardedAdViewedCallback;
    Callback rewardedAdClickedCallback;
    Callback rewardedAdCanceledCallback;

    void startLoadAds() const;
    /// The host answers later with the loaded report.
    void requestAds() const;
    bool isRewardedAdLoaded() const;
    /// The host answers later with the viewed or the canceled report. ("Rearded" is the host's spelling.)
    void showReardedAd();
    /// This class has no full-screen ads.
    void showInterstitialAd() const {}

    void cleanRewardedCallbacks();
    /// For a screen that offered videos and leaves the stage: empties the slots and marks the scene inactive.
    void leaveScene();

    /// True from the showing of a video until a screen that offered videos leaves the stage.
    bool getIsCurrentSceneActive() const { return m_isCurrentSceneActive; }
    void setIsCurrentSceneActive(bool active) { m_isCurrentSceneActive = active; }
    bool getIsCurrentDialogActive() const { return m_isCurrentDialogActive; }
    void setIsCurrentDialogActive(bool active) { m_isCurrentDialogActive = active; }

    // The host's reports

    void onRewardedAdLoaded() const;
    void onRewardedAdViewed() const;
    void onRewardedAdClicked() const;
    void onRewardedAdCanceled() const;

    // The same reports in the form of timer callbacks

    void onUpdateRewardedAdLoaded(float /*elapsed*/) const { onRewardedAdLoaded(); }
    void onUpdateRewardedAdViewed(float /*elapsed*/) const { onRewardedAdViewed(); }
    void onUpdateRewardedAdClicked(float /*elapsed*/) const { onRewardedAdClicked(); }
    void onUpdateRewardedAdCanceled(float /*elapsed*/) const { onRewardedAdCanceled(); }
    void onTestRewardedAdLoaded(float /*elapsed*/) const { onRewardedAdLoaded(); }
    void onTestRewardedAdShowed(float /*elapsed*/) const { onRewardedAdViewed(); }
    void onTestRewardedAdCanceled(float /*elapsed*/) const { onRewardedAdCanceled(); }

private:
    bool m_isCurrentSceneActive = false;
    bool m_isCurrentDialogActive = false;
};
