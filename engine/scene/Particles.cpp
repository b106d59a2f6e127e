/*
 * Moves, emits and draws the particles of one recipe. Entering the stage registers a timer that
 * calls step in each frame; step ages and moves the particles, drops the dead, then emits what the
 * rate owes. Positions are kept along the node's axes, relative to where the emitter stood at
 * birth, and draw shifts them by how far the node has moved since. Once emission has ended and the
 * last particle is gone, the node removes itself if asked to.
 */
#include "engine/scene/Particles.h"

#include "engine/render/Renderer.h"
#include "engine/scene/ParticleRecipe.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {

/// Effects have dice of their own, so that they never change what the game draws.
std::minstd_rand& dice() {
    // Shared by all effects and left at its default seed, so each run of the program starts with
    // the same sequence.
    static std::minstd_rand instance;
    return instance;
}

float pick(ParticleRecipe::Range range) {
    // Spreads evenly to both sides: 10 with a spread of 2 gives 8 to 12.
    return range.value + range.spread * std::uniform_real_distribution(-1.0f, 1.0f)(dice());
}

} // namespace

Particles* Particles::load(const std::string& plist) {
    auto recipe = ParticleRecipe::load(plist);
    return recipe ? make<Particles>(std::move(recipe)) : nullptr;
}

Particles::Particles(std::shared_ptr<const ParticleRecipe> recipe) : m_recipe(std::move(recipe)) {
    restart();
}

void Particles::restart() {
    m_particles.clear();
    m_elapsed = 0;
    // The burst counts as owed, so the next step emits it, within the particle limit.
    m_owed = m_recipe->burst;
    m_emitting = true;
}

std::string Particles::picture() const {
    return m_recipe->file;
}

void Particles::onEnterStage() {
    timers().everyFrame("particles", [this](float seconds) { step(seconds); });
}

void Particles::step(float seconds) {
    const ParticleRecipe& recipe = *m_recipe;
    // Exponential decay makes the damping independent of the frame rate: two steps of 0.01 s slow
    // a particle as much as one of 0.02 s.
    const float damping = std::exp(-recipe.drag * seconds);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + recipe.gravity * seconds) * damping;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Comes before emission, so that the dead make room under the limit and newborns start at age
    // 0.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (m_emitting) {
        m_owed += recipe.rate * seconds;
        for (; m_owed >= 1 && m_particles.size() < recipe.maxParticles; --m_owed)
            emit();
        // Carries the fraction over: a rate of 50 over 0.03 s owes 1.5, so one is emitted and 0.5
        // stays. Whole particles that the limit held back are dropped here, or they would burst
        // out later.
        m_owed = std::fmod(m_owed, 1.0f);
        m_elapsed += seconds;
        // Checked after emitting, so even a duration of 0 gets one step, enough for its burst.
        m_emitting = recipe.duration < 0 || m_elapsed < recipe.duration;
    }
    if (m_removesWhenDone && done())
        remove();
}

void Particles::emit() {
    // Keeps life above zero, since draw divides age by it.
    constexpr float kShortestLife = 0.01f;
    const ParticleRecipe& recipe = *m_recipe;
    const float angle = glm::radians(pick(recipe.angle));
    m_particles.push_back({
        .birthplace = localToWindow({0, 0}),
        .position = {pick({0, recipe.emitterSpread.x}), pick({0, recipe.emitterSpread.y})},
        .velocity = Vec2(std::cos(angle), std::sin(angle)) * pick(recipe.speed),
        .age = 0,
        .life = std::max(pick(recipe.life), kShortestLife),
        .startSize = std::max(pick(recipe.startSize), 0.0f),
        .endSize = std::max(pick(recipe.endSize), 0.0f),
        .rotation = pick(recipe.rotation),
        .spin = pick(recipe.spin),
        .color = recipe.colors[dice()() % recipe.colors.size()],
    });
}

void Particles::draw(Renderer& renderer, const Transform& toTarget) {
    if (m_particles.empty())
        return;
    const ParticleRecipe& recipe = *m_recipe;
    const Rect picture({0, 0}, recipe.texture->size());
    const Vec2 origin = windowToLocal({0, 0});
    // How far one window unit reaches along the node's own axes. Subtracting the origin leaves
    // scale and rotation without the offset: at a scale of 2, perX is (0.5, 0).
    const Vec2 perX = windowToLocal({1, 0}) - origin;
    const Vec2 perY = windowToLocal({0, 1}) - origin;
    const Vec2 here = localToWindow({0, 0});

    for (const Particle& particle : m_particles) {
        const float t = particle.age / particle.life;
        // With a fadeIn of 0.2, a particle at t = 0.1 is half visible. A fadeIn of 0 is not
        // divided by, because t is never below it.
        const float appeared = t < recipe.fadeIn ? t / recipe.fadeIn : 1;
        const float alpha = std::clamp(std::lerp(recipe.startAlpha, recipe.endAlpha, t) * appeared, 0.0f, 1.0f);
        const float scale = std::lerp(particle.startSize, particle.endSize, t) / picture.width;
        // If the node has moved 10 to the right since the birth, this is (-10, 0), which holds the
        // particle in its place in the window.
        const Vec2 leftBehind = particle.birthplace - here;
        const Vec2 position = particle.position + perX * leftBehind.x + perY * leftBehind.y;
        const Rgba color = withAlpha(particle.color, static_cast<std::uint8_t>(alpha * static_cast<float>(opacity())));
        renderer.slice(toTarget * placement(position, {scale, scale}, particle.rotation, picture.center()), picture,
                       picture, {recipe.texture, color, nullptr, recipe.additive});
    }
}

} // namespace engine
