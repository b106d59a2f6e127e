#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node of the window's size, anchored at its centre but placed by its corner (see `setHonoursAnchor`).
class Layer : public Node {
public:
    Layer();
};

class Scene : public Layer {};

/// A layer filled with its tint at its opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Rgba color = {});
    ColorLayer(Rgba color, Size size);

    void setColor(Rgba color);

protected:
    void draw(Renderer& renderer, const Transform& toTarget) override;
};

/// Shows, and lets be touched, only what lies inside its upright box.
class ClipNode : public Node {
public:
    explicit ClipNode(Size size);
};

} // namespace engine
