/*
 * Turns pictures, slices, triangles and fills into coloured, textured vertices in a draw list.
 * begin() starts the list and the stack of clips, and submit() hands the list over. In between,
 * each drawing call runs prepare() before it adds vertices, because vertex() relies on the colour,
 * origin and texel size left there. The bottom clip is the whole frame's, and the top one applies
 * to what is drawn next.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Premultiply.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Below this scale four neighbouring texels no longer cover a pixel, and a moving picture would shimmer.
constexpr float kMipmapScale = 0.6f;
// How far, in pixels on the target, a reduced picture's colour spreads.
constexpr float kMipmapSpread = 2;
constexpr Rgba kUntinted{255, 255, 255, 255};

/// Maps the source's texels onto the box, and on to the target.
Transform mapping(const Transform& toTarget, const Rect& box, const Rect& source) {
    // The height is negated because sources run down and targets up. A source 50 wide on a box 100
    // wide is scaled by 2. The source must not be empty, or this divides by zero.
    return toTarget *
           placement({box.x, box.maxY()}, {box.width / source.width, -box.height / source.height}, 0, source.origin());
}

// Mirrored pictures count as upright; those turned by a quarter do not.
bool isUpright(const Transform& t) {
    return t[0][1] == 0 && t[1][0] == 0;
}

bool isNaturalSize(const Transform& t) {
    constexpr float kTolerance = 1e-4f;
    return isUpright(t) && std::abs(std::abs(t[0][0]) - 1) < kTolerance && std::abs(std::abs(t[1][1]) - 1) < kTolerance;
}

bool liesOnPixels(const Transform& t) {
    constexpr float kTolerance = 1e-2f;
    const Vec2 offset(t[2]);
    return isNaturalSize(t) && glm::distance(offset, glm::round(offset)) < kTolerance;
}

// The columns' lengths are the scales along the two axes. Taking the larger keeps a picture
// squeezed in one direction only from being mipmapped.
float largestScale(const Transform& t) {
    return std::max(glm::length(Vec2(t[0])), glm::length(Vec2(t[1])));
}

Filter smoothFilter(const Transform& t) {
    return largestScale(t) < kMipmapScale ? Filter::Mipmapped : Filter::Linear;
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin()) && outer.contains({inner.maxX(), inner.maxY()});
}

} // namespace

Renderer& renderer() {
    static Renderer instance;
    return instance;
}

void Renderer::begin(Size target, const Rect& clip, Rgba background) {
    m_list.begin(target, background);
    m_clips = {clip};
}

void Renderer::submit() {
    m_list.submit();
}

void Renderer::release() {
    *this = {};
}

void Renderer::picture(const Transform& toTarget, const Rect& box, const Rect& source, const Paint& paint) {
    if (!paint.texture || source.empty() || !apply(toTarget, box).overlaps(m_clips.back()))
        return;

    Transform fromSource = mapping(toTarget, box, source);
    Filter filter = smoothFilter(fromSource);
    if (isNaturalSize(fromSource)) {
        // Moves to the nearest whole pixel, 10.3 to 10 and 10.5 to 11, so that each texel meets
        // one pixel. Unlike std::round, this sends negative halves the same way as positive ones.
        fromSource[2][0] = std::floor(fromSource[2][0] + 0.5f);
        fromSource[2][1] = std::floor(fromSource[2][1] + 0.5f);
        filter = Filter::Nearest;
    }
    prepare(paint, filter);

    const Coverage& coverage = paint.texture->coverage();
    // A shader may colour transparent texels too, so nothing is skipped.
    if (paint.material) {
        quad(fromSource, source);
    } else if (filter != Filter::Mipmapped && isUpright(fromSource)) {
        // Patches outside the source become empty, and quad() drops them.
        for (const Rect& patch : coverage.patches)
            quad(fromSource, intersection(patch, source));
    } else if (const float scale = largestScale(fromSource); scale > 0 && !coverage.bounds.empty()) {
        // Turned patches would leave hairline cracks, and reduced ones would cut the spread off.
        const float margin = kMipmapSpread / scale;
        // The margin is in texels: at scale 0.25, two target pixels are 8 of them. It is cut to
        // what the texture stores.
        const Rect& bounds = coverage.bounds;
        quad(fromSource,
             intersection({bounds.x - margin, bounds.y - margin, bounds.width + 2 * margin, bounds.height + 2 * margin},
                          intersection(source, paint.texture->stored())));
    }
}

void Renderer::slice(const Transform& toTarget, const Rect& box, const Rect& source, const Paint& paint) {
    if (!paint.texture || source.empty() || box.empty())
        return;
    const Transform fromSource = mapping(toTarget, box, source);
    // Never moved to the grid, which could part it from its neighbours; it is read unsmoothed only
    // if it lies there already.
    prepare(paint, liesOnPixels(fromSource) ? Filter::Nearest : smoothFilter(fromSource));
    quad(fromSource, source);
}

void Renderer::triangle(const Transform& toTarget, const std::array<Corner, 3>& corners, const Paint& paint) {
    if (!paint.texture)
        return;
    // Only the transform decides; a difference in size between positions and sources does not
    // count.
    prepare(paint, smoothFilter(toTarget));
    for (const Corner& corner : corners)
        vertex(apply(toTarget, corner.position), corner.source);
}

void Renderer::fill(const Transform& toTarget, const Rect& box, Rgba color) {
    prepare({nullptr, color}, Filter::Nearest);
    quad(toTarget, box);
}

void Renderer::prepare(const Paint& paint, Filter filter) {
    // A material's output is unknown, so it always blends.
    const bool opaque = paint.color.a == 255 && !paint.additive && !paint.material &&
                        (!paint.texture || paint.texture->coverage().opaque);
    // An additive picture counts as tinted even in plain white, because the vertex colour carries
    // its zero alpha.
    m_list.setState({.texture = paint.texture,
                     .material = paint.material,
                     .filter = filter,
                     .tints = paint.color != kUntinted || paint.additive,
                     .blends = !opaque,
                     .clip = m_clips.back()});
    if (paint.texture) {
        const Rect& stored = paint.texture->stored();
        m_storedOrigin = stored.origin();
        m_texel = 1.0f / stored.size().at(1, 1);
    }

    // With premultiplied colours, covering nothing is adding.
    m_color = premultiplied(paint.color);
    if (paint.additive)
        m_color.a = 0;
}

void Renderer::quad(const Transform& fromSource, const Rect& source) {
    if (source.empty())
        return;
    // What is drawn earlier is hidden only by an unblended quad that fills the frame with no
    // further clip. It must be upright, since a turned one does not fill its bounding box. This
    // comes before its own vertices are added.
    const Rect& frame = m_clips.front();
    if (!m_list.state().blends && m_clips.size() == 1 && isUpright(fromSource) &&
        covers(apply(fromSource, source), frame))
        m_list.dropHidden(frame);

    const Vec2 a = source.origin();
    const Vec2 b(source.maxX(), source.y);
    const Vec2 c(source.x, source.maxY());
    const Vec2 d(source.maxX(), source.maxY());
    // Two triangles that share the diagonal from b to c.
    for (const Vec2& corner : {a, b, c, c, b, d})
        vertex(apply(fromSource, corner), corner);
}

void Renderer::vertex(Vec2 position, Vec2 source) {
    // Texture coordinates are relative to the stored part: if that starts at x 32 and is 80 wide,
    // source x 72 becomes 0.5.
    m_list.add({position, (source - m_storedOrigin) * m_texel, m_color});
}

// A nested clip can only narrow the one around it.
void Renderer::pushClip(const Rect& box) {
    m_clips.push_back(intersection(box, m_clips.back()));
}

// Must pair with a pushClip(), as drawing needs the frame's own clip to remain.
void Renderer::popClip() {
    m_clips.pop_back();
}

} // namespace engine
