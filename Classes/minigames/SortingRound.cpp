/*
 * Keeps the stack supplied only with kinds that open boxes take, so once deal has run, boxFor
 * finds the bottom item's box on one of the two sides.
 */
#include "Classes/minigames/SortingRound.h"

#include "Classes/mycode/Random.h"

#include <algorithm>

namespace {

constexpr int kStackHeight = 4;
constexpr int kFirstBoxes = 2;
constexpr int kPointsPerBox = 6;

} // namespace

void SortingRound::deal() {
    m_score = 0;
    // Each box has two kinds of its own to draw from, so no two boxes take the same.
    for (int box = 0; box < kBoxCount; ++box)
        m_boxKinds[box] = 2 * box + 1 + randomBelow(2);
    m_stack.clear();
    for (int i = 0; i < kStackHeight; ++i)
        addItem();
}

std::optional<int> SortingRound::boxFor(bool left) const {
    for (int box = 0; box < openBoxes() && !m_stack.empty(); ++box)
        if (isOnLeft(box) == left && kindOf(box) == m_stack.front())
            return box;
    return std::nullopt;
}

void SortingRound::sortBottomItem() {
    // Scored first, so that the sixth point already lets the new item come from the third box.
    ++m_score;
    addItem();
    m_stack.pop_front();
}

int SortingRound::openBoxes() const {
    // Scores 0 to 5 give 2 boxes, 6 to 11 give 3, and from 12 on all 4 are open.
    return std::min(kFirstBoxes + m_score / kPointsPerBox, kBoxCount);
}

void SortingRound::addItem() {
    m_stack.push_back(kindOf(randomBelow(openBoxes())));
}
