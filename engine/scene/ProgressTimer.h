#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite that shows only a percentage of its picture. It starts radial, at 0.
class ProgressTimer : public Sprite {
public:
    enum class Kind { Radial, Bar };

    using Sprite::Sprite;

    /// Radial sweeps clockwise from the top.
    void setKind(Kind kind) { m_kind = kind; }
    float percent() const { return m_percent; }
    /// Clamped to 0..100.
    void setPercent(float percent);

    /// The fractions of the box from which the picture grows.
    Vec2 midpoint() const { return m_midpoint; }
    void setMidpoint(Vec2 midpoint) { m_midpoint = midpoint; }
    /// For a bar: 1 on an axis that grows, 0 on one that is always whole.
    Vec2 changeRate() const { return m_changeRate; }
    void setChangeRate(Vec2 rate) { m_changeRate = rate; }

protected:
    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    void drawBar(Renderer& renderer, const Transform& toTarget) const;
    void drawRadial(Renderer& renderer, const Transform& toTarget) const;

    Kind m_kind = Kind::Radial;
    float m_percent = 0;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_changeRate{1, 1};
};

} // namespace engine
