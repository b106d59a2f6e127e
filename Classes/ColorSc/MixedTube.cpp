/*
 * Books a finished dye into the player's progress: into a matching tube if there is one, else into
 * a new tube and the colour book. Empty tubes and the two running counts change in both cases.
 */
#include "Classes/ColorSc/MixedTube.h"

#include "Classes/ColorSc/ColorMixing.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/progress/Tubes.h"

namespace {

bool topUp(int color, int shade, int units) {
    const int count = tubeCount();
    for (int slot = 1; slot <= count; ++slot) {
        Tube tube = readTube(slot);
        // Both must match; another shade of the same colour gets its own tube.
        if (tube.colorIndex == color && tube.shade == shade) {
            tube.madeUnits += units;
            tube.usableUnits = tube.madeUnits;
            writeTube(slot, tube);
            return true;
        }
    }
    return false;
}

} // namespace

void storeMixedTube(int color, int shade, int units) {
    CGlobalData& progress = CGlobalData::getInstance();
    if (!topUp(color, shade, units)) {
        appendTube({.madeUnits = units, .usableUnits = units, .colorIndex = color, .shade = shade});
        // Selects the entry that the next call marks, so the two must stay together. Mix 23 is
        // entry 15.
        progress.setCreateSgTj(color - kBaseColorCount);
        progress.setSgNumTj(1);
    }
    progress.setKongSg(progress.getKongSg() - tubesFor(units));
    progress.setRwYanse(progress.getRwYanse() + 1);
    progress.setRwXiaosg(progress.getRwXiaosg() + tubesFor(units));
}

bool isInColorBook(int entry) {
    CGlobalData& progress = CGlobalData::getInstance();
    // Leaves this entry selected in the progress, so callers must not rely on an earlier
    // selection.
    progress.setCreateSgTj(entry);
    return progress.getSgNumTj() != 0;
}
