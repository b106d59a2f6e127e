#pragma once

#include "art/kit/Kit.h"

// Heaps and holders of coins, diamonds and tubes. Like the kit's tokens, each fills the circle given.
namespace art {

/// A pyramid with `rows` coins, or diamonds, in its bottom row.
void coinHeap(Canvas& c, Vec center, double radius, int rows);
void diamondHeap(Canvas& c, Vec center, double radius, int rows);
void coinSack(Canvas& c, Vec center, double radius, Color cloth = kRose);
/// A fan of empty test tubes.
void emptyTubes(Canvas& c, Vec center, double radius, int count);

enum class ChestLid { Shut, Open };
enum class ChestLoad { Light, Coins, Diamonds };
void treasureChest(Canvas& c, Vec center, double radius, ChestLid lid, ChestLoad load = ChestLoad::Light);

void giftBox(Canvas& c, Vec center, double radius, Color paper, Color band);

} // namespace art
