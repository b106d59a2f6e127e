/*
 * Keeps the tubes and the colour book in the store, one key per value and slot. A caller first
 * picks a slot with setCreateSg, or an entry with setCreateSgTj, and the getters and setters
 * without a slot parameter then work on that choice. The selection is itself stored, so it
 * outlasts the call that made it.
 */
#include "Classes/progress/CGlobalData.h"

#include "Classes/mycode/Text.h"
#include "Classes/progress/StoredNumber.h"

#include <algorithm>

namespace {

constexpr StoredNumber kEmptyTubes{kEmptyTubeKey, 6};
constexpr StoredNumber kTubeSelector{"createSg"};
constexpr StoredNumber kBookSelector{"createSgTj"};

/// One number for each value of a selector, which completes the key.
struct SelectedNumber {
    const char* prefix;

    // StoredNumber merely views its key, so the joined text has to live until get() returns.
    // Splitting this into two statements would leave the view dangling. Selector 3 of kMadeUnits
    // reads "sgNum3".
    int get(int selector) const { return StoredNumber{prefix + toStr(selector)}.get(); }
    void set(int selector, int value) const { store().setInt(prefix + toStr(selector), value); }
};

constexpr SelectedNumber kMadeUnits{"sgNum"};
constexpr SelectedNumber kUsableUnits{"sgNumUser"};
constexpr SelectedNumber kTubeColor{"sgNumColor"};
constexpr SelectedNumber kTubeShade{"sgNumHb"};
constexpr SelectedNumber kBookEntry{"sgNumTj"};

} // namespace

int CGlobalData::getKongSg() const {
    return kEmptyTubes.get();
}

void CGlobalData::setKongSg(int count) {
    kEmptyTubes.set(count);
    // Comes after the write, so that a reaction to it reads the new count.
    notify(kEmptyTubeKey);
}

int CGlobalData::getCreateSg() const {
    // The limit applies on reading: setCreateSg stores a larger slot as it is, and the tube
    // methods then use the last slot.
    return std::min(kTubeSelector.get(), kMaxTubeSlots);
}

void CGlobalData::setCreateSg(int slot) {
    kTubeSelector.set(slot);
}

int CGlobalData::getSgNum() const {
    return kMadeUnits.get(getCreateSg());
}

void CGlobalData::setSgNum(int units) {
    kMadeUnits.set(getCreateSg(), units);
}

int CGlobalData::getSgNumUser() const {
    return kUsableUnits.get(getCreateSg());
}

void CGlobalData::setSgNumUser(int units) {
    kUsableUnits.set(getCreateSg(), units);
}

int CGlobalData::getSgNumColor() const {
    return kTubeColor.get(getCreateSg());
}

void CGlobalData::setSgNumColor(int colorIndex) {
    kTubeColor.set(getCreateSg(), colorIndex);
}

int CGlobalData::getSgNumHb() const {
    return kTubeShade.get(getCreateSg());
}

void CGlobalData::setSgNumHb(int shade) {
    kTubeShade.set(getCreateSg(), shade);
}

int CGlobalData::getCreateSgTj() const {
    return kBookSelector.get();
}

void CGlobalData::setCreateSgTj(int entry) {
    kBookSelector.set(entry);
}

int CGlobalData::getSgNumTj() const {
    return kBookEntry.get(getCreateSgTj());
}

void CGlobalData::setSgNumTj(int made) {
    kBookEntry.set(getCreateSgTj(), made);
}
