#include "Classes/progress/CGlobalData.h"

#include "Classes/mycode/Text.h"
#include "Classes/progress/StoredNumber.h"

#include <algorithm>

namespace {

constexpr StoredNumber kEmptyTubes{kEmptyTubeKey, 6};
constexpr StoredNumber kTubeSelector{"createSg"};
constexpr StoredNumber kBookSelector{"createSgTj"};

// The selector's value completes each of these keys.
constexpr const char* kMadeUnitsPrefix = "sgNum";
constexpr const char* kUsableUnitsPrefix = "sgNumUser";
constexpr const char* kColorPrefix = "sgNumColor";
constexpr const char* kShadePrefix = "sgNumHb";
constexpr const char* kBookEntryPrefix = "sgNumTj";

/// Screens walk through all slots, so a damaged count must not keep them busy for ever.
constexpr int kMostTubeSlots = 9999;

} // namespace

int CGlobalData::getKongSg() const {
    return kEmptyTubes.get();
}

void CGlobalData::setKongSg(int count) {
    kEmptyTubes.set(count);
    notify(kEmptyTubeKey);
}

int CGlobalData::getCreateSg() const {
    return std::min(kTubeSelector.get(), kMostTubeSlots);
}

void CGlobalData::setCreateSg(int slot) {
    kTubeSelector.set(slot);
}

int CGlobalData::getSgNum() const {
    return StoredNumber{kMadeUnitsPrefix + toStr(getCreateSg())}.get();
}

void CGlobalData::setSgNum(int units) {
    store().setInt(kMadeUnitsPrefix + toStr(getCreateSg()), units);
}

int CGlobalData::getSgNumUser() const {
    return StoredNumber{kUsableUnitsPrefix + toStr(getCreateSg())}.get();
}

void CGlobalData::setSgNumUser(int units) {
    store().setInt(kUsableUnitsPrefix + toStr(getCreateSg()), units);
}

int CGlobalData::getSgNumColor() const {
    return StoredNumber{kColorPrefix + toStr(getCreateSg())}.get();
}

void CGlobalData::setSgNumColor(int colorIndex) {
    store().setInt(kColorPrefix + toStr(getCreateSg()), colorIndex);
}

int CGlobalData::getSgNumHb() const {
    return StoredNumber{kShadePrefix + toStr(getCreateSg())}.get();
}

void CGlobalData::setSgNumHb(int shade) {
    store().setInt(kShadePrefix + toStr(getCreateSg()), shade);
}

int CGlobalData::getCreateSgTj() const {
    return kBookSelector.get();
}

void CGlobalData::setCreateSgTj(int entry) {
    kBookSelector.set(entry);
}

int CGlobalData::getSgNumTj() const {
    return StoredNumber{kBookEntryPrefix + toStr(getCreateSgTj())}.get();
}

void CGlobalData::setSgNumTj(int made) {
    store().setInt(kBookEntryPrefix + toStr(getCreateSgTj()), made);
}
