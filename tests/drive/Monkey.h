#pragma once

#include "tests/support/Player.h"

#include <map>
#include <random>
#include <set>

/// Plays at random. Throws when a balance goes below zero, or when nothing that it does has any effect for long.
class Monkey final {
public:
    Monkey(Player& player, unsigned seed);

    /// Plays until `framesDone` amounts to `seconds`. False when the game exits before that.
    bool play(float seconds, int& framesDone);

private:
    int between(int low, int high);
    bool chance(int percent) { return between(1, 100) <= percent; }
    engine::Vec2 pointIn(const engine::Rect& box);
    engine::Vec2 target();

    void act();
    void scrub();
    void useTwoFingers();
    void sleep();
    void changeHost();

    void checkBalances();
    void checkForDeadEnd(int frame);

    Player& m_player;
    std::mt19937 m_random;
    std::map<std::string, int> m_balances;
    std::set<std::string> m_scenesSeen;
    std::string m_lastChoices;
    int m_lastChangeFrame = 0;
};
