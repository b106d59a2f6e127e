/*
 * Reads and writes whole tubes by slot on top of the selector of CGlobalData. That selector
 * doubles as the number of tubes, so access to a slot has to put it back afterwards, which
 * ScopedTubeSelector does.
 */
#include "Classes/progress/Tubes.h"

#include "Classes/progress/CGlobalData.h"

#include <algorithm>

ScopedTubeSelector::ScopedTubeSelector(int slot) : m_previous(CGlobalData::getInstance().getCreateSg()) {
    CGlobalData::getInstance().setCreateSg(slot);
}

ScopedTubeSelector::~ScopedTubeSelector() {
    CGlobalData::getInstance().setCreateSg(m_previous);
}

int tubeCount() {
    return std::max(CGlobalData::getInstance().getCreateSg(), 0);
}

Tube readTube(int slot) {
    CGlobalData& progress = CGlobalData::getInstance();
    const ScopedTubeSelector selector(slot);
    Tube tube{progress.getSgNum(), progress.getSgNumUser(), progress.getSgNumColor(), progress.getSgNumHb()};
    if (tube.colorIndex < 0 || tube.colorIndex >= std::ssize(progress.getAllHairColors()))
        tube.colorIndex = 0;
    return tube;
}

void writeTube(int slot, const Tube& tube) {
    CGlobalData& progress = CGlobalData::getInstance();
    // Needs a name: an unnamed object would restore the selector before the setters run.
    const ScopedTubeSelector selector(slot);
    progress.setSgNum(tube.madeUnits);
    progress.setSgNumUser(tube.usableUnits);
    progress.setSgNumColor(tube.colorIndex);
    progress.setSgNumHb(tube.shade);
}

int appendTube(const Tube& tube) {
    // When all slots are taken, the new tube overwrites the last one.
    const int slot = std::min(tubeCount() + 1, CGlobalData::kMaxTubeSlots);
    writeTube(slot, tube);
    CGlobalData::getInstance().setCreateSg(slot);
    return slot;
}

int tidyTubes() {
    const int count = tubeCount();
    int kept = 0;
    for (int slot = 1; slot <= count; ++slot) {
        Tube tube = readTube(slot);
        if (tube.madeUnits > 0) {
            tube.usableUnits = tube.madeUnits;
            // kept never passes slot, so no unread tube is overwritten. Made units of 2, 0, 3 end
            // up as 2, 3 with a count of 2.
            writeTube(++kept, tube);
        }
    }
    CGlobalData::getInstance().setCreateSg(kept);
    return kept;
}
