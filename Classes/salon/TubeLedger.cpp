/*
 * Keeps count of tubes in use: an entry that wears a tube takes one usable unit, and gives it back
 * when it changes or drops the tube. Only commit() copies the usable numbers to setSgNum(). A
 * piece can be set aside, which refunds its tube, and later put back with the same one.
 */
#include "Classes/salon/TubeLedger.h"

#include "Classes/progress/CGlobalData.h"
#include "Classes/progress/Tubes.h"

#include <utility>

namespace {

void addUsableUnits(int tube, int units) {
    auto& progress = CGlobalData::getInstance();
    const ScopedTubeSelector selector(tube);
    progress.setSgNumUser(progress.getSgNumUser() + units);
}

} // namespace

void TubeLedger::wear(std::size_t entry, int tube) {
    const int previous = std::exchange(m_tubeSlots.at(entry), tube);
    // Wearing the same tube again costs nothing.
    if (previous == tube)
        return;
    if (previous != kNoTube)
        refund(previous);
    if (tube != kNoTube)
        charge(tube);
}

void TubeLedger::setAside(std::size_t piece) {
    if (m_tubeSlots.at(piece) == kNoTube)
        return;
    // Recorded first, because wear() empties the slot.
    m_updoTubeRecords.at(piece) = m_tubeSlots[piece];
    wear(piece, kNoTube);
}

void TubeLedger::putBack(std::size_t piece) {
    if (const int tube = std::exchange(m_updoTubeRecords.at(piece), kNoTube); tube != kNoTube)
        wear(piece, tube);
}

void TubeLedger::giveAllBack() {
    for (std::size_t entry = 0; entry < m_tubeSlots.size(); ++entry)
        wear(entry, kNoTube);
    m_updoTubeRecords = {};
}

void TubeLedger::commit() const {
    auto& progress = CGlobalData::getInstance();
    // Entries that share a tube just write the same value again.
    for (const int tube : m_tubeSlots) {
        if (tube == kNoTube)
            continue;
        const ScopedTubeSelector selector(tube);
        progress.setSgNum(progress.getSgNumUser());
    }
}

void TubeLedger::charge(int tube) {
    // With one unit left, two entries use that unit and one overdrawn. The first refund then
    // clears the overdrawn one, and only the second returns the unit.
    if (readTube(tube).usableUnits > 0)
        addUsableUnits(tube, -1);
    else
        ++m_overdrawn[tube];
}

void TubeLedger::refund(int tube) {
    if (int& overdrawn = m_overdrawn[tube]; overdrawn > 0)
        --overdrawn;
    else
        addUsableUnits(tube, 1);
}
