/*
 * Records what the player has opened, as one stored flag per tool, clip, colour and accessory.
 * Accessories are stored by number, so the methods that take a list index translate it through
 * getShiPinNumByToolIndex first. The unlock buffers at the end are different: they change members
 * in memory and write nothing to the store.
 */
#include "Classes/progress/CGlobalData.h"

#include "Classes/mycode/Text.h"

#include <algorithm>

namespace {

constexpr int kFirstLockedTool = 5;
constexpr int kAccessoryBoxTool = 10;
constexpr int kLastLockedColor = 8;
constexpr int kAwardAccessoryCount = 6;

std::string toolKey(int kind) {
    return format("toolUnlockInfo_%d", kind);
}

std::string clipKey(int clip) {
    return format("bianziUnlockInfo_%d", clip);
}

std::string colorKey(int color) {
    return format("colorUnlockInfo_%d", color);
}

std::string accessoryKey(int number) {
    return format("shipinUnlockNum_%d", number);
}

void copyList(std::span<const int> from, std::span<int> to) {
    // The shorter side sets the count: three values copied into five places leave the last two as
    // they were.
    std::ranges::copy(from.first(std::min(from.size(), to.size())), to.begin());
}

} // namespace

bool CGlobalData::isToolUnlocked(int kind) const {
    // Kinds below 5 and kind 10 are open without a stored flag.
    return kind < kFirstLockedTool || kind == kAccessoryBoxTool || store().getBool(toolKey(kind));
}

void CGlobalData::setUnlockedTool(int kind) {
    store().setBool(toolKey(kind), true);
}

bool CGlobalData::isBianziUnlocked(int clip) const {
    return store().getBool(clipKey(clip));
}

void CGlobalData::setUnlockedBianzi(int clip) {
    store().setBool(clipKey(clip), true);
}

bool CGlobalData::isColorUnlocked(int color) const {
    // The second argument answers while nothing is stored: colours up to 8 start locked, 9 and
    // above start open.
    return store().getBool(colorKey(color), color > kLastLockedColor);
}

void CGlobalData::setUnlockedColor(int color) {
    store().setBool(colorKey(color), true);
}

bool CGlobalData::isShiPinUnlocked(int listIndex) const {
    return isShiPinUnlockedByNameIndex(getShiPinNumByToolIndex(listIndex));
}

bool CGlobalData::isShiPinUnlockedByNameIndex(int number) const {
    return store().getBool(accessoryKey(number));
}

void CGlobalData::setUnlockedShiPin(int listIndex) {
    // List index 5 stands for number 11, so the flag goes under "shipinUnlockNum_11".
    const int number = getShiPinNumByToolIndex(listIndex);
    // A failed lookup gives -1, which would otherwise be stored as a flag of its own.
    if (number < 0) {
        logError("error");
        return;
    }
    setUnlockedShiPinNameNum(number);
}

void CGlobalData::setUnlockedShiPinNameNum(int number) {
    store().setBool(accessoryKey(number), true);
}

std::vector<int> CGlobalData::getAwardShiPinUnlockIndexVec() const {
    std::vector<int> won;
    // The award accessories are the six list indices right after the normal ones.
    for (int listIndex = m_normalShiPinNum + 1; listIndex <= m_normalShiPinNum + kAwardAccessoryCount; ++listIndex)
        if (isShiPinUnlocked(listIndex))
            won.push_back(listIndex);
    return won;
}

void CGlobalData::setAllShipinCanUseOnce(bool usable) {
    // Changes the marks already present and adds none, so an empty collection stays empty.
    for (auto& mark : m_shipinCanUseOnce)
        mark.second = usable;
}

void CGlobalData::setFaceUnlockBuffer(std::span<const int> list) {
    copyList(list, m_faceUnlocks);
}

void CGlobalData::setHairUnlockBuffer(std::span<const int> list) {
    copyList(list, m_hairUnlocks);
}

void CGlobalData::setClothingUnlockBuffer(std::span<const int> list) {
    copyList(list, m_clothingUnlocks);
}

void CGlobalData::setShoesUnlockBuffer(std::span<const int> list) {
    copyList(list, m_shoesUnlocks);
}

void CGlobalData::setTattooUnlockBuffer(std::span<const int> list) {
    copyList(list, m_tattooUnlocks);
}
