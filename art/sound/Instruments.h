#pragma once

#include "art/sound/Track.h"

#include <string_view>

namespace art::sound {

/// The frequency of a note written like "C5" or "F#4".
double pitch(std::string_view note);

Voice musicBox(double hertz);
Voice marimba(double hertz);
Voice pluck(double hertz);
Voice bass(double hertz, double seconds);
Voice flute(double hertz, double seconds);
Voice pad(double hertz, double seconds);
/// A coin or a blade: short, with overtones that are out of tune.
Voice clink(double hertz, double seconds);
/// A drop or a bubble: a tone that slides while it dies away.
Voice bloop(double fromHertz, double toHertz, double seconds);
/// Noise in a band around `hertz`; the higher `focus`, the narrower the band.
Signal hiss(double hertz, double focus, int seed);
/// A burst of that noise.
Voice puff(double hertz, double focus, double attack, double seconds, int seed);

/// Plays notes one after another: "C5 E5 G5". A "." is a rest, and a "-" holds the note before.
void playNotes(Track& track, double start, double step, std::string_view notes,
               const std::function<Voice(double hertz, double seconds)>& instrument, double gain = 1);
void playNotes(Track& track, double start, double step, std::string_view notes, Voice (*instrument)(double),
               double gain = 1);

} // namespace art::sound
