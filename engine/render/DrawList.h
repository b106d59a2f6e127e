#pragma once

#include "engine/render/Material.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

/// The triangles of one frame, kept in batches until they are all handed to GL.
class DrawList final {
public:
    struct Vertex {
        Vec2 position;
        Vec2 texCoord;
        Rgba color;
    };
    struct State {
        TexturePtr texture;
        /// Null is the standard way of drawing.
        const Material* material = nullptr;
        Filter filter = Filter::Linear;
        bool tints = false;
        bool blends = true;
        Rect clip;

        bool operator==(const State&) const = default;
    };

    void begin(Size target, Rgba background);
    /// For the vertices that follow.
    void setState(const State& state);
    const State& state() const { return m_batches.back().state; }
    void add(const Vertex& vertex) { m_vertices.push_back(vertex); }
    /// Forgets everything so far, because what comes next hides it: all of it lies in `covered`.
    void dropHidden(const Rect& covered);

    /// Draws into the bound frame buffer and empties the list.
    void submit();

private:
    struct Batch {
        State state;
        std::size_t firstVertex = 0;
    };

    void draw(const Batch& batch, std::size_t endVertex);
    const Material* materialFor(const State& state);

    Size m_target;
    /// Nothing when no pixel of it would show.
    std::optional<Rgba> m_background;
    std::vector<Batch> m_batches;
    std::vector<Vertex> m_vertices;
    /// Each is compiled when it is first needed.
    std::array<MaterialPtr, 3> m_standardMaterials;
};

} // namespace engine
