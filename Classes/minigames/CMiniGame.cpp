/*
 * Holds what the mini games share: the reset of a round, the daily play count and the placing of
 * grid cells.
 */
#include "Classes/minigames/CMiniGame.h"

#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"

void CMiniGame::initGame() {
    m_isStarted = false;
    m_score = 0;
    m_isOver = false;
}

void CMiniGame::countPlay() {
    constexpr int kTaskDone = -1;
    CGlobalData& data = CGlobalData::getInstance();
    // At -1 the count stays put, since adding one would turn it back to 0.
    if (const int played = data.getRwPlayYx(); played != kTaskDone)
        data.setRwPlayYx(played + 1);
}

Vec2 CMiniGame::gridPosition(int cell, int columns, int rows, Size cellSize) {
    // In a 4 by 4 grid cell 0 gets the steps (1.5, 1.5) and cell 15 gets (-1.5, -1.5).
    const Vec2 middle = Vec2(columns - 1, rows - 1) / 2.0f;
    const Vec2 steps = middle - Vec2(cell % columns, cell / columns);
    return windowCenter() + cellSize.at(steps.x, steps.y);
}
