#pragma once

#include "Classes/minigames/CMiniGame.h"
#include "Classes/minigames/SortingRound.h"

/// Send the bottom item of the stack to its box, with a swipe or a tap on the box. Tags are kinds of item.
class CMiniGameSort final : public CMiniGame {
public:
    CMiniGameSort();

    void initGame() override;

private:
    void updateBoxImage();
    void createItemArray();
    void stackItem(int kind);

    bool TouchBegin();
    void TouchMoved(const Touch& touch);
    void TouchEnd();
    /// Ready for the next touch.
    void upTouch();
    void onItemTouch(int box);

    void doMoveItem(bool left);
    void refuseItem();
    /// Scores the bottom item, lets it fly to that box, and refills the stack.
    void addItem(bool left, bool upper);

    SortingRound m_round;
    Sprite* m_platform = nullptr;
    std::array<Node*, SortingRound::kBoxCount> m_boxes{};
    /// Bottom first.
    std::deque<Sprite*> m_items;
    bool m_inputEnabled = true;
    bool m_swiped = false;
};
