#pragma once

#include "art/core/Canvas.h"

// Each vessel is drawn about its centre.
namespace art::glassware {

/// The inside of a base colour's bottle, about 84 by 112. It pours over its lip at (-20, -55).
Path bottleInside();
/// The glass alone, to lay over a liquid.
void bottleGlass(Canvas& c);
/// A liquid that fills `inside` up to `surface`, a line from left to right.
void liquid(Canvas& c, const Path& inside, Vec surfaceLeft, Vec surfaceRight, Color color);
void filledBottle(Canvas& c, Color color);
/// A test tube with nothing in it, about 90 high.
void emptyTube(Canvas& c);

} // namespace art::glassware
