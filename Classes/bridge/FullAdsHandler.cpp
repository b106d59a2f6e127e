#include "Classes/bridge/FullAdsHandler.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/bridge/Callbacks.h"
#include "Classes/bridge/FullTouchDialog.h"

namespace {

constexpr int kBlockerZ = 10000;
constexpr float kNoAdDelay = 0.1f;

} // namespace

void FullAdsHandler::showFull(Callback continuation) {
    auto* blocker = FullTouchDialog::create();
    blocker->setTimeoutCallback([this] { afterCallAdsCanceld(); });
    addToRunningScene(blocker, kAdBlockerName, kBlockerZ);
    m_fullCancelCallback = std::move(continuation);
    if (CPlatformDelegate::getInstance().isFullAdFinished())
        showAvailableFull();
    else
        m_timers.after("onCallAdsCanceld", kNoAdDelay, [this] { onCallAdsCanceld(); });
}

void FullAdsHandler::showAvailableFull() {
    CPlatformDelegate& platform = CPlatformDelegate::getInstance();
    platform.setFullAdClosedCallback([this] { afterCallAdsCanceld(); });
    platform.doShowInterstitialAd();
}

void FullAdsHandler::afterCallAdsCanceld() {
    removeFromRunningScene(kAdBlockerName);
    m_timers.cancelAll();
    runOnce(m_fullCancelCallback);
}

void FullAdsHandler::cleanFullCallbacks() {
    m_fullCancelCallback = nullptr;
    m_timers.cancelAll();
}
