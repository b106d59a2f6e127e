#pragma once

#include "art/core/Canvas.h"

// Each is drawn about the customer's parting, and fits her loose hair as well as her sleekest updo.
namespace art {

// Bands
void pearlBand(Canvas& c);
void bowBand(Canvas& c);
void starBand(Canvas& c);
void flowerCrown(Canvas& c);
void catEars(Canvas& c);
void bunnyEars(Canvas& c);
void bearEars(Canvas& c);
void unicornHorn(Canvas& c);
void rainbowBand(Canvas& c);

// Crowns
void tiara(Canvas& c);
void goldCrown(Canvas& c);
void snowCrown(Canvas& c);
void circlet(Canvas& c);

// Hats
void beret(Canvas& c);
void sunHat(Canvas& c);
void partyHat(Canvas& c);
void witchHat(Canvas& c);

} // namespace art
