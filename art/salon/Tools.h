#pragma once

#include "art/core/Canvas.h"

// Every tool is drawn about the origin, upright, about 200 high.
namespace art::tools {

void shampoo(Canvas& c);
void shower(Canvas& c);
void dryer(Canvas& c);
void growthSpray(Canvas& c);

/// Each blade is turned `opening` degrees from shut; the screw is at the origin.
void scissors(Canvas& c, double opening);
void thinningShears(Canvas& c, double opening);
void straightener(Canvas& c);
void waver(Canvas& c);
void curler(Canvas& c);
void dyeBrush(Canvas& c);
void dyeOnBrush(Canvas& c);
void gradientComb(Canvas& c);
void dyeOnComb(Canvas& c);

void braid(Canvas& c);
void updoStand(Canvas& c);
void clipCushion(Canvas& c);
void jewelBox(Canvas& c);

/// A heap of lather.
void foam(Canvas& c, Vec center, double radius, int seed);
/// A glossy lock of sample hair along `spine`.
void hairLock(Canvas& c, const Path& spine, double width, Color color);

} // namespace art::tools
