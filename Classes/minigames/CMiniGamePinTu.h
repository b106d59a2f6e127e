#pragma once

#include "Classes/minigames/CMiniGame.h"
#include "Classes/minigames/SlidingPuzzle.h"

#include <optional>

/// PinTu, "picture puzzle": slide the tiles back into a picture. Every move costs a point.
/// A tile's name is its piece, its tag its column and its z its row.
class CMiniGamePinTu final : public CMiniGame {
public:
    CMiniGamePinTu();

    void initGame() override;

    const SlidingPuzzle& puzzle() const { return m_round.puzzle(); }

private:
    void addTiles(const Frame& picture);
    void noteCell(int piece);

    bool TouchBegin(const Touch& touch);
    void TouchMoved(const Touch& touch);
    void TouchEnded() { m_selectedPiece.reset(); }
    void slideTile(int piece, int columns, int rows);
    /// Ready for the next move.
    void m_isMoveEndUp() { m_moveReady = true; }

    PuzzleRound m_round;
    /// By piece; null for the gap.
    std::array<Sprite*, SlidingPuzzle::kCellCount> m_tiles{};
    std::optional<int> m_selectedPiece;
    bool m_moveReady = false;
};
