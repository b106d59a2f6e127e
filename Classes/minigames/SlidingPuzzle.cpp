/*
 * Deals a three-by-three puzzle, checks and makes its moves, and keeps the score of a game. A deal
 * is drawn again until it is unsolved and solvable, and PuzzleRound charges only for moves that
 * the board accepts.
 */
#include "Classes/minigames/SlidingPuzzle.h"

#include "Classes/mycode/Random.h"

#include <algorithm>
#include <numeric>

namespace {

SlidingPuzzle shuffled() {
    constexpr int kSwaps = 20;
    SlidingPuzzle::Cells cellOfPiece;
    std::iota(cellOfPiece.begin(), cellOfPiece.end(), 0);
    for (int swaps = 0; swaps < kSwaps;) {
        const int one = randomBelow(SlidingPuzzle::kCellCount);
        const int other = randomBelow(SlidingPuzzle::kCellCount);
        if (one != other) {
            std::swap(cellOfPiece[one], cellOfPiece[other]);
            ++swaps;
        }
    }
    // Turns the table round, from the cell of each piece to the piece in each cell.
    SlidingPuzzle::Cells cells{};
    for (int piece = 0; piece < SlidingPuzzle::kCellCount; ++piece)
        cells[cellOfPiece[piece]] = piece;
    return SlidingPuzzle(cells);
}

} // namespace

SlidingPuzzle SlidingPuzzle::deal() {
    SlidingPuzzle puzzle;
    // A new puzzle starts out solved, so at least one shuffle takes place.
    while (puzzle.isSolved() || !puzzle.isSolvable())
        puzzle = shuffled();
    return puzzle;
}

bool SlidingPuzzle::slide(int piece, int columns, int rows) {
    const int from = cellOf(piece);
    const int gap = cellOf(kGap);
    // Column and row are compared separately, so a piece cannot wrap round an edge: from cell 4
    // one column right is cell 5, but from cell 2 it would be column 3, which no gap has. Callers
    // must pass a single step, as its length is not checked here.
    if (from == gap || from % kSide + columns != gap % kSide || from / kSide + rows != gap / kSide)
        return false;
    std::swap(m_cells[from], m_cells[gap]);
    return true;
}

int SlidingPuzzle::cellOf(int piece) const {
    return static_cast<int>(std::ranges::find(m_cells, piece) - m_cells.begin());
}

// On a board of odd width no move changes whether the number of pairs in the wrong order is even.
bool SlidingPuzzle::isSolvable() const {
    // The solved board has no wrong pairs; with only pieces 7 and 8 swapped it has one, so it
    // cannot be solved. The gap is not counted.
    int wrongPairs = 0;
    for (int later = 0; later < kCellCount; ++later) {
        for (int earlier = 0; earlier < later; ++earlier) {
            const int first = kSolution[earlier];
            const int second = kSolution[later];
            if (first != kGap && second != kGap && cellOf(first) > cellOf(second))
                ++wrongPairs;
        }
    }
    return wrongPairs % 2 == 0;
}

bool PuzzleRound::move(int piece, int columns, int rows) {
    if (m_over || !m_puzzle.slide(piece, columns, rows))
        return false;
    // The score is tested before it is charged, so the move that takes it from 1 to 0 plays on and
    // the next one ends the game. The solving move is charged too: solved on move 30, 200 becomes
    // 170.
    m_over = m_score == 0 || m_puzzle.isSolved();
    m_score = std::max(m_score - 1, 0);
    return true;
}
