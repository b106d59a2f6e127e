#pragma once

#include "art/core/Canvas.h"

namespace art {

constexpr int kHairstyleCount = 11;

// A ready-made hairstyle, counted from 1, in its place on the model.
void drawBackHair(Canvas& c, int style);
void drawFrontHair(Canvas& c, int style);
/// The head that goes between the two.
void drawModelHead(Canvas& c, int customer);

} // namespace art
