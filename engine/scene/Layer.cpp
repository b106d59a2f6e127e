/*
 * Sets up window-sized layers, the filled layer and the clipping box through plain `Node`
 * properties.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    // Read once: a later change of the design size does not resize the layer.
    Node::setSize(director().windowSize());
    Node::setAnchor({0.5f, 0.5f});
    setHonoursAnchor(false);
}

ColorLayer::ColorLayer(Rgba color) {
    setColor(color);
}

ColorLayer::ColorLayer(Rgba color, Size size) : ColorLayer(color) {
    Node::setSize(size);
}

void ColorLayer::setColor(Rgba color) {
    Node::setTint(color.rgb());
    Node::setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toTarget) {
    renderer.fill(toTarget, Rect({0, 0}, size()), color());
}

ClipNode::ClipNode(Size size) {
    Node::setSize(size);
    setClips(true);
}

} // namespace engine
