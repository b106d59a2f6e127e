#pragma once

#include <array>
#include <deque>
#include <optional>

/// The rules of one sorting game: a stack of items, and boxes that each take one kind, from 1 to 8.
/// Even boxes stand on the left and odd ones on the right; 2 and 3 are the upper ones.
class SortingRound final {
public:
    static constexpr int kBoxCount = 4;

    /// Draws the kind of every box, and then the stack.
    void deal();

    /// The open box on that side that takes the bottom item, if there is one.
    std::optional<int> boxFor(bool left) const;
    /// Scores the bottom item, opens a box if that has been earned, and puts a new item on top.
    void sortBottomItem();

    static bool isOnLeft(int box) { return box % 2 == 0; }
    static bool isUpper(int box) { return box >= 2; }
    bool isOpen(int box) const { return box < openBoxes(); }
    int kindOf(int box) const { return m_boxKinds.at(box); }
    /// The kinds of the items, bottom first.
    const std::deque<int>& stack() const { return m_stack; }
    int score() const { return m_score; }

private:
    int openBoxes() const;
    void addItem();

    std::array<int, kBoxCount> m_boxKinds{};
    std::deque<int> m_stack;
    int m_score = 0;
};
