#pragma once

#include "engine/host/ScreenSize.h"
#include "tests/support/ScriptedHost.h"

#include <array>
#include <bitset>
#include <ctime>

class ShortText final {
public:
    std::string_view get() const { return m_letters.data(); }
    void set(std::string_view text) {
        m_letters.fill('\0');
        text.copy(m_letters.data(), m_letters.size() - 1);
    }

private:
    std::array<char, 32> m_letters{};
};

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
    ShortText language;
    ShortText lastOpenedScreen;
    VideoOutcome videoOutcome = VideoOutcome::Viewed;
    MonkeyProgress monkey;
};
