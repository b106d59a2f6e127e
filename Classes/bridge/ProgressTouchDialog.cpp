#include "Classes/bridge/ProgressTouchDialog.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr std::uint8_t kShade = 100;
constexpr float kDegreesPerTick = 20;

} // namespace

ProgressTouchDialog::ProgressTouchDialog() : AdBlockingLayer(kShade) {
    initView();
}

void ProgressTouchDialog::initView() {
    m_spinner = add(engine::make<engine::Sprite>(engine::textures().frame("circle_progress.png")));
    m_spinner->setPosition(size().center());
}

void ProgressTouchDialog::onEnterStage() {
    if (m_banLayer)
        m_spinner->setOpacity(0);
    else
        startCountdown(static_cast<float>(m_timeoutSeconds), [this](float elapsed) { onProgressLoadingAni(elapsed); });
}

void ProgressTouchDialog::onProgressLoadingAni(float elapsed) {
    m_spinner->setRotation(m_spinner->rotation() + kDegreesPerTick);
    if (countDown(elapsed))
        remove();
}
