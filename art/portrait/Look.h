#pragma once

#include "art/portrait/Portrait.h"

namespace art {

struct StyledPiece {
    Cut cut;
    Dye dye;
    int braidLevel = 0; ///< 0 leaves it loose.
};

/// A customer whose six pieces may all differ, as they can in the salon.
struct Look {
    explicit Look(const Girl& whole);

    StyledPiece& at(Tier tier, bool right) { return pieces.at(2 * static_cast<size_t>(tier) + (right ? 1 : 0)); }
    const StyledPiece& at(Tier tier, bool right) const {
        return pieces.at(2 * static_cast<size_t>(tier) + (right ? 1 : 0));
    }

    Girl girl; ///< Her dye colours the updo.
    std::array<StyledPiece, 6> pieces;
    int clip = 0;
};

/// Dyes and stacks the pictures as the game does.
void drawLook(Canvas& c, const Look& look);

} // namespace art
