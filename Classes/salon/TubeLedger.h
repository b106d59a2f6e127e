#pragma once

#include "Classes/progress/RoleAttribute.h"

#include <array>
#include <cstddef>
#include <map>

/// Which colour tube each part of the hair wears in one play.
///
/// An entry that wears a tube holds one of its usable units and gives it back when it stops wearing it. The tube's
/// made units change only in `commit`, so a play that is abandoned costs nothing.
class TubeLedger final {
public:
    /// Entries 0 to 5 are the positions of the hair pieces. The three overlays of an updo share the last.
    static constexpr std::size_t kUpdoEntry = kHairPieceCount;
    static constexpr int kNoTube = 0;
    using Entries = std::array<int, kHairPieceCount + 1>;

    const Entries& worn() const { return m_tubeSlots; }

    /// With `kNoTube` the entry only gives back what it wore.
    void wear(std::size_t entry, int tube);

    /// For a piece that an updo hides: its unit is free until the piece is shown again.
    void setAside(std::size_t piece);
    void putBack(std::size_t piece);

    /// Makes every worn tube whole again and forgets all.
    void giveAllBack();
    /// Takes the worn units for good.
    void commit() const;

private:
    void charge(int tube);
    void refund(int tube);

    Entries m_tubeSlots{};
    std::array<int, kHairPieceCount> m_updoTubeRecords{};
    /// Units charged to a tube that had none left, which can happen to a piece that is put back. Refunds settle
    /// these first, so that a count neither falls below 0 nor grows out of nothing.
    std::map<int, int> m_overdrawn;
};
