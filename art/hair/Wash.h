#pragma once

#include "art/locks/Lock.h"

namespace art {

Hair tangledHair();
/// The dust, leaves and twigs that are caught in it.
void drawGrime(Canvas& c);
/// `amount` runs from 1 to 3.
void drawLather(Canvas& c, int amount);
/// `length` runs from 1 to 4.
Hair wetHair(int length);

} // namespace art
