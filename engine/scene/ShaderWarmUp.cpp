#include "engine/scene/ShaderWarmUp.h"

#include "engine/render/Renderer.h"

#include <array>

namespace engine {
namespace {

constexpr Rgba kOpaque{255, 255, 255, 255};
constexpr Rgba kTranslucent{255, 255, 255, 128};

// Like most of the game's pictures, no power of two. A driver may have other code for a side that is one, which the
// software driver took 100 ms to compile in the first frame of the dressing room.
constexpr int kSide = 12;
constexpr int kPowerOfTwo = 16;

struct Way {
    /// Of the picture; nothing for a plain fill.
    std::optional<Rgba> pixels;
    Rgba color;
    float scale = 1;
    int width = kSide;
    int height = kSide;
};

// The three scales lead to the three filters.
constexpr std::array<Way, 15> kWays{{{kTranslucent, kOpaque, 2},
                                     {kTranslucent, kOpaque, 0.25f},
                                     {kTranslucent, kTranslucent, 1},
                                     {kTranslucent, kTranslucent, 2},
                                     {kTranslucent, kTranslucent, 0.25f},
                                     {kOpaque, kOpaque, 2},
                                     {kOpaque, kOpaque, 0.25f},
                                     {std::nullopt, kTranslucent},
                                     {std::nullopt, kOpaque},
                                     // Reduced pictures with one or two sides of a power of two.
                                     {kTranslucent, kOpaque, 0.25f, kSide, kPowerOfTwo},
                                     {kTranslucent, kOpaque, 0.25f, kPowerOfTwo, kSide},
                                     {kTranslucent, kOpaque, 0.25f, kPowerOfTwo, kPowerOfTwo},
                                     {kTranslucent, kTranslucent, 0.25f, kSide, kPowerOfTwo},
                                     {kTranslucent, kTranslucent, 0.25f, kPowerOfTwo, kSide},
                                     {kTranslucent, kTranslucent, 0.25f, kPowerOfTwo, kPowerOfTwo}}};

} // namespace

void ShaderWarmUp::draw(Renderer& renderer, const Transform& /*toTarget*/) {
    constexpr float kOffScreen = -100;

    const std::size_t frame = m_framesDrawn++;
    if (frame == 0 || frame > kWays.size())
        return;
    const Way& way = kWays[frame - 1];
    const Transform aside = placement({kOffScreen, kOffScreen}, {way.scale, way.scale});
    const Rect box(0, 0, static_cast<float>(way.width), static_cast<float>(way.height));
    if (way.pixels)
        renderer.slice(aside, box, box,
                       {std::make_shared<Texture>(Image(way.width, way.height, *way.pixels)), way.color});
    else
        renderer.fill(aside, box, way.color);
}

} // namespace engine
