#pragma once

#include "art/core/Canvas.h"

namespace art {

/// Backgrounds cover the widest window and the tallest one that does not scale them.
constexpr int kRoomWidth = 960;
constexpr int kRoomHeight = 1440;

/// The salon, with an empty chair in front of its mirror.
void drawSalonRoom(Canvas& c);

} // namespace art
