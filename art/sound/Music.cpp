// The salon's tune: a lilting waltz of 32 bars, for music box, flute, plucked chords and bass.
#include "art/core/Studio.h"
#include "art/sound/Instruments.h"

#include <array>

namespace art::sound {
namespace {

// A quaver lasts 0.24 seconds and a bar 1.44, so the 32 bars take 46.08 seconds.
constexpr double kBeatSeconds = 0.48;
constexpr double kBarSeconds = 3 * kBeatSeconds;
constexpr size_t kBarsInPhrase = 8;
constexpr const char* kFile = "bgm.mp3";

struct Chord {
    const char* root;
    std::array<const char*, 3> notes;
};

// The upper notes of every chord lie between D4 and C5, so the harmony changes without leaps.
constexpr Chord kC{"C3", {"E4", "G4", "C5"}};
constexpr Chord kDm{"D3", {"D4", "F4", "A4"}};
constexpr Chord kEm{"E3", {"E4", "G4", "B4"}};
constexpr Chord kF{"F2", {"F4", "A4", "C5"}};
constexpr Chord kG{"G2", {"D4", "G4", "B4"}};
constexpr Chord kG7{"G2", {"D4", "F4", "B4"}};
constexpr Chord kAm{"A2", {"E4", "A4", "C5"}};

// Each phrase needs 48 words of melody and 24 of answer for its 8 bars; a missing word would shift
// the rest against the chords. An empty answer plays nothing.
struct Phrase {
    std::array<Chord, kBarsInPhrase> chords;
    const char* melody; ///< Six quavers to a bar.
    const char* answer; ///< A quieter second voice, in crotchets.
    bool onFlute = false;
};

// The second half opens with a space because adjacent literals are joined directly, and "-" and
// "E5" would become one word.
constexpr const char* kQuestion = "E5 - G5 - C6 B5   A5 - - G5 E5 -   F5 - A5 - D6 C6   B5 - G5 - - -"
                                  " E5 - G5 - C6 D6   E6 - - D6 C6 -   A5 C6 A5 - F5 E5   D5 - - - . .";
constexpr const char* kReply = "E5 - G5 - C6 B5   A5 - - C6 E6 -   F6 - E6 D6 C6 A5   G5 - B5 - E6 -"
                               " D6 - - C6 A5 -   G5 - E5 G5 C6 -   D6 - F5 - B5 -   C6 - - - . .";
constexpr const char* kMiddle = "A5 - - - G5 F5   G5 - - - D5 -   E5 - G5 - B5 -   C6 - - B5 A5 -"
                                " F5 - - - E5 D5   E5 - - - A5 -   A5 - G5 - F5 E5   D5 - G5 - - -";
constexpr std::array kQuestionChords{kC, kAm, kDm, kG, kC, kAm, kF, kG};
constexpr std::array kReplyChords{kC, kAm, kF, kEm, kDm, kC, kG7, kC};

constexpr std::array kPhrases{
    Phrase{kQuestionChords, kQuestion, ""},
    Phrase{kReplyChords, kReply, ""},
    Phrase{{kF, kG, kEm, kAm, kDm, kAm, kF, kG},
           kMiddle,
           ". C6 F6  . B5 D6  . . G6  . . E6  . A5 D6  . C6 E6  . . C6  . B5 D6",
           true},
    Phrase{kReplyChords, kReply, "C5 - -  C5 - E5  A5 - F5  E5 - G5  F5 - -  E5 - -  F5 - D5  E5 - ."},
};

void accompany(Track& track, double start, const Chord& chord) {
    constexpr double kStrumSeconds = 0.014;
    track.play(start, bass(pitch(chord.root), kBeatSeconds * 2.4), 0.5);
    double strum = 0;
    for (const char* note : chord.notes) {
        // Halving the pitch puts the pad an octave below the plucked notes. It runs 0.35 seconds
        // into the next bar, so its fade overlaps the swell of the next chord.
        track.play(start, pad(pitch(note) / 2, kBarSeconds + 0.35), 0.035);
        // The notes of a chord start 14 ms apart, like a strum, on the second beat and again,
        // softer, on the third.
        track.play(start + kBeatSeconds + strum, pluck(pitch(note)), 0.13);
        track.play(start + 2 * kBeatSeconds + strum, pluck(pitch(note)), 0.1);
        strum += kStrumSeconds;
    }
    // Counted from 0, these quavers are beats two and three and the half beat after. The number
    // also serves as the seed, so the three brushes differ.
    for (const int quaver : {2, 4, 5})
        track.play(start + quaver * kBeatSeconds / 2, puff(6000, 1.5, 0.012, 0.07, quaver), 0.07);
}

std::string compose() {
    Track track(kBarSeconds * kBarsInPhrase * kPhrases.size(), true);
    double start = 0;
    for (const Phrase& phrase : kPhrases) {
        // Melody and answer are placed before the chords, because the chord loop below moves start
        // on to the next phrase.
        if (phrase.onFlute) {
            playNotes(track, start, kBeatSeconds / 2, phrase.melody, flute, 0.27);
            playNotes(track, start, kBeatSeconds, phrase.answer, musicBox, 0.17);
        } else {
            playNotes(track, start, kBeatSeconds / 2, phrase.melody, musicBox, 0.5);
            playNotes(track, start, kBeatSeconds, phrase.answer, flute, 0.11);
        }
        for (const Chord& chord : phrase.chords) {
            accompany(track, start, chord);
            start += kBarSeconds;
        }
    }
    track.reverberate(0.4);
    track.master(-10);
    return track.encode(kFile);
}

void addMusic(Studio& studio) {
    // Hands over the function itself, not a finished track.
    studio.file(kFile, compose);
}

const Assets kAssets(addMusic);

} // namespace
} // namespace art::sound
