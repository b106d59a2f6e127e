#pragma once

#include "bench/Measure.h"
#include "tests/support/Player.h"

/// Draws and times the frames of a launched game, and notes its memory as its scenes change.
class ChangeWatch final {
public:
    explicit ChangeWatch(Player& player);
    ChangeWatch(const ChangeWatch&) = delete;
    ChangeWatch& operator=(const ChangeWatch&) = delete;
    ~ChangeWatch();

    /// After the 200th change.
    bool done() const;
    double longestFrameMs() const { return m_longestFrameMs; }
    const std::string& longestFrameScene() const { return m_longestFrameScene; }
    /// From the 20th change to the 200th.
    double growthPercent() const { return 100 * (m_lastMb / m_earlyMb - 1); }

private:
    void endFrame();

    Player& m_player;
    engine::Weak<engine::Scene> m_scene;
    Clock::time_point m_frameBegan;
    int m_changes = 0;
    double m_longestFrameMs = 0;
    std::string m_longestFrameScene;
    double m_earlyMb = 0;
    double m_lastMb = 0;
};
