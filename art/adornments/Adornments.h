#pragma once

#include "art/core/Canvas.h"

namespace art {

constexpr int kAccessoryCount = 27;
constexpr int kClipCount = 9;

/// Draws an accessory, counted from 1, where the customer wears it: the origin is her parting.
void drawAccessory(Canvas& c, int number);
/// Draws a hair clip, counted from 1, about the origin.
void drawClip(Canvas& c, int number);

/// The size of a picture in one of the salon's pickers.
constexpr int kPickerIconSize = 112;

} // namespace art
