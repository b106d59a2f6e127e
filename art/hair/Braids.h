#pragma once

#include "art/hair/Pieces.h"

namespace art {

/// The braid that a left piece becomes. It is tied above the ear at level 2, behind it at 3, and at the nape at 4.
Hair braid(Tier tier, Cut cut, int level);
/// What its picture covers. The game hangs it by the top right corner.
Box braidArea(Tier tier, Cut cut, int level);
/// Where it is tied, and where a clip sits.
Vec braidTie(int level);

/// The hair that lies close to the left of the skull when a piece of this tier is tied up.
Hair scalp(Tier tier);
/// What its picture covers: the left half of the head.
constexpr Box kScalpArea{-240, 0, 240, 420};

} // namespace art
