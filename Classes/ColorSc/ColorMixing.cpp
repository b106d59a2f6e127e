/*
 * Turns a pair of base colours into its place in the hair colour table, and a knob offset into a
 * shade.
 */
#include "Classes/ColorSc/ColorMixing.h"

#include <cstdlib>

namespace {

constexpr int kPixelsPerShade = 4;
constexpr int kTrackReach = 203;
constexpr int kStrongestShade = 70;

} // namespace

int getNumForPeiSe(int low, int high) {
    if (low < 1 || high <= low || high > kBaseColorCount)
        return 0;
    // Counts the pairs whose lower colour is smaller: for 3 and 5 that is 7 + 6 = 13, so the mix
    // is 8 + 13 + 2 = 23.
    const int pairsBefore = (low - 1) * (2 * kBaseColorCount - low) / 2;
    return kBaseColorCount + pairsBefore + high - low;
}

int shadeAt(float offset) {
    const int distance = static_cast<int>(offset);
    if (std::abs(distance) > kTrackReach)
        return distance < 0 ? -kStrongestShade : kStrongestShade;
    return distance / kPixelsPerShade;
}
