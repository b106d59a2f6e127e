#pragma once

#include "Classes/minigames/CMiniGame.h"
#include "Classes/minigames/MiniGameScene.h"

/// The frame around a mini game: countdown, clock, score, restart, and the award at the end.
class CLittleGameScene final : public MiniGameScene {
public:
    CLittleGameScene();

    /// Takes the game over and starts it. Its tag is its kind.
    void setGame(CMiniGame* game);
    /// Starts afresh from the countdown.
    void onStartGame();

    /// In seconds. A game may change it; at 0 the game ends.
    float m_timeLeft = 0;

private:
    void addBottomBars();
    void addClock();
    void setRestartEnabled(bool enabled);

    void showCount(int count);
    void onCountdownStep();

    void tick(float seconds);
    void runClock(float seconds);
    static void playCountSound();
    void finishGame();

    CMiniGame* m_game = nullptr;
    Sprite* m_countdown = nullptr;
    /// Null for a game without a clock.
    Label* m_clockLabel = nullptr;
    vktUISpriteEx* m_restartButton = nullptr;
};

/// Pushes a frame with this game over the running scene.
void playMiniGame(CMiniGame& game, MiniGameKind kind);
