#pragma once

/// Adds the dye to the tube of that colour and shade, or makes a new tube and enters its colour in the colour book.
/// Spends the empty tubes that the dye fills.
void storeMixedTube(int color, int shade, int units);

/// Whether a tube has ever been made of the colour book's entry, from 1.
bool isInColorBook(int entry);
