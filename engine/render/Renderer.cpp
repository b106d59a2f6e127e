#include "engine/render/Renderer.h"

#include "engine/render/Gl.h"
#include "engine/render/Premultiply.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr const char* kTintedShader = R"(
precision highp float;
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }
)";

constexpr const char* kPlainShader = R"(
precision highp float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }
)";

constexpr const char* kSolidShader = R"(
precision highp float;
varying vec4 v_color;
void main() { gl_FragColor = v_color; }
)";

// Below this scale four neighbouring texels no longer cover a pixel, and a moving picture would shimmer.
constexpr float kMipmapScale = 0.6f;
// How far, in pixels on the target, a reduced picture's colour spreads.
constexpr float kMipmapSpread = 2;
constexpr Rgba kUntinted{255, 255, 255, 255};

/// Maps the source's texels onto the box, and on to the target.
Transform mapping(const Transform& toTarget, const Rect& box, const Rect& source) {
    return toTarget *
           placement({box.x, box.maxY()}, {box.width / source.width, -box.height / source.height}, 0, source.origin());
}

bool isUpright(const Transform& t) {
    return t[0][1] == 0 && t[1][0] == 0;
}

bool isNaturalSize(const Transform& t) {
    constexpr float kTolerance = 1e-4f;
    return isUpright(t) && std::abs(std::abs(t[0][0]) - 1) < kTolerance && std::abs(std::abs(t[1][1]) - 1) < kTolerance;
}

float largestScale(const Transform& t) {
    return std::max(glm::length(Vec2(t[0])), glm::length(Vec2(t[1])));
}

Filter smoothFilter(const Transform& t) {
    return largestScale(t) < kMipmapScale ? Filter::Mipmapped : Filter::Linear;
}

} // namespace

Renderer& renderer() {
    static Renderer instance;
    return instance;
}

void Renderer::begin(Size target, const Rect& clip, Rgba background) {
    if (!m_tinted) {
        m_tinted = Material::fromFragment(kTintedShader);
        m_plain = Material::fromFragment(kPlainShader);
        m_solid = Material::fromFragment(kSolidShader);
    }
    m_projection = {2 / target.width, 0, 0, 0, 0, 2 / target.height, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};

    glViewport(0, 0, static_cast<GLsizei>(target.width), static_cast<GLsizei>(target.height));
    glDisable(GL_DITHER);
    glDisable(GL_SCISSOR_TEST);
    const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    glClearColor(unit(background.r), unit(background.g), unit(background.b), unit(background.a));
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (GLuint attribute = 0; attribute < 3; ++attribute)
        glEnableVertexAttribArray(attribute);

    m_clips = {clip};
    applyClip();
}

void Renderer::end() {
    flush();
    m_state = {};
    glDisable(GL_SCISSOR_TEST);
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
        fromSource[2][0] = std::floor(fromSource[2][0] + 0.5f);
        fromSource[2][1] = std::floor(fromSource[2][1] + 0.5f);
        filter = Filter::Nearest;
    }
    prepare(paint, filter);

    const Coverage& coverage = paint.texture->coverage();
    if (paint.material) {
        quad(fromSource, source);
    } else if (filter != Filter::Mipmapped && isUpright(fromSource)) {
        for (const Rect& patch : coverage.patches)
            quad(fromSource, intersection(patch, source));
    } else if (const float scale = largestScale(fromSource); scale > 0 && !coverage.bounds.empty()) {
        // Turned patches would leave hairline cracks, and reduced ones would cut the spread off.
        const float margin = kMipmapSpread / scale;
        const Rect& bounds = coverage.bounds;
        quad(fromSource,
             intersection({bounds.x - margin, bounds.y - margin, bounds.width + 2 * margin, bounds.height + 2 * margin},
                          source));
    }
}

void Renderer::slice(const Transform& toTarget, const Rect& box, const Rect& source, const Paint& paint) {
    if (!paint.texture || source.empty() || box.empty())
        return;
    const Transform fromSource = mapping(toTarget, box, source);
    prepare(paint, smoothFilter(fromSource));
    quad(fromSource, source);
}

void Renderer::triangle(const Transform& toTarget, const std::array<Corner, 3>& corners, const Paint& paint) {
    if (!paint.texture)
        return;
    prepare(paint, smoothFilter(toTarget));
    for (const Corner& corner : corners)
        vertex(apply(toTarget, corner.position), corner.source);
}

void Renderer::fill(const Transform& toTarget, const Rect& box, Rgba color) {
    prepare({nullptr, color}, Filter::Nearest);
    quad(toTarget, box);
}

void Renderer::prepare(const Paint& paint, Filter filter) {
    const Material* material = paint.material;
    if (!material && !paint.texture)
        material = m_solid.get();
    else if (!material)
        material = paint.color == kUntinted && !paint.additive ? m_plain.get() : m_tinted.get();
    const bool opaque = paint.color.a == 255 && !paint.additive && !paint.material &&
                        (!paint.texture || paint.texture->coverage().opaque);

    if (m_state.texture != paint.texture || m_state.material != material || m_state.filter != filter ||
        m_state.blends == opaque) {
        flush();
        m_state = {paint.texture, material, filter, !opaque};
        if (paint.texture)
            m_texel = 1.0f / paint.texture->size().at(1, 1);
    }

    // With premultiplied colours, covering nothing is adding.
    m_color = premultiplied(paint.color);
    if (paint.additive)
        m_color.a = 0;
}

void Renderer::quad(const Transform& fromSource, const Rect& source) {
    if (source.empty())
        return;
    const Vec2 a = source.origin();
    const Vec2 b(source.maxX(), source.y);
    const Vec2 c(source.x, source.maxY());
    const Vec2 d(source.maxX(), source.maxY());
    for (const Vec2& corner : {a, b, c, c, b, d})
        vertex(apply(fromSource, corner), corner);
}

void Renderer::vertex(Vec2 position, Vec2 source) {
    m_vertices.push_back({position, source * m_texel, m_color});
}

void Renderer::flush() {
    if (!m_vertices.empty() && m_state.material) {
        m_state.material->use(m_projection.data());
        if (m_state.texture)
            m_state.texture->bind(m_state.filter);
        (m_state.blends ? glEnable : glDisable)(GL_BLEND);

        const Vertex& first = m_vertices.front();
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
    }
    m_vertices.clear();
}

void Renderer::pushClip(const Rect& box) {
    flush();
    m_clips.push_back(intersection(box, m_clips.back()));
    applyClip();
}

void Renderer::popClip() {
    flush();
    m_clips.pop_back();
    applyClip();
}

void Renderer::applyClip() const {
    const Rect& clip = m_clips.back();
    const auto pixel = [](float edge) { return static_cast<GLint>(std::lround(edge)); };
    glScissor(pixel(clip.x), pixel(clip.y), pixel(clip.maxX()) - pixel(clip.x), pixel(clip.maxY()) - pixel(clip.y));
}

} // namespace engine
