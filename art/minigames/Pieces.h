#pragma once

#include "art/minigames/Critters.h"

// What the games are played with, for their own files and for the pictures that advertise and explain them.
namespace art::pieces {

/// A cell of the odd-picture game: one of six families, and one of its four members.
void oddPictureCell(Canvas& c, Box box, int family, int member);

void cardBack(Canvas& c, Box box);
/// One of sixteen pictures, counted from 0.
void cardFace(Canvas& c, Box box, int picture);

/// One of eight, counted from 0.
void sortingItem(Canvas& c, Box box, int item);
/// About the origin, 290 across. The middle of its label is at `kCrateLabel`.
void crate(Canvas& c);
constexpr Vec kCrateLabel{24, 30};

// What the bird meets, about the origin and 130 across. Friends smile and glow; foes frown and are spiky.
void heartBalloon(Canvas& c);
void wingedStar(Canvas& c);
void pricklyBalloon(Canvas& c);
void thundercloud(Canvas& c);

} // namespace art::pieces
