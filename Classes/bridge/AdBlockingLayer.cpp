#include "Classes/bridge/AdBlockingLayer.h"

#include "engine/scene/Director.h"

namespace {

constexpr const char* kTickTimer = "countdown";
constexpr float kTickSeconds = 0.1f;

} // namespace

AdBlockingLayer::AdBlockingLayer(std::uint8_t shade) {
    add(engine::make<engine::ColorLayer>(engine::withAlpha(engine::kBlack, shade)))->setName("bg");
    initListener();
}

void AdBlockingLayer::initListener() {
    listen({.began = [](const engine::Touch&) { return true; }});
}

void AdBlockingLayer::startCountdown(float seconds, engine::TimerCallback tick) {
    m_remainingSeconds = seconds;
    timers().every(kTickTimer, kTickSeconds, std::move(tick));
}

bool AdBlockingLayer::countDown(float elapsed) {
    if (m_remainingSeconds > 0) {
        m_remainingSeconds -= elapsed;
        return false;
    }
    timers().cancel(kTickTimer);
    m_timeoutCallback(this);
    return true;
}

void AdBlockingLayer::onLeaveStage() {
    timers().cancelAll();
    stopActions();
}

void addToRunningScene(engine::Node* layer, std::string name, int z) {
    layer->setName(std::move(name));
    if (engine::Scene* scene = engine::director().runningScene())
        scene->add(layer, z);
}

void removeFromRunningScene(std::string_view name) {
    if (engine::Scene* scene = engine::director().runningScene())
        scene->removeChild(name);
}
