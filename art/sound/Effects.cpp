// The sound effects. Those with a tune are in C major, like the music that they sound over.
#include "art/core/Random.h"
#include "art/core/Studio.h"
#include "art/sound/Instruments.h"

namespace art::sound {
namespace {

// Shared by addLoop, which sizes the track, and by drone, whose tail must run past exactly this
// point to meet the start.
constexpr double kLoopSeconds = 3;

/// Fills a looping track with a steady sound, whose end fades into its start at constant power.
void drone(Track& track, const Signal& signal, double gain) {
    static constexpr double kOverlap = 0.5;
    const Signal faded = [=](double t) {
        // The gain rises during the first half second and falls from 3 to 3.5 seconds, the part
        // that overlaps the start. A quarter second into the overlap both gains are sin(45°),
        // about 0.707, whose squares add up to 1. Equal power suits noise, because the two
        // stretches are unrelated and their powers add.
        return signal(t) * std::sin(kPi / 2 * std::min({1.0, t / kOverlap, (kLoopSeconds + kOverlap - t) / kOverlap}));
    };
    track.play(0, {kLoopSeconds + kOverlap, faded}, gain);
}

void bubbles(Track& track, double seconds, int count, double lowest, double highest, double gain) {
    // The count is also the seed, so a given call makes the same bubbles every time. Changing the
    // count or the order of the draws below changes them all.
    Random random(count);
    for (int i = 0; i < count; ++i) {
        // Each bubble falls at a random point in its own slot, which avoids long gaps and clumps.
        // With 46 in 3 seconds a slot is about 65 ms.
        const double start = seconds * (i + random.between(0, 1)) / count;
        const double hertz = random.between(lowest, highest);
        const double length = random.between(0.03, 0.08);
        track.play(start, bloop(hertz, hertz * 1.9, length), gain * random.between(0.3, 1));
    }
}

void lather(Track& track) {
    const Signal fizz = hiss(2600, 0.9, 1);
    // The fizz swells between 0.3 and 1 three times a second. That makes 9 whole cycles in the
    // 3-second loop, so the swell is in step where the end overlaps the start; a rate that gave a
    // broken cycle would not be.
    drone(
        track, [=](double t) { return fizz(t) * (0.65 + 0.35 * std::sin(2 * kPi * 3 * t)); }, 0.3);
    bubbles(track, kLoopSeconds, 46, 420, 1300, 0.8);
}

void shower(Track& track) {
    // The layers have different seeds so that they are independent noise and not filtered copies
    // of one another.
    drone(track, hiss(3600, 0.8, 2), 0.7);
    drone(track, hiss(1100, 0.8, 3), 0.45);
    bubbles(track, kLoopSeconds, 150, 900, 2600, 0.32);
}

void dryer(Track& track) {
    drone(track, hiss(650, 0.8, 4), 1);
    drone(track, hiss(2100, 1.2, 5), 0.4);
    // The high focus narrows these two layers to a band around a note, which gives the rush of air
    // a hum and a whine.
    drone(track, hiss(pitch("G3"), 40, 6), 0.45);
    drone(track, hiss(pitch("G5"), 60, 7), 0.12);
}

// Four snips, a quarter second apart. In each, a swish swells for 60 ms, then at 85 ms a clink and
// a short click sound together as the blades meet. The clink alternates between 2900 and 3040 Hz.
void snips(Track& track) {
    for (int i = 0; i < 4; ++i) {
        const double start = i * 0.25;
        track.play(start, puff(4200, 2.2, 0.06, 0.13, i), 1.6);
        track.play(start + 0.085, clink(2900 + 140 * (i % 2), 0.07), 0.5);
        track.play(start + 0.085, puff(1500, 1.5, 0.001, 0.025, i), 1);
    }
}

void spray(Track& track) {
    for (int i = 0; i < 2; ++i)
        track.play(i * 0.36, puff(5200, 1.1, 0.025, 0.34, i));
    playNotes(track, 0.45, 0.08, "G5 C6 E6 G6", marimba, 0.3);
}

// Two clicks 85 ms apart, the second lower than the first, each made of a burst of noise and a
// falling tone.
void shutter(Track& track) {
    track.play(0, puff(2600, 1.5, 0.001, 0.04, 1));
    track.play(0, bloop(420, 220, 0.04), 0.5);
    track.play(0.085, puff(1700, 1.5, 0.001, 0.07, 2));
    track.play(0.085, bloop(300, 160, 0.05), 0.5);
    playNotes(track, 0.16, 0.06, "G6 C7", marimba, 0.15);
}

void pouring(Track& track) {
    track.play(0, puff(1300, 1.2, 0.15, 1.1, 3), 0.35);
    for (int i = 0; i < 11; ++i) {
        // The pitch climbs in a zigzag, 290, 369, 358, 437 and so on up to 630 Hz, so the gurgle
        // rises as in a filling vessel without sounding like a scale.
        const double hertz = 290 + 34 * i + 45 * (i % 2);
        track.play(i * 0.085, bloop(hertz, hertz * 1.8, 0.1));
    }
}

void coinShower(Track& track) {
    Random random(5);
    for (int i = 0; i < 9; ++i)
        track.play(i * 0.055, clink(random.between(2000, 3300), 0.25), 0.45);
    playNotes(track, 0.05, 0.1, "G5 C6 E6", musicBox, 0.7);
}

void fanfare(Track& track) {
    // All these lines start at 0 and share one step, so their words must stay aligned by position.
    // The last melody note is word 8 in each, at 0.88 seconds. The flute needs "-" to hold a note;
    // the others ring for a fixed time, so a rest does as well.
    playNotes(track, 0, 0.11, "G4 C5 E5 G5 - E5 G5 - C6 - - - - -", flute, 0.6);
    playNotes(track, 0, 0.11, "G5 C6 E6 G6 . E6 G6 . C7", musicBox, 0.35);
    for (const char* notes : {". . . C4 . . B3 . C4", ". . . E4 . . D4 . E4", ". . . G4 . . G4 . G4"})
        playNotes(track, 0, 0.11, notes, pluck, 0.35);
    // Applause: 70 short bursts between 0.7 and 2 seconds. Later ones are quieter, with the gain
    // falling from 0.77 to about 0.055.
    Random random(7);
    for (int clap = 0; clap < 70; ++clap) {
        const double when = random.between(0, 1.3);
        track.play(0.7 + when, puff(random.between(1000, 2200), 2, 0.001, 0.035, clap), 0.55 * (1.4 - when));
    }
}

/// A slide of the voice, as in a wordless "hm?" or "ooh!".
Voice hum(double fromHertz, double toHertz, double seconds) {
    return {seconds, [=](double t) {
                // The phase is the frequency summed over time, hence the division by 2. From C5 to
                // C6 in 0.3 seconds it covers the average, 785 Hz, for about 235 cycles. Without
                // the halving the slide would overshoot its target.
                const double angle = 2 * kPi * t * (fromHertz + (toHertz - fromHertz) * t / seconds / 2);
                // The half sine starts and ends at zero, so the voice has no click at either end.
                return (std::sin(angle) + 0.25 * std::sin(2 * angle)) * std::sin(kPi * t / seconds);
            }};
}

void greeting(Track& track) {
    // The second slide starts at 0.17, which is also the step of the marimba, so each slide has
    // its own note.
    track.play(0, hum(pitch("G5"), pitch("A5"), 0.16), 0.6);
    track.play(0.17, hum(pitch("E5"), pitch("G5"), 0.26), 0.6);
    playNotes(track, 0, 0.17, "G5 E5", marimba, 0.5);
}

void delight(Track& track) {
    track.play(0, hum(pitch("C5"), pitch("C6"), 0.3), 0.7);
    playNotes(track, 0.24, 0.07, "C6 E6 G6 C7", musicBox, 0.45);
}

using Score = std::function<void(Track&)>;

// The returned score keeps only the pointer to the notes, so the text must outlive it, as string
// literals do.
Score tune(double step, const char* notes, Voice (*instrument)(double)) {
    return [=](Track& track) { playNotes(track, 0, step, notes, instrument); };
}

Score single(const Voice& voice) {
    return [=](Track& track) { track.play(0, voice); };
}

void addSounds(Studio& studio) {
    const auto add = [&](const std::string& name, double seconds, double peakDecibels, const Score& score) {
        // The inner function holds its own copies of the name, level and score, so it stays valid
        // after addSounds has returned.
        studio.file(name, [=] {
            Track track(seconds, false);
            score(track);
            // Reverberation changes the peak, so it has to come before master sets the level.
            track.reverberate(0.22);
            track.master(peakDecibels);
            return track.encode(name);
        });
    };
    const auto addLoop = [&](const std::string& name, double peakDecibels, const Score& score) {
        studio.file(name, [=] {
            Track track(kLoopSeconds, true);
            score(track);
            track.master(peakDecibels);
            return track.encode(name);
        });
    };

    addLoop("music/paomo.wav", -9, lather);
    addLoop("music/shower.wav", -11, shower);
    addLoop("music/chuifeng.wav", -11, dryer);
    add("music/jianzi.wav", 1.05, -7, snips);
    add("music/penwu.wav", 1.1, -9, spray);
    add("music/xguang.wav", 0.55, -7, shutter);
    add("music/daoru.mp3", 1.2, -8, pouring);
    add("music/sound_gird1.wav", 0.7, -10, greeting);
    add("music/sound_gird2.wav", 1.3, -8, delight);

    add("music/sub_button.wav", 0.16, -9, single(bloop(480, 1150, 0.09)));
    add("music/process_ok.wav", 0.9, -8, tune(0.1, "E5 G5 C6", musicBox));
    add("music/error.mp3", 0.55, -9, tune(0.15, "E4 C4", marimba));
    add("music/dagou.mp3", 0.6, -8, tune(0.08, "G5 C6", marimba));
    add("music/budagou.wav", 0.45, -10, single(hum(pitch("G4"), pitch("D4"), 0.32)));
    add("music/addCoin.wav", 0.16, -15, single(clink(pitch("E7"), 0.14)));
    add("music/star.wav", 0.9, -7, tune(0.035, "C6 G6 E7", musicBox));
    add("music/sjhz.mp3", 1.4, -7, tune(0.06, "C5 E5 G5 C6 E6 G6 C7", musicBox));
    add("music/sghunhe.wav", 1.3, -8, tune(0.05, "G5 C6 A5 D6 C6 E6 D6 G6 . C7", pluck));
    add("music/jsjl.mp3", 1.2, -7, coinShower);
    add("music/cheer.wav", 2.3, -5, fanfare);

    add("music/counter.wav", 0.18, -11, single(clink(pitch("C6"), 0.07)));
    add("music/tileDrop.wav", 0.35, -8, single(bloop(440, 90, 0.26)));
    // With a single note the step has no effect: the note starts at 0, and the marimba ignores its
    // length.
    add("minigame/music/Common_countdown.wav", 0.45, -8, tune(0, "G5", marimba));
    // At 12 ms a step the four notes blur into one strummed chord.
    add("minigame/music/Common_countdown_go.wav", 0.9, -7, tune(0.012, "C5 G5 C6 E6", musicBox));
}

// Passes addSounds to Assets, the only use of it here.
const Assets kAssets(addSounds);

} // namespace
} // namespace art::sound
