#pragma once

#include "tests/support/Player.h"

#include <map>

/// Watches a monkey play. Throws when a balance goes below zero, when drawing has failed, or at a dead end.
class Referee final {
public:
    explicit Referee(const Player& player);

    void check();
    /// Whether the last check found a new scene, and so proved the one before it no dead end.
    bool sawSceneChange() const { return m_sceneChanged; }

private:
    /// Something that must not stay the same for ever.
    struct Standstill {
        engine::Weak<engine::Node> node;
        int sinceFrame = 0;
    };

    void checkBalances();
    /// True when `now` is another node than before.
    bool checkMovesOn(Standstill& standstill, engine::Node* now, int limitSeconds) const;

    const Player& m_player;
    std::map<std::string, int> m_balances;
    Standstill m_scene;
    Standstill m_bareMask;
    bool m_sceneChanged = false;
};
