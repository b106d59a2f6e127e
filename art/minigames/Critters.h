#pragma once

#include "art/kit/Kit.h"

// The mini games' cast. Each is drawn about the origin, and a head is about 150 across.
namespace art::critters {

constexpr Color kEyeInk = rgb(0x4A2448);

enum class Mood { Smiling, Laughing, Cross };

/// Two eyes, 64 apart, with blushing cheeks.
void eyes(Canvas& c, Mood mood = Mood::Smiling);
/// Eyes and a mouth, to bring any object to life.
void face(Canvas& c, Vec center, double scale, Mood mood = Mood::Smiling);

enum class Ears { Upright, OneFolded, Drooping, Tied };
void bunny(Canvas& c, Ears ears = Ears::Upright);
void kitten(Canvas& c);
void bear(Canvas& c);
void panda(Canvas& c);
void fox(Canvas& c);
void piglet(Canvas& c);
void frog(Canvas& c);
void penguin(Canvas& c);

/// A whole bear, sitting, whose paws hold whatever `held` draws about the origin.
void teddy(Canvas& c, const Painter& held);
/// Flies to the right. `wingLift` runs from -1, down, to 1, up.
void bird(Canvas& c, double wingLift);

} // namespace art::critters
