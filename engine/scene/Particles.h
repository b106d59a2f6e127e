#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct ParticleRecipe;

/// A particle system. It emits from the moment it is on stage; particles stay behind when it moves.
class Particles final : public Node {
public:
    /// Null when the file is missing or damaged.
    static Particles* load(const std::string& plist);
    explicit Particles(std::shared_ptr<const ParticleRecipe> recipe);

    void setRemovesWhenDone(bool removes) { m_removesWhenDone = removes; }
    /// Emits no more; the particles in flight live on.
    void stop() { m_emitting = false; }
    void restart();
    bool done() const { return !m_emitting && m_particles.empty(); }
    std::size_t count() const { return m_particles.size(); }

    std::string picture() const override;

protected:
    void onEnterStage() override;
    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    struct Particle {
        /// Where the emitter stood, in the window, when the particle was born.
        Vec2 birthplace;
        Vec2 position;
        Vec2 velocity;
        float age;
        float life;
        float startSize;
        float endSize;
        float rotation;
        float spin;
        Rgb color;
    };

    void step(float seconds);
    void emit();

    std::shared_ptr<const ParticleRecipe> m_recipe;
    std::vector<Particle> m_particles;
    float m_elapsed = 0;
    float m_owed = 0;
    bool m_emitting = true;
    bool m_removesWhenDone = false;
};

} // namespace engine
