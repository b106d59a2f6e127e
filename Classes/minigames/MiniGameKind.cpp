/*
 * Maps each kind of mini game to its pictures, its award and its stored best score. The number of
 * the kind serves both as the index into the catalogue and as part of the storage key.
 */
#include "Classes/minigames/MiniGameKind.h"

#include "Classes/mycode/Text.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/progress/StoredNumber.h"

#include <array>

namespace {

struct Entry {
    const char* cardTitle;
    const char* cardPicture;
    const char* title;
    const char* tipText;
    const char* tipPicture;
};

// The rows must stay in the order of MiniGameKind, because they are found by its number.
constexpr std::array<Entry, kOfferedMiniGames> kCatalogue{{
    {"x_t_12.png", "x_pic_4.png", "x_t_16.png", "x_t_18.png", "x_pic_6.png"},
    {"x_t_14.png", "x_pic_5.png", "x_t_22.png", "x_t_24.png", "x_pic_7.png"},
    {"x_t_31.png", "x_pic_11.png", "x_t_33.png", "x_t_34.png", "x_pic_13.png"},
    {"x_t_32.png", "x_pic_12.png", "x_t_35.png", "x_t_36.png", "x_pic_14.png"},
}};

} // namespace

MiniGamePictures picturesOf(MiniGameKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    // SlidingPuzzle is 4 and BallRings 5, past the four rows, so they get empty names.
    if (index >= kCatalogue.size())
        return {};
    const Entry& entry = kCatalogue[index];
    const std::string common = "minigame/common/";
    return {inPlayersLanguage(entry.cardTitle), common + entry.cardPicture, inPlayersLanguage(entry.title),
            inPlayersLanguage(entry.tipText), common + entry.tipPicture};
}

std::string inPlayersLanguage(const char* picture) {
    return format("minigame/%s/%s", CGlobalData::getInstance().m_isChinese ? "chinese" : "english", picture);
}

int awardFor(MiniGameKind kind, int score) {
    // A score of 7 is worth 7 coins in Bird and 14 in the other games.
    return kind == MiniGameKind::Bird ? score : 2 * score;
}

int keepBestScore(MiniGameKind kind, int score) {
    // Sorting, for example, uses littlegame_2_best. Renumbering the kinds would hand one game's
    // best score to another.
    const std::string key = format("littlegame_%d_best", static_cast<int>(kind));
    const StoredNumber best{key};
    if (best.get() < score)
        best.set(score);
    return best.get();
}
