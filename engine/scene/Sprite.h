#pragma once

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre: `make<Sprite>(textures().frame("logo.png"))`.
class Sprite : public Node {
public:
    explicit Sprite(Frame frame = {});

    const Frame& frame() const { return m_frame; }
    /// Takes the frame's size; anchor and mirroring stay.
    void setFrame(Frame frame);

    /// Mirrors the picture inside its box and leaves the children alone.
    bool mirroredX() const { return m_mirroredX; }
    bool mirroredY() const { return m_mirroredY; }
    void setMirroredX(bool mirrored) { m_mirroredX = mirrored; }
    void setMirroredY(bool mirrored) { m_mirroredY = mirrored; }

    /// Null is the standard way of drawing.
    const MaterialPtr& material() const { return m_material; }
    void setMaterial(MaterialPtr material);

    std::string picture() const override { return m_frame.name; }

protected:
    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    void suitMaterial() const;

    Frame m_frame;
    MaterialPtr m_material;
    bool m_mirroredX = false;
    bool m_mirroredY = false;
};

/// A picture cut into thirds both ways, so that `setSize` stretches its middle and keeps its corners.
class NineSlice : public Sprite {
public:
    using Sprite::Sprite;

protected:
    void draw(Renderer& renderer, const Transform& toTarget) override;
};

} // namespace engine
