#pragma once

#include "art/core/Canvas.h"

// Ornaments that clips and accessories share. Each is drawn about the origin, some 100 across.
namespace art {

void butterfly(Canvas& c, Color wings, Color spots);
void strawberry(Canvas& c);
void cherries(Canvas& c);
void rose(Canvas& c, Color color);
void daisy(Canvas& c);
void sweet(Canvas& c);
void moon(Canvas& c);
void snowflake(Canvas& c);
/// A bow for close looks, 200 across.
void ribbonBow(Canvas& c, Color color, bool dotted = false);

void leaf(Canvas& c, Vec base, Vec tip);
/// A stone in a golden setting.
void jewel(Canvas& c, const Path& cut, Color color);

} // namespace art
