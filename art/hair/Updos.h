#pragma once

#include "art/hair/Pieces.h"

namespace art {

constexpr int kUpdoCount = 14;

/// Which pieces stay loose under an updo, and the hair that it adds at three depths.
struct Updo {
    bool back = false;
    bool left = false;
    bool right = false;
    bool top = false;
    Hair (*behindFace)() = nullptr;
    Hair (*underTop)() = nullptr;
    Hair (*inFront)() = nullptr;
};

/// From 1 to 14; 0 leaves all the hair loose.
const Updo& updoOf(int style);

} // namespace art
