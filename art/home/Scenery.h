#pragma once

#include "art/kit/Kit.h"

// Pieces of the fairy-tale landscape behind the home menu. Each stands on `foot` and is about 100 high at scale 1.
namespace art::scenery {

/// A puffy cloud that fills the box.
void cloud(Canvas& c, Box box, Color shade, int seed);
/// The upper half of a ring of six bands.
void rainbow(Canvas& c, Vec center, double radius, double bandWidth);
void hill(Canvas& c, const Path& outline, Color color);
void tower(Canvas& c, Vec foot, double width, double height, Color roof);
void castle(Canvas& c, Vec foot, double scale);
void tree(Canvas& c, Vec foot, double scale, Color crown);
void balloon(Canvas& c, Vec foot, double scale, Color color);

} // namespace art::scenery
