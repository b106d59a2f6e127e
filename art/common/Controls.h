#pragma once

#include "art/core/Canvas.h"

namespace art {

/// The white glove of every hint, 170 across, with its fingertip at (46, 46).
void drawPointingHand(Canvas& c);

} // namespace art
