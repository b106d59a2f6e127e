#pragma once

#include "art/core/Canvas.h"

namespace art {

enum class Sign {
    Close,
    Tick,
    Plus,
    Minus,
    Left,
    Right,
    Up,
    Down,
    Back,
    Next,
    Play,
    Pause,
    Replay,
    Home,
    Video,
    Camera,
    Music,
    Speaker,
    Gear,
    Question,
    Lock,
    Bin,
    Download,
    Share,
    Heart,
    Star,
    Gift,
    Hanger,
    Scissors,
    Bulb,
    Clock,
};

/// A plump white pictogram, edged to suit the surface that it lies on.
void sign(Canvas& c, Sign which, Box box, Color surface = kRose, Color color = kWhite);

} // namespace art
