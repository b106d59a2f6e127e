#pragma once

#include "engine/scene/Node.h"

/// A node that moves out of the banner's way once the host has shown one.
class CAdHelperNode final : public engine::Node {
public:
    static CAdHelperNode* create() { return engine::make<CAdHelperNode>(); }
    CAdHelperNode();

private:
    void onEnterStage() override;
    void onAdShow();

    float m_baseY = 0;
};
