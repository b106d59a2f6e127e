#pragma once

#include "art/core/Canvas.h"

// Small things that turn up on every screen. Each fills the circle of its centre and radius.
namespace art {

void coin(Canvas& c, Vec center, double radius);
void diamond(Canvas& c, Vec center, double radius, Color color = kSky);
void star(Canvas& c, Vec center, double radius, Color color = kGold);
void heart(Canvas& c, Vec center, double radius, Color color = kRose);
void sparkle(Canvas& c, Vec center, double radius, Color color = kWhite);
void pearl(Canvas& c, Vec center, double radius, Color color = kPearl);
void bubble(Canvas& c, Vec center, double radius);
void flower(Canvas& c, Vec center, double radius, Color color = kPink, int petals = 5);
void bow(Canvas& c, Vec center, double radius, Color color = kRose);
void padlock(Canvas& c, Vec center, double radius);
/// A green tick that needs no button under it.
void tick(Canvas& c, Vec center, double radius);
/// The little screen that marks whatever a video pays for.
void videoSign(Canvas& c, Vec center, double radius, Color color = kViolet);
/// An upright test tube of hair dye.
void dyeTube(Canvas& c, Vec center, double radius, Color dye);
/// Sparkles of many sizes, strewn over the box.
void glitter(Canvas& c, Box box, int count, double largest, int seed, Color color = kWhite);

} // namespace art
