#pragma once

#include "Classes/minigames/CMiniGame.h"

#include <vector>

class vktUISpriteEx;

/// Find the one picture in the grid that differs from the others, as often as the clock allows.
class CMiniGameFind final : public CMiniGame {
public:
    static constexpr int kOddCellTag = 1;

    void initGame() override;

private:
    /// Deals a grid.
    void updateShow(int columns, int rows);
    void setVisibleUp();
    void onBtnTouch(Node* cell);
    void dealNextGrid();

    std::vector<vktUISpriteEx*> m_cells;
    int m_answerCount = 0;
    bool m_pickingEnabled = true;
};
