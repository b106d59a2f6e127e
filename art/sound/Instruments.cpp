/*
 * Builds voices, each a length in seconds with a function of time, from sums of sines or from
 * filtered noise, and sets them on a track from a line of note names. Struck sounds share one
 * routine in which each overtone fades at its own rate, while held ones are shaped by a common
 * swell. The sine voices depend on time alone, but noise carries state from sample to sample and
 * must be read in order. The note player turns words into pitches and lengths and asks an
 * instrument for a voice for each.
 */
#include "art/sound/Instruments.h"

#include "art/core/Random.h"

#include <iterator>
#include <sstream>

namespace art::sound {
namespace {

constexpr double kHighestOvertone = 12000;

struct Overtone {
    double ratio;
    double level;
    // The time in which the overtone falls to 1/e, about 37 percent.
    double fadeSeconds;
};

double sine(double cycles) {
    return std::sin(2 * kPi * cycles);
}

Voice struck(double hertz, std::vector<Overtone> overtones) {
    // After five fade times the first overtone is below 1 percent, so the voice can stop unheard.
    // The list must not be empty, and its first entry should be the longest to fade. The length is
    // read before the erasure, which could remove that entry.
    const double seconds = overtones.front().fadeSeconds * 5;
    // For a marimba the overtone at 9.2 goes once the note is above about 1304 Hz, so E6 is
    // already without it.
    std::erase_if(overtones, [=](const Overtone& overtone) { return overtone.ratio * hertz > kHighestOvertone; });
    return {seconds, [=](double t) {
                double sum = 0;
                for (const Overtone& overtone : overtones)
                    sum += overtone.level * std::exp(-t / overtone.fadeSeconds) * sine(hertz * overtone.ratio * t);
                return sum;
            }};
}

double swell(double t, double attack, double release, double seconds) {
    // The two ramps are multiplied, so a note shorter than attack and release together still
    // starts and ends at zero but stays below full level.
    return smoothstep(0, attack, t) * smoothstep(0, release, seconds - t);
}

} // namespace

double pitch(std::string_view note) {
    // A letter's position is its distance from C in semitones, with spaces for the black keys: C
    // is 0, E 4, F 5 and A 9.
    constexpr std::string_view kScale = "C D EF G A B";
    const int semitone = static_cast<int>(kScale.find(note.front())) + (note[1] == '#' ? 1 : 0);
    // Counts octaves from A4. C5 gives 1 - 9 / 12 = 0.25, so 440 * 2^0.25, about 523 Hz. The
    // octave is the last character, a single digit.
    return 440 * std::exp2(note.back() - '4' + (semitone - 9) / 12.0);
}

Voice musicBox(double hertz) {
    return struck(hertz, {{1, 1, 0.36}, {2, 0.22, 0.2}, {3, 0.07, 0.1}, {5.4, 0.06, 0.03}});
}

Voice marimba(double hertz) {
    return struck(hertz, {{1, 1, 0.13}, {4, 0.25, 0.03}, {9.2, 0.05, 0.01}});
}

Voice pluck(double hertz) {
    return struck(hertz, {{1, 1, 0.24}, {2, 0.45, 0.15}, {3, 0.22, 0.09}, {4, 0.1, 0.06}, {5, 0.05, 0.04}});
}

Voice bass(double hertz, double seconds) {
    return {seconds, [=](double t) {
                const double tone = sine(hertz * t) + 0.4 * sine(2 * hertz * t) + 0.12 * sine(3 * hertz * t);
                return tone * std::exp(-t / 0.5) * swell(t, 0.012, 0.08, seconds);
            }};
}

Voice flute(double hertz, double seconds) {
    return {seconds, [=](double t) {
                // This is a shift in cycles, not in hertz. At 5.2 swings a second it bends the
                // pitch by about 0.4 percent, and it only sets in after 0.15 seconds, so short
                // notes stay plain.
                const double vibrato = hertz * 0.00012 * smoothstep(0.15, 0.5, t) * sine(5.2 * t);
                const double cycles = hertz * t + vibrato;
                const double tone = sine(cycles) + 0.16 * sine(2 * cycles) + 0.06 * sine(3 * cycles);
                return tone * swell(t, 0.04, 0.09, seconds);
            }};
}

Voice pad(double hertz, double seconds) {
    return {seconds, [=](double t) {
                // The first two sines lie 0.4 percent apart and beat slowly against each other, at
                // 220 Hz a little under once a second.
                const double tone = sine(hertz * 0.998 * t) + 0.6 * sine(hertz * 1.002 * t) + 0.2 * sine(2 * hertz * t);
                return tone * swell(t, 0.35, 0.45, seconds);
            }};
}

Voice clink(double hertz, double seconds) {
    // The first fade is a fifth of the length, which cancels the factor of 5 in struck, so the
    // voice lasts exactly the given seconds.
    return struck(hertz, {{1, 1, seconds / 5}, {1.51, 0.45, seconds / 7}, {2.76, 0.25, seconds / 10}});
}

Voice bloop(double fromHertz, double toHertz, double seconds) {
    return {seconds, [=](double t) {
                return sine(t * (fromHertz + (toHertz - fromHertz) * t / seconds / 2)) * std::exp(-3.5 * t / seconds);
            }};
}

Signal hiss(double hertz, double focus, int seed) {
    const double tuning = 2 * std::sin(kPi * hertz / kSampleRate);
    // The filter's state lives in the returned function and its time argument is ignored. Each
    // call moves on by one sample, so calls must be made once per sample and in order.
    return [=, random = Random(seed), low = 0.0, band = 0.0, smooth = 0.0](double) mutable {
        // A state-variable filter: the low part is updated first, and the new value feeds the band
        // part. Dividing by focus sets the damping, so a higher focus rings longer and narrower.
        low += tuning * band;
        band += tuning * (random.around(1) - low - band / focus);
        smooth += 0.5 * (band - smooth);
        // The power of the band grows with tuning times focus, so this keeps the loudness about
        // even across settings.
        return smooth / std::sqrt(tuning * focus);
    };
}

Voice puff(double hertz, double focus, double attack, double seconds, int seed) {
    return {seconds, [=, noise = hiss(hertz, focus, seed)](double t) {
                return noise(t) * smoothstep(0, attack, t) * std::pow(1 - t / seconds, 2);
            }};
}

void playNotes(Track& track, double start, double step, std::string_view notes,
               const std::function<Voice(double, double)>& instrument, double gain) {
    // Splitting on white space makes any run of spaces count as one, so scores can be spaced out
    // by bars.
    std::istringstream text{std::string(notes)};
    const std::vector<std::string> words{std::istream_iterator<std::string>(text), {}};
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "." || words[i] == "-")
            continue;
        // In "G5 - E5" the first note is held for 2 steps and E5 starts on the third.
        size_t held = 1;
        while (i + held < words.size() && words[i + held] == "-")
            ++held;
        track.play(start + step * static_cast<double>(i), instrument(pitch(words[i]), step * static_cast<double>(held)),
                   gain);
    }
}

void playNotes(Track& track, double start, double step, std::string_view notes, Voice (*instrument)(double),
               double gain) {
    // Wraps an instrument that rings for a fixed time, so a "-" only takes up a step and does not
    // lengthen the note.
    playNotes(
        track, start, step, notes, [=](double hertz, double) { return instrument(hertz); }, gain);
}

} // namespace art::sound
