#pragma once

#include "art/minigames/Critters.h"

// Smiling things to eat, each drawn about the origin and about 150 across.
namespace art::treats {

void strawberry(Canvas& c);
void apple(Canvas& c);
void doughnut(Canvas& c);
void iceLolly(Canvas& c);
void pudding(Canvas& c);
void pineapple(Canvas& c);
void pear(Canvas& c);
void grapes(Canvas& c);

/// With room for a topping, which stands on (0, -52).
void cupcake(Canvas& c);

enum class Serving { Scoop, TwoScoops, Swirl, Wafers };
void iceCream(Canvas& c, Serving serving);

} // namespace art::treats
