#pragma once

#include <array>
#include <optional>

/// The rules of one memory game. Cards are known by their places in the grid.
class MemoryRound final {
public:
    static constexpr int kPairCount = 8;
    static constexpr int kCardCount = 2 * kPairCount;
    static constexpr int kStartingScore = 60;
    /// What `pairAt` says of a card whose pair has been found.
    static constexpr int kFound = -1;

    enum class Turn { Refused, First, Match, Mismatch };

    /// Chooses one of the two sets of pictures, and lays the pairs side by side.
    MemoryRound();
    void shuffle();

    /// After a second card every turn is refused until `keepPair` or `turnBack`.
    Turn turn(int place);
    void keepPair();
    /// Costs a point; with none left it ends the game.
    void payForMismatch();
    void turnBack();

    int pairAt(int place) const { return m_pairs.at(place); }
    /// The number of the picture on a card that is still in play.
    int pictureAt(int place) const { return m_firstPicture + pairAt(place); }
    std::optional<int> firstCard() const { return m_first; }
    int score() const { return m_score; }
    bool isOver() const { return m_over; }

private:
    std::array<int, kCardCount> m_pairs{};
    int m_firstPicture;
    std::optional<int> m_first;
    std::optional<int> m_second;
    int m_score = kStartingScore;
    bool m_over = false;
};
