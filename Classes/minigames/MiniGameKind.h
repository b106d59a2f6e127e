#pragma once

#include <string>

/// The number is the tag of the game and of its card, and is part of the key of its best score.
enum class MiniGameKind { OddPicture, Memory, Sorting, Bird, SlidingPuzzle, BallRings };

/// The selection offers the first four.
inline constexpr int kOfferedMiniGames = 4;

struct MiniGamePictures {
    std::string cardTitle;
    std::string cardPicture;
    std::string title;
    std::string tipText;
    std::string tipPicture;
};

/// In the player's language. The names are empty for a game that the selection does not offer.
MiniGamePictures picturesOf(MiniGameKind kind);

/// The path of a mini-game picture that has words on it.
std::string inPlayersLanguage(const char* picture);

/// The coins that a score is worth.
int awardFor(MiniGameKind kind, int score);

/// Stores the score if it beats the best one, and returns the best.
int keepBestScore(MiniGameKind kind, int score);
