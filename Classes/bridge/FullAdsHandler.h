#pragma once

#include "Classes/mycode/Singleton.h"
#include "engine/core/Timers.h"

#include <functional>

/// Shows a full-screen ad behind a touch blocker, then carries on.
class FullAdsHandler final : public CSingleton<FullAdsHandler> {
public:
    using Callback = std::function<void()>;

    /// The continuation runs at most once: when the ad has closed, when there is none, or after five seconds.
    void showFull(Callback continuation);
    void showAvailableFull();
    /// Ends the request.
    void afterCallAdsCanceld();
    /// Drops the continuation.
    void cleanFullCallbacks();

    Callback getFullCancelCallback() const { return m_fullCancelCallback; }
    void setFullCancelCallback(Callback callback) { m_fullCancelCallback = std::move(callback); }

private:
    void onCallAdsCanceld() { afterCallAdsCanceld(); }

    engine::Timers m_timers;
    Callback m_fullCancelCallback;
};
