#pragma once

#include "engine/scene/Layer.h"

/// The name of the layer that keeps touches away while a video or a full-screen ad shows.
inline constexpr const char* kAdBlockerName = "dialog_banLayer";

/// Covers the window and swallows every touch while the game waits for its host; can count a time-out down.
class AdBlockingLayer : public engine::Layer {
public:
    /// The callback receives this layer.
    void setTimeoutCallback(engine::Callback callback) { m_timeoutCallback = std::move(callback); }
    void removeListener() { removeListeners(); }

protected:
    /// Dims the window by `shade`, an opacity.
    explicit AdBlockingLayer(std::uint8_t shade);

    /// Calls `tick` ten times a second while the layer is on stage.
    void startCountdown(float seconds, engine::TimerCallback tick);
    /// One tick's counting. True when the time was up and the time-out callback has run.
    bool countDown(float elapsed);

    void onLeaveStage() override;

private:
    void initListener();

    float m_remainingSeconds = 0;
    engine::Callback m_timeoutCallback;
};

// Both do nothing while no scene runs.
void addToRunningScene(engine::Node* layer, std::string name, int z);
void removeFromRunningScene(std::string_view name);
