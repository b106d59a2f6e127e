#pragma once

#include "engine/host/ScreenSize.h"
#include "tests/support/ScriptedHost.h"

#include <array>
#include <bitset>
#include <ctime>

/// How far a monkey had come when the game's exit interrupted it.
struct MonkeyProgress {
    int frames = 0;
    /// Of the sights that its line names.
    std::bitset<128> seen;
};

/// All that passes from one process of the game to the next when a script restarts it: the world outside the game.
/// It lies in memory that the processes share, so it holds no pointers.
struct Carryover {
    std::size_t nextLine = 0;
    unsigned restarts = 0;
    bool restartWanted = false;
    bool assetMissing = false;

    std::time_t clock = 0;
    engine::Size screenSize = engine::kDefaultScreenSize;
    std::array<char, 32> language{};
    VideoOutcome videoOutcome = VideoOutcome::Viewed;
    MonkeyProgress monkey;

    void setLanguage(std::string_view locale) {
        language.fill('\0');
        locale.copy(language.data(), language.size() - 1);
    }
};
