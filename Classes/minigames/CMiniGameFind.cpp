/*
 * Plays round after round of a grid in which one picture differs. initGame deals the first grid
 * and keeps it hidden for three seconds. onBtnTouch scores the tap, marks the cell and fades the
 * grid out; after the fade dealNextGrid deals again, with a size that follows from the number of
 * answers, right or wrong.
 */
#include "Classes/minigames/CMiniGameFind.h"

#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/minigames/OddPictureRules.h"
#include "Classes/mycode/Tools.h"

namespace {

constexpr int kMarkTag = 111;
constexpr float kHiddenSeconds = 3;
constexpr float kFadeInSeconds = 0.4f;
constexpr float kFadeOutSeconds = 0.5f;

constexpr const char* kRightMark = "minigame/FindDifferences/x_pic_2.png";
constexpr const char* kWrongMark = "minigame/FindDifferences/x_pic_3.png";

} // namespace

void CMiniGameFind::initGame() {
    CMiniGame::initGame();
    countPlay();
    removeChildren();
    // The cells were among the children just removed, so their pointers must go before updateShow
    // reuses the vector.
    m_cells.clear();
    m_answerCount = 0;
    dealNextGrid();

    // No head start on the first grid during the countdown.
    for (Node* cell : m_cells)
        cell->setVisible(false);
    timers().after("setVisibleUp", kHiddenSeconds, [this] { setVisibleUp(); });
}

void CMiniGameFind::updateShow(int columns, int rows) {
    const int count = columns * rows;
    // Cells are reused and only ever added here, so within one game the grid must not shrink, or
    // surplus cells would stay behind.
    while (std::ssize(m_cells) < count) {
        m_cells.push_back(add(vktUISpriteEx::create()));
        m_cells.back()->setEndTouchCallback([this](Node* cell) { onBtnTouch(cell); });
    }

    const OddPictureDeal deal = dealOddPicture(count);
    for (int i = 0; i < count; ++i) {
        vktUISpriteEx& cell = *m_cells[i];
        const bool odd = i == deal.oddCell;
        cell.removeChildWithTag(kMarkTag);
        cell.stopActions();
        // A cell that has just joined the grid fades in with the others.
        cell.setOpacity(0);
        cell.run(act::fadeIn(kFadeInSeconds));
        cell.setNormalSpriteFrame(
            format("minigame/FindDifferences/x_ic_%d.png", odd ? deal.oddPicture : deal.commonPicture));
        cell.setTag(odd ? kOddCellTag : 0);
        // Cell 0 has its picture by the time its size is first read, so the order of these steps
        // matters.
        cell.setPosition(gridPosition(i, columns, rows, m_cells.front()->size()));
    }
}

void CMiniGameFind::setVisibleUp() {
    for (Node* cell : m_cells)
        cell->setVisible(true);
}

void CMiniGameFind::onBtnTouch(Node* cell) {
    // The exchange shuts picking with the first tap, so one grid gives one answer; dealNextGrid
    // opens it again. Before the start the flag is left alone.
    if (!m_isStarted || !std::exchange(m_pickingEnabled, false))
        return;
    const bool right = cell->tag() == kOddCellTag;
    if (right)
        m_score += kOddPicturePoints;
    ++m_answerCount;

    Sprite* mark = addCentered(cell, vkt_CreateSprite(right ? kRightMark : kWrongMark));
    mark->setTag(kMarkTag);
    mark->run(act::fadeOut(kFadeOutSeconds));

    for (Node* each : m_cells) {
        each->stopActions();
        each->run(act::fadeOut(kFadeOutSeconds));
    }
    // Added after the loop, whose stopActions would otherwise drop it and leave the game without a
    // next grid.
    m_cells.back()->run(act::sequence({act::wait(kFadeOutSeconds), act::call([this] { dealNextGrid(); })}));
}

void CMiniGameFind::dealNextGrid() {
    const GridSize grid = gridAfter(m_answerCount);
    updateShow(grid.columns, grid.rows);
    m_pickingEnabled = true;
}
