#pragma once

#include "art/core/Text.h"
#include "art/kit/Signs.h"

// Each widget stays inside its box, shadow included, so `c.box()` will do for a picture of one.
namespace art {

/// A dialog's board: a thick beaded frame around cream paper. Returns the paper's box.
Box panel(Canvas& c, Box box, Color frame = kRose, Color paper = kCream);
/// A raised tile with a white rim, for an item in a list.
void card(Canvas& c, Box box, Color color = kBlush, double radius = 22);
/// A sunken field, for a counter, a bar's track or a slot.
void well(Canvas& c, Box box, Color color = kBlush, double radius = 999);
/// An arched title banner with folded tails.
void ribbon(Canvas& c, Box box, Caption title, Color color = kRose);
/// A blank pill button. Returns the box for what it shows.
Box button(Canvas& c, Box box, Color color = kLeaf);
void button(Canvas& c, Box box, Color color, Caption caption);
void button(Canvas& c, Box box, Color color, Sign symbol, Caption caption);
/// A blank round button. Returns the box for what it shows.
Box roundButton(Canvas& c, Box box, Color color = kRose);
void roundButton(Canvas& c, Box box, Color color, Sign symbol);
/// A rosette with a word or a number.
void badge(Canvas& c, Box box, Caption caption, Color color = kCherry);
/// A speech bubble whose tail ends at `tip`, outside the box.
void speechBubble(Canvas& c, Box box, Vec tip, Color edge = kRose);
/// Rays that fade outwards, to turn behind a prize.
void sunburst(Canvas& c, Vec center, double radius, Color color = kLemon, int rays = 14);
/// Draws about the origin, within 500 of it, then fits whatever was drawn into the box: icons from full-size art.
void fitInto(Canvas& c, Box box, const std::function<void(Canvas&)>& draw);

/// White letters that suit a surface of this colour.
Lettering letteringOn(Color surface);
/// Golden letters for titles, prizes and scores.
constexpr Lettering kGoldLettering{.color = kGold, .edge = rgb(0xB5471F), .halo = 0.06};

} // namespace art
