/*
 * Draws a frame of a texture into a node's box, whole or in nine pieces. A sprite takes its size
 * from its frame, and a change of frame or material tells the texture to keep its margins when
 * both are present. The nine-piece form falls back to the plain drawing while its size equals the
 * frame's; otherwise it cuts picture and box alike and stretches the pieces between the corners.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

/// The four cuts along one side, with corners of at most `corner`.
std::array<float, 4> cuts(float length, float corner) {
    // Two corners may not overlap: a length of 10 with a corner of 8 gives 0, 5, 5, 10, which
    // leaves the middle empty.
    corner = std::min(corner, length / 2);
    return {0, corner, length - corner, length};
}

} // namespace

Sprite::Sprite(Frame frame) : m_frame(std::move(frame)) {
    Node::setAnchor({0.5f, 0.5f});
    Node::setSize(m_frame.size());
}

void Sprite::setFrame(Frame frame) {
    m_frame = std::move(frame);
    setSize(m_frame.size());
    suitMaterial();
}

void Sprite::setMaterial(MaterialPtr material) {
    m_material = std::move(material);
    suitMaterial();
}

void Sprite::suitMaterial() const {
    // Called from both setters, because either the material or the texture may arrive last.
    if (m_material && m_frame.texture)
        m_frame.texture->keepMargins();
}

void Sprite::draw(Renderer& renderer, const Transform& toTarget) {
    const Paint paint{m_frame.texture, color(), m_material.get()};
    const Rect box({0, 0}, size());
    if (!m_mirroredX && !m_mirroredY) {
        renderer.picture(toTarget, box, m_frame.rect, paint);
        return;
    }
    const Vec2 mirror(m_mirroredX ? -1 : 1, m_mirroredY ? -1 : 1);
    // Scaling by -1 about the centre keeps the picture in its box: at a width of 40, x = 10 lands
    // on 30. The changed transform serves this call alone, so children are unaffected.
    renderer.picture(toTarget * placement(box.center(), mirror, 0, box.center()), box, m_frame.rect, paint);
}

void NineSlice::draw(Renderer& renderer, const Transform& toTarget) {
    const Rect& source = frame().rect;
    if (size() == source.size()) {
        Sprite::draw(renderer, toTarget);
        return;
    }

    // Rounded down to whole units: a width of 32 gives corners of 10 and a middle of 12.
    const Vec2 corner(std::floor(source.width / 3), std::floor(source.height / 3));
    const auto fromX = cuts(source.width, corner.x);
    const auto fromY = cuts(source.height, corner.y);
    const auto toX = cuts(width(), corner.x);
    const auto toY = cuts(height(), corner.y);
    const Paint paint{frame().texture, color(), material().get()};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect from(source.x + fromX[column], source.y + fromY[row], fromX[column + 1] - fromX[column],
                            fromY[row + 1] - fromY[row]);
            // Rows count from the top of the picture, but y in the node runs upwards: in a height
            // of 100 with corners of 10, row 0 starts at y = 90.
            const Rect to(toX[column], height() - toY[row + 1], toX[column + 1] - toX[column], toY[row + 1] - toY[row]);
            renderer.slice(toTarget, to, from, paint);
        }
    }
}

} // namespace engine
