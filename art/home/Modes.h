#pragma once

#include "art/kit/Kit.h"

// The scenes on the home menu's mode buttons. Each is drawn about its button's centre, at the size that it has on
// screen.
namespace art {

void drawSalonScene(Canvas& c);
void drawFreeStylingScene(Canvas& c);
void drawFreeStylingSparkles(Canvas& c);

void drawColorLabScene(Canvas& c);

void drawWardrobeScene(Canvas& c);
void drawWardrobeTrinkets(Canvas& c);
/// About the middle of her hem.
void drawGirlInGown(Canvas& c);

} // namespace art
