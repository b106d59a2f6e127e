#pragma once

#include "tests/support/Player.h"

#include <map>
#include <random>

/// Plays at random, though with just enough sense to get through a wash, a play or a mix. It judges nothing.
class Monkey final {
public:
    Monkey(Player& player, unsigned seed);

    /// One gesture or accident, and a short rest.
    void act();
    /// Stops early when the game exits.
    void play(float seconds);

private:
    int between(int low, int high);
    bool chance(int percent) { return between(1, 100) <= percent; }
    engine::Node& anyOf(const std::vector<engine::Node*>& nodes);
    engine::Vec2 pointIn(const engine::Rect& box);
    engine::Vec2 pointOn(const engine::Node& node);
    engine::Vec2 target();

    void noticeScene();
    bool staying() const { return m_player.framesPlayed() < m_staysUntil; }
    bool pressOn();
    bool useTool();
    void fumble();
    void scrub();
    void useTwoFingers();
    void pressBack();
    void sleep();
    void changeHost();

    Player& m_player;
    std::mt19937 m_random;
    /// How often each thing has been aimed at.
    std::map<std::string, int> m_tries;
    engine::Weak<engine::Scene> m_scene;
    /// Until this frame it keeps away from the scene's exit.
    int m_staysUntil = 0;
    int m_nextPicture = 0;
};
