#pragma once

#include "engine/render/DrawList.h"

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

/// Turns pictures into the triangles of a frame. Transforms lead to the target's pixels, from the bottom left.
/// Sources are in the texture's pixels, from its top left.
class Renderer final {
public:
    /// Starts a frame on the background, in which only what falls inside `clip` shows.
    void begin(Size target, const Rect& clip, Rgba background);
    /// Nothing is drawn before this, which draws it all into the bound frame buffer.
    void submit();

    /// A whole picture: its transparent parts are skipped, and at its natural size it keeps to the pixel grid.
    void picture(const Transform& toTarget, const Rect& box, const Rect& source, const Paint& paint);
    /// Exactly this piece, so that it meets its neighbours.
    void slice(const Transform& toTarget, const Rect& box, const Rect& source, const Paint& paint);
    void triangle(const Transform& toTarget, const std::array<Corner, 3>& corners, const Paint& paint);
    void fill(const Transform& toTarget, const Rect& box, Rgba color);

    void pushClip(const Rect& box);
    void popClip();

    /// Frees the GL objects; the next frame makes them again.
    void release();

private:
    void prepare(const Paint& paint, Filter filter);
    void quad(const Transform& fromSource, const Rect& source);
    void vertex(Vec2 position, Vec2 source);

    DrawList m_list;
    std::vector<Rect> m_clips;
    Rgba m_color;
    Vec2 m_texel{1, 1};
    Vec2 m_storedOrigin{0, 0};
};

Renderer& renderer();

} // namespace engine
