#pragma once

#include "art/locks/Lock.h"

// Hair is styled at the customer's full size, with the origin on her parting: see art/faces/Face.h.
namespace art {

enum class Texture { Natural, Flat, Wavy, Curly };

/// A sheet of hair between two guides that both run from the roots to the ends.
struct Fall {
    Path inner;
    Path outer;
    int locks = 4;
    Texture texture = Texture::Natural;
    bool thinned = false;
    bool tied = false;      ///< It ends in a tie or behind the head, not in loose tips.
    double hem = 1e4;       ///< The height at which it is cut, if the guides reach that far.
    double hemRise = 0;     ///< How much higher that is on the outer guide.
    double looseFrom = 190; ///< The height below which it waves and curls freely.
    double size = 1;        ///< Of its waves, curls and tips.
    double flick = -24;     ///< How far natural ends swing to the right.
    double innerLight = 0;  ///< Grey levels, as for a knot.
    double outerLight = 0;
    double tipLight = 0; ///< Paler ends show how long it is against the hair behind it.
    double shineAt = -1; ///< Where along it the light falls, from 0 to 1; by default, in a ring on the crown.
    int seed = 1;
};

Hair fall(const Fall& style);

/// A single lock, pointed at both ends, with shine in its middle.
Lock wisp(const Path& spine, double width, double light = 0);
/// A corkscrew curl.
Hair ringlet(const Path& spine, double width, double light = 0);
/// `stitch` is the distance between crossings, in widths: 0.5 is a classic plait, 0.25 a fishtail.
Hair plait(const Path& spine, double startWidth, double endWidth, double stitch = 0.5);
/// Two strands wound round each other.
Hair twist(const Path& spine, double startWidth, double endWidth, double stitch = 0.6);
/// A coiled bun.
Hair bun(Vec center, double radius);
/// A lock wound round a tail that hangs in the direction of `degrees`.
Hair wrap(Vec center, double width, double degrees = 90);

/// How much of the ring of light on the crown falls at this point.
double crownShine(Vec at);
/// 1 at `center`, and fading over `spread` to either side.
double bell(double value, double center, double spread);

} // namespace art
