#pragma once

#include "art/core/Canvas.h"

#include <vector>

namespace art {

/// One cross-section of a lock.
struct Knot {
    Vec at;
    double width = 0;
    double light = 0; ///< Grey levels above or below the dye's own.
    double shine = 0; ///< From 0 to 1.
};

/// A ribbon of strands, from its root to its tip, with a knot every few pixels.
struct Lock {
    std::vector<Knot> knots;
    double rootBlend = 0; ///< Over this length it grows out of the hair beneath.
    double relief = 1;    ///< How round it is, and how much shadow it casts.
};

/// Locks from the back to the front.
using Hair = std::vector<Lock>;

Hair& operator+=(Hair& hair, const Hair& more);
Hair mirrored(Hair hair);
/// The hair and its mirror image.
Hair paired(const Hair& hair);
Hair lightened(Hair hair, double levels);

/// The part of the hair that lies in `area`, in neutral grey: 128 takes a dye as it is.
Canvas paintHair(const Hair& hair, Box area);

/// White stands for no colour, as in the game.
struct Dye {
    Color ends = kWhite;
    Color roots = kWhite; ///< For a gradient.
};

/// Tints a grey picture as the game does.
void dye(Canvas& picture, Dye colors);

/// Paints, dyes and draws the hair where its knots say.
void drawHair(Canvas& c, const Hair& hair, Dye colors = {});

} // namespace art
