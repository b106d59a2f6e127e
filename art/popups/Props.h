#pragma once

#include "art/core/Canvas.h"

namespace art {

enum class Prop { ExperienceBoost = 1, CoinBoost, NewCustomer };

/// Fills the circle of its centre and radius.
void drawProp(Canvas& c, Prop prop, Vec center, double radius);

} // namespace art
