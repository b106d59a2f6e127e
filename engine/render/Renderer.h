#pragma once

#include "engine/render/Material.h"

#include <array>
#include <vector>

namespace engine {

struct Paint {
    const TexturePtr& texture;
    /// Straight alpha; multiplies the picture.
    Rgba color;
    const Material* material = nullptr;
    /// Adds light instead of covering.
    bool additive = false;
};

struct Corner {
    Vec2 position;
    /// In the texture's pixels, from its top left.
    Vec2 source;
};

/// Batches triangles into the bound frame buffer. Transforms lead to its pixels, from the bottom left.
/// Sources are in the texture's pixels, from its top left.
class Renderer final {
public:
    /// Clears the target and shows only what falls inside `clip`.
    void begin(Size target, const Rect& clip, Rgba background);
    void end();

    /// A whole picture: its transparent parts are skipped, and at its natural size it keeps to the pixel grid.
    void picture(const Transform& toTarget, const Rect& box, const Rect& source, const Paint& paint);
    /// Exactly this piece, so that it meets its neighbours.
    void slice(const Transform& toTarget, const Rect& box, const Rect& source, const Paint& paint);
    void triangle(const Transform& toTarget, const std::array<Corner, 3>& corners, const Paint& paint);
    void fill(const Transform& toTarget, const Rect& box, Rgba color);

    void pushClip(const Rect& box);
    void popClip();

    /// Frees the GL objects; the next `begin` makes them again.
    void release();

private:
    struct Vertex {
        Vec2 position;
        Vec2 texCoord;
        Rgba color;
    };
    struct State {
        TexturePtr texture;
        const Material* material = nullptr;
        Filter filter = Filter::Linear;
        bool blends = true;
    };

    void prepare(const Paint& paint, Filter filter);
    void quad(const Transform& fromSource, const Rect& source);
    void vertex(Vec2 position, Vec2 source);
    void flush();
    void applyClip() const;

    MaterialPtr m_tinted;
    MaterialPtr m_plain;
    MaterialPtr m_solid;
    std::array<float, 16> m_projection{};
    std::vector<Rect> m_clips;
    std::vector<Vertex> m_vertices;
    State m_state;
    Rgba m_color;
    Vec2 m_texel{1, 1};
};

Renderer& renderer();

} // namespace engine
