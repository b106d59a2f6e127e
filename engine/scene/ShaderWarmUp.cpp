#include "engine/scene/ShaderWarmUp.h"

#include "engine/render/Renderer.h"

#include <array>

namespace engine {
namespace {

constexpr Rgba kOpaque{255, 255, 255, 255};
constexpr Rgba kTranslucent{255, 255, 255, 128};

struct Way {
    /// Of the picture; nothing for a plain fill.
    std::optional<Rgba> pixels;
    Rgba color;
    float scale = 1;
};

// The three scales lead to the three filters.
constexpr std::array<Way, 9> kWays{{{kTranslucent, kOpaque, 2},
                                    {kTranslucent, kOpaque, 0.25f},
                                    {kTranslucent, kTranslucent, 1},
                                    {kTranslucent, kTranslucent, 2},
                                    {kTranslucent, kTranslucent, 0.25f},
                                    {kOpaque, kOpaque, 2},
                                    {kOpaque, kOpaque, 0.25f},
                                    {std::nullopt, kTranslucent},
                                    {std::nullopt, kOpaque}}};

} // namespace

void ShaderWarmUp::draw(Renderer& renderer, const Transform& /*toTarget*/) {
    // Like the game's pictures, no power of two: a driver may treat those differently.
    constexpr int kSide = 12;
    constexpr float kOffScreen = -100;

    const std::size_t frame = m_framesDrawn++;
    if (frame == 0 || frame > kWays.size())
        return;
    const Way& way = kWays[frame - 1];
    const Transform aside = placement({kOffScreen, kOffScreen}, {way.scale, way.scale});
    const Rect box(0, 0, kSide, kSide);
    if (way.pixels)
        renderer.slice(aside, box, box, {std::make_shared<Texture>(Image(kSide, kSide, *way.pixels)), way.color});
    else
        renderer.fill(aside, box, way.color);
}

} // namespace engine
