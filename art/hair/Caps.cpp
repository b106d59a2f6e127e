/*
 * Assembles the hair that lies on the head from pairs of edge curves. sleekCap and curtains
 * describe the left side only and let parted() mirror it, while sideSweptCap and sweptFringe draw
 * both sides, parted right of the middle.
 */
#include "art/hair/Caps.h"

#include "art/hair/Braids.h"

#include <algorithm>

namespace art {

Hair parted(Hair left) {
    // Knots right of the parting are pulled back to x = 1, so one at 8 lands on 1. This has to
    // happen before the mirroring, or the two halves would cross.
    for (Lock& lock : left)
        for (Knot& knot : lock.knots)
            knot.at.x = std::min(knot.at.x, 1.0);
    return paired(left);
}

Hair sleekCap() {
    return parted(scalp(Tier::Side));
}

Hair sideSweptCap() {
    Hair hair = fall({.inner = "M44 136 C90 140 134 200 141 292",
                      .outer = "M40 25 C120 14 184 100 178 200 C175 250 162 274 144 294",
                      .tied = true});
    // The larger sweep starts near x = 55 and crosses the middle to the left side.
    return hair += fall({.inner = "M56 132 C20 190 -110 190 -140 292",
                         .outer = "M54 26 C-60 -24 -188 80 -180 200 C-176 250 -162 274 -144 294",
                         .locks = 5,
                         .tied = true,
                         .innerLight = 6,
                         .outerLight = 4});
}

Hair curtains() {
    return parted(fall({.inner = "M4 132 C-14 170 -70 222 -150 250",
                        .outer = "M6 40 C-60 0 -160 90 -166 232",
                        .tied = true,
                        .innerLight = 8,
                        .outerLight = 6}));
}

Hair sweptFringe() {
    Hair hair = fall({.inner = "M56 118 C96 140 126 200 130 300",
                      .outer = "M44 30 C120 40 166 140 160 300",
                      .locks = 2,
                      .size = 0.7,
                      .flick = -10});
    return hair += fall({.inner = "M70 110 C50 190 -40 216 -104 250 Q-130 268 -134 330",
                         .outer = "M62 34 C-50 -16 -170 80 -172 220 Q-172 270 -186 330",
                         .locks = 5,
                         .size = 0.9,
                         .innerLight = 8,
                         .outerLight = 6});
}

} // namespace art
