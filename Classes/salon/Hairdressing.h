#pragma once

#include "Classes/customer/CRole.h"

// What each tool does to the hair piece or the braid under it.

void cutHair(CHair& piece);
void thinHair(CHair& piece);
/// One length longer where that is possible, and full again in any case.
void growHair(CHair& piece);
void curlHair(CHair& piece, int type);

/// A piece, its braid and the fill beside that braid always take a dye together.
void dyeHair(CRole& customer, CHair& piece, Rgb color, Rgb gradient);

/// Braids a piece, or undoes a braid. The last braid of a side takes its hair clip along, also from `clipNumbers`.
void toggleBraid(CRole& customer, CHair& piece, ClipSlots& clipNumbers);
