#pragma once

#include "Classes/minigames/MiniGameKind.h"
#include "Classes/mycode/Prelude.h"

class CLittleGameScene;

/// The play field of a mini game. Everything around it belongs to its frame, which reads these fields at every tick.
class CMiniGame : public Node {
public:
    /// Lays out a new game. The frame calls it at the start and at every restart.
    virtual void initGame();

    MiniGameKind kind() const { return static_cast<MiniGameKind>(tag()); }

    int m_score = 0;
    /// The countdown has ended, so the game takes input.
    bool m_isStarted = false;
    bool m_isTimed = true;
    /// The game has ended by its own rules.
    bool m_isOver = false;
    /// While false the frame neither counts, nor shows the score, nor ends the game.
    bool m_isClockRunning = true;
    /// In seconds.
    int m_timeLimit = 45;
    CLittleGameScene* m_host = nullptr;

protected:
    /// Adds one to the daily task of playing mini games.
    static void countPlay();

    /// The middle of a cell in a grid about the window's centre. Cells are counted from the top right.
    static Vec2 gridPosition(int cell, int columns, int rows, Size cellSize);
};
