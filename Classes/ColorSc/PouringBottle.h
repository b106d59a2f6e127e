#pragma once

#include "Classes/mycode/Prelude.h"

/// A bottle (daoping) that flies to a place, tips its dye out, rights itself and goes.
/// The sprite itself is the liquid, which stays level while the glass turns around it.
class PouringBottle final : public Sprite {
public:
    static constexpr const char* kGlassPicture = "peise/peisejiemian_2_3.png";

    PouringBottle(Rgb dye, Vec2 from, Vec2 to, float travelSeconds);

    /// From its arrival until it lies on its side.
    float tiltSeconds() const { return m_pourFrameInterval * static_cast<float>(m_pourFrameCount); }

private:
    Sprite* addStream(const char* name, Vec2 offset, Vec2 anchor);
    void showLiquid();
    void starUpdateTi(); ///< starts to tilt
    void updateTi();     ///< tilts by one frame
    void drain();
    void updaoping(); ///< swings back
    void updaoping1() { remove(); }

    const float m_pourFrameInterval = 0.02f;
    const int m_pourFrameCount = 15;
    Rgb m_dye;
    int m_pourFrame = 1;
    Sprite* m_glass = nullptr;
    /// Hangs from the lip and grows while the glass tilts.
    Sprite* m_fallingStream = nullptr;
    /// Takes its place at full tilt and sinks into the mixing bottle.
    Sprite* m_drainingStream = nullptr;
};
