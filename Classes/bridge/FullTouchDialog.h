#pragma once

#include "Classes/bridge/AdBlockingLayer.h"

/// The transparent blocker under a full-screen ad. After five seconds it runs its time-out callback, and stays.
class FullTouchDialog final : public AdBlockingLayer {
public:
    static FullTouchDialog* create() { return engine::make<FullTouchDialog>(); }
    FullTouchDialog() : AdBlockingLayer(0) {}

private:
    static constexpr float kTimeoutSeconds = 5;

    void onEnterStage() override {
        startCountdown(kTimeoutSeconds, [this](float elapsed) { onProgressLoading(elapsed); });
    }
    void onProgressLoading(float elapsed) { countDown(elapsed); }
};
