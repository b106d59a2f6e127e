#pragma once

#include <array>

/// The rules of the three-by-three sliding puzzle. Cells count from the bottom left, pieces from the picture's top
/// left.
class SlidingPuzzle final {
public:
    static constexpr int kSide = 3;
    static constexpr int kCellCount = kSide * kSide;
    /// The piece that is left out.
    static constexpr int kGap = 6;

    /// The piece in each cell.
    using Cells = std::array<int, kCellCount>;
    static constexpr Cells kSolution{6, 7, 8, 3, 4, 5, 0, 1, 2};

    explicit SlidingPuzzle(const Cells& cells = kSolution) : m_cells(cells) {}
    /// Never solved, and always solvable.
    static SlidingPuzzle deal();

    /// Moves a piece by one column or one row. False, and no change, unless the gap is there.
    bool slide(int piece, int columns, int rows);

    int cellOf(int piece) const;
    const Cells& cells() const { return m_cells; }
    bool isSolved() const { return m_cells == kSolution; }
    bool isSolvable() const;

private:
    Cells m_cells;
};

/// One game of it. Every move costs a point, and it ends with the picture or with a move that cannot be paid.
class PuzzleRound final {
public:
    static constexpr int kStartingScore = 200;

    explicit PuzzleRound(const SlidingPuzzle& puzzle = SlidingPuzzle()) : m_puzzle(puzzle) {}

    /// As `SlidingPuzzle::slide`, and false once the game is over.
    bool move(int piece, int columns, int rows);

    const SlidingPuzzle& puzzle() const { return m_puzzle; }
    int score() const { return m_score; }
    bool isOver() const { return m_over; }

private:
    SlidingPuzzle m_puzzle;
    int m_score = kStartingScore;
    bool m_over = false;
};
