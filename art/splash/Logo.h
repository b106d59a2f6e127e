#pragma once

#include "art/core/Canvas.h"

namespace art {

constexpr int kLogoWidth = 620;
constexpr int kLogoHeight = 424;

/// The game's name on its plaque, from the top left.
void drawLogo(Canvas& c);

} // namespace art
