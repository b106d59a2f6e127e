/*
 * Keeps the pair number of every card by its place, and remembers up to two turned cards. Both
 * keepPair and turnBack clear those two, which lets the next turn begin.
 */
#include "Classes/minigames/MemoryRound.h"

#include "Classes/mycode/Random.h"

#include <algorithm>

// The picture numbers run from 1 to 8 or from 9 to 16.
MemoryRound::MemoryRound() : m_firstPicture(randomBelow(100) < 50 ? kPairCount + 1 : 1) {
    for (int place = 0; place < kCardCount; ++place)
        m_pairs[place] = place / 2;
}

void MemoryRound::shuffle() {
    constexpr int kSwaps = 30;
    for (int i = 0; i < kSwaps; ++i) {
        const int one = randomBelow(kCardCount);
        const int other = randomBelow(kCardCount);
        // Swapping keeps each pair number on exactly two cards, and a place swapped with itself
        // does no harm.
        std::swap(m_pairs[one], m_pairs[other]);
    }
}

MemoryRound::Turn MemoryRound::turn(int place) {
    if (m_second || m_first == place || pairAt(place) == kFound)
        return Turn::Refused;
    if (!m_first) {
        m_first = place;
        return Turn::First;
    }
    m_second = place;
    return pairAt(*m_first) == pairAt(place) ? Turn::Match : Turn::Mismatch;
}

void MemoryRound::keepPair() {
    if (m_first && m_second)
        m_pairs[*m_first] = m_pairs[*m_second] = kFound;
    turnBack();
    if (std::ranges::count(m_pairs, kFound) == kCardCount)
        m_over = true;
}

// From 60 points, sixty mismatches bring the score to 0 and the next one ends the game.
void MemoryRound::payForMismatch() {
    if (m_score > 0)
        --m_score;
    else
        m_over = true;
}

void MemoryRound::turnBack() {
    m_first.reset();
    m_second.reset();
}
