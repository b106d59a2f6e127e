/*
 * Brings a minigame to the end of its countdown in an empty scene. Both starting and restarting
 * wait that long, because moves made earlier are not counted.
 */
#pragma once

#include "Classes/minigames/CLittleGameScene.h"
#include "tests/support/GameTest.h"

class MiniGameTest : public GameTest {
protected:
    static constexpr float kCountdownSeconds = 4.15f;

    /// Plays a game up to the end of its countdown.
    template <class Game>
    Game& start(MiniGameKind kind) {
        open("empty");
        auto* game = make<Game>();
        playMiniGame(*game, kind);
        wait(kCountdownSeconds);
        return *game;
    }

    CLittleGameScene& frame() const { return *scene<CLittleGameScene>(); }

    void restart() {
        tap("x_t_3.png");
        wait(kCountdownSeconds);
    }
};
