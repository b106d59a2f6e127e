#pragma once

#include "art/kit/Kit.h"

// Pieces of the fair at which the mini games are played.
namespace art::fair {

/// A striped big top, about 400 across and 380 high at scale 1.
void tent(Canvas& c, Vec foot, double scale, Color stripe);
/// The lower edge of a striped canopy hangs in scallops from the bottom of the box.
void awning(Canvas& c, Box box, int stripes, Color color);
void bunting(Canvas& c, const Path& string, int flags, double size);
/// Three party balloons, about 260 high at scale 1, whose strings meet at `knot`.
void balloons(Canvas& c, Vec knot, double scale, int firstColor);

} // namespace art::fair
