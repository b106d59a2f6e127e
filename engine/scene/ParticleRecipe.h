#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// What a particle file says. Times are seconds, angles degrees.
struct ParticleRecipe {
    /// A value, give or take its spread.
    struct Range {
        float value = 0;
        float spread = 0;
    };

    std::string file;
    TexturePtr texture;
    /// Negative: endless.
    float duration = 0;
    float rate = 0;
    float burst = 0;
    std::size_t maxParticles = 0;
    Range life;
    /// Anticlockwise from the right.
    Range angle;
    Range speed;
    Range startSize;
    Range endSize;
    Range rotation;
    Range spin;
    Vec2 emitterSpread{0, 0};
    Vec2 gravity{0, 0};
    float drag = 0;
    std::vector<Rgb> colors;
    float startAlpha = 1;
    float endAlpha = 0;
    /// The share of its life in which a particle appears.
    float fadeIn = 0;
    bool additive = false;

    /// Null when the file or its picture is missing or damaged.
    static std::shared_ptr<const ParticleRecipe> load(const std::string& plist);
};

} // namespace engine
