#pragma once

#include "Classes/bridge/AdBlockingLayer.h"

/// Dims the window while a rewarded video loads, with a spinner and a time-out, or while it shows, with neither.
class ProgressTouchDialog final : public AdBlockingLayer {
public:
    static ProgressTouchDialog* create() { return engine::make<ProgressTouchDialog>(); }
    ProgressTouchDialog();

    // Both settings take effect when the layer enters the stage.

    int getTimeoutSeconds() const { return m_timeoutSeconds; }
    void setTimeoutSeconds(int seconds) { m_timeoutSeconds = seconds; }
    /// A "ban layer" only blocks.
    bool getmBanLayer() const { return m_banLayer; }
    void setmBanLayer(bool banLayer) { m_banLayer = banLayer; }

private:
    void initView();
    void onEnterStage() override;
    void onProgressLoadingAni(float elapsed);

    int m_timeoutSeconds = 10;
    bool m_banLayer = false;
    engine::Node* m_spinner = nullptr;
};
