#pragma once

#include "art/locks/Styling.h"

#include <array>

namespace art {

enum class Tier { Back, Side, Top };
constexpr std::array<Tier, 3> kTiers{Tier::Back, Tier::Side, Tier::Top};

/// What the salon's tools have made of one piece of hair.
struct Cut {
    int length = 4; ///< From 1 to 4; on the top, 0 is the fringe.
    Texture texture = Texture::Natural;
    bool thinned = false;
};

/// Every cut that a tier can have.
std::vector<Cut> cutsOf(Tier tier);
/// The number by which file names tell texture and thinning, from 1 to 8.
int typeNumber(Cut cut);
/// The word by which they tell the tier.
const char* tierWord(Tier tier);

/// The piece that hangs on the left of the parting.
Hair piece(Tier tier, Cut cut);
/// What the piece's picture covers, up to the parting.
Box pieceArea(Tier tier, Cut cut);

} // namespace art
