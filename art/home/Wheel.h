#pragma once

#include "art/kit/Kit.h"

namespace art {

/// The wheel's eight coloured sectors, without their prizes.
void wheelSectors(Canvas& c, Vec center, double radius);
/// The pin that points at the prize; `tip` is its lowest point.
void wheelPointer(Canvas& c, Vec tip, double height);

} // namespace art
