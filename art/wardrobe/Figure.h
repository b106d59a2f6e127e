#pragma once

#include "art/core/Canvas.h"

#include <array>

// The dress-up model is drawn about the centre of her body picture. Her chin is at y = -191, her shoulders are at
// (±64, -155), her waist is at (±38, -48), her knees are at y = 232 and her soles at y = 437.
// Left and right are the screen's.
namespace art {

/// Where the game puts the customer's head, and how far it shrinks it.
constexpr Vec kModelParting{0, -366};
constexpr double kModelHeadScale = 0.4;

struct Arm {
    Vec shoulder;
    Vec elbow;
    Vec wrist;
    double handDegrees; ///< The way the hand points.
    double thumbSide;   ///< 1 or -1.

    /// Where a handle passes through the hand.
    Vec grip() const;
    /// From the shoulder to the wrist; `ease` widens it into a sleeve.
    Path shape(double ease = 0) const;
    Path hand() const;
    /// What of the hand closes over a handle.
    Path fingers() const;
};

/// The upper arms mirror each other, so one short sleeve fits both.
constexpr Arm kLowerArm{{-52, -149}, {-88, -62}, {-138, 8}, 140, -1};
constexpr Arm kRaisedArm{{52, -149}, {88, -62}, {152, -112}, -44, 1};
constexpr std::array<Arm, 2> kArms{kLowerArm, kRaisedArm};

/// The left leg with its foot.
Path legShape();
/// How far that leg reaches to either side at a height: a line from its left edge to its right.
Path acrossLeg(double y);

/// Headless, in a leotard, with the skin that goes with this customer's face.
void drawFigure(Canvas& c, int customer);

} // namespace art
