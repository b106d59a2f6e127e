#include "Classes/bridge/CAdHelperNode.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "engine/scene/Director.h"

#include <cmath>

namespace {

constexpr float kBannerShareOfHeight = 0.1025f;

} // namespace

CAdHelperNode::CAdHelperNode() {
    observe(kBannerShowNotification, [this] { onAdShow(); });
}

void CAdHelperNode::onEnterStage() {
    if (CPlatformDelegate::getInstance().getIsBannerShow())
        onAdShow();
}

void CAdHelperNode::onAdShow() {
    const float shift = std::trunc(engine::director().windowSize().height * kBannerShareOfHeight);
    setY(CPlatformDelegate::getInstance().getBannerIsAtTop() ? m_baseY - shift : m_baseY + shift);
}
