/*
 * Collects a frame's triangles and hands them to GL in as few draw calls as the changes of state
 * allow. A frame runs from begin through setState and add to submit; setState has to come before
 * the first vertex, since state() and dropHidden read the last batch. A batch stores only where
 * its vertices start and ends where the next one begins. Vertices are in target pixels, and
 * colours have alpha multiplied in.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Gl.h"

#include <cmath>

namespace engine {
namespace {

// The values index both kShaders and m_standardMaterials, so all three must keep the same order
// and length.
enum Shader : std::size_t { kSolid, kPlain, kTinted };

constexpr std::array kShaders{R"(
precision highp float;
varying vec4 v_color;
void main() { gl_FragColor = v_color; }
)",
                              R"(
precision highp float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }
)",
                              R"(
precision highp float;
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }
)"};

void clear(Rgba color) {
    const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    glClearColor(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

void clipTo(const Rect& clip) {
    const auto pixel = [](float edge) { return static_cast<GLint>(std::lround(edge)); };
    // Edges are rounded, not sizes, so that clips which touch still touch afterwards. From 10.4 to
    // 15.6 becomes 10 to 16, and a neighbour starting at 15.6 starts at 16 as well.
    glScissor(pixel(clip.x), pixel(clip.y), pixel(clip.maxX()) - pixel(clip.x), pixel(clip.maxY()) - pixel(clip.y));
}

} // namespace

void DrawList::begin(Size target, Rgba background) {
    m_target = target;
    m_background = background;
    m_batches.clear();
    m_vertices.clear();
}

void DrawList::setState(const State& state) {
    // An equal state carries on the current batch, which saves a draw call.
    if (m_batches.empty() || m_batches.back().state != state)
        m_batches.push_back({state, m_vertices.size()});
}

void DrawList::dropHidden(const Rect& covered) {
    // The current state is carried over, so vertices can follow without another setState.
    m_batches = {{state(), 0}};
    m_vertices.clear();
    // Only when the whole target is covered can the clear be saved; otherwise the background shows
    // around the edges.
    if (covered == Rect({0, 0}, m_target))
        m_background.reset();
}

void DrawList::submit() {
    glViewport(0, 0, static_cast<GLsizei>(m_target.width), static_cast<GLsizei>(m_target.height));
    glDisable(GL_DITHER);
    // Comes before the scissor test is switched on, which would confine the clear to a clip.
    if (m_background)
        clear(*m_background);
    // For colours with alpha multiplied in: half-transparent white is 0.5, and over a ground of
    // 0.2 it gives 0.5 + 0.2 * 0.5 = 0.6.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (GLuint attribute = 0; attribute < 3; ++attribute)
        glEnableVertexAttribArray(attribute);

    glEnable(GL_SCISSOR_TEST);
    for (std::size_t next = 1; next <= m_batches.size(); ++next)
        draw(m_batches[next - 1], next < m_batches.size() ? m_batches[next].firstVertex : m_vertices.size());
    glDisable(GL_SCISSOR_TEST);

    m_batches.clear();
    m_vertices.clear();
}

void DrawList::draw(const Batch& batch, std::size_t endVertex) {
    const State& state = batch.state;
    // A state that was replaced before any vertex came leaves an empty batch, which must not cost
    // a material or a draw call.
    const Material* material = batch.firstVertex < endVertex ? materialFor(state) : nullptr;
    if (!material)
        return;
    // Column by column, maps pixels to GL's -1 to 1 with the origin at the bottom left. On a
    // target 720 wide, x = 180 becomes 2 * 180 / 720 - 1 = -0.5.
    const std::array<float, 16> projection{
        2 / m_target.width, 0, 0, 0, 0, 2 / m_target.height, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    material->use(projection.data());
    if (state.texture)
        state.texture->bind(state.filter);
    (state.blends ? glEnable : glDisable)(GL_BLEND);
    clipTo(state.clip);

    const Vertex& first = m_vertices[batch.firstVertex];
    // These pointers lead straight into m_vertices, so no array buffer may be bound, and the
    // vector must not change before glDrawArrays. A material's vertex shader has to take position,
    // colour and texture coordinate as attributes 0, 1 and 2.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(endVertex - batch.firstVertex));
}

const Material* DrawList::materialFor(const State& state) {
    if (state.material)
        return state.material;
    const Shader shader = !state.texture ? kSolid : state.tints ? kTinted : kPlain;
    MaterialPtr& material = m_standardMaterials[shader];
    if (!material)
        material = Material::fromFragment(kShaders[shader]);
    return material.get();
}

} // namespace engine
