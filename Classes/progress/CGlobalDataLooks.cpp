/*
 * Draws a customer's look and, on request, the look to be reached, and turns either into picture
 * names. generateRoleAttribute settles the customer's length and type first, because
 * generateTargetCut measures the target against them. The accessory is drawn last, from what the
 * level or an unlock has opened.
 */
#include "Classes/progress/CGlobalData.h"

#include "Classes/mycode/Random.h"
#include "Classes/progress/HairFiles.h"

#include <algorithm>

namespace {

constexpr int kLongHair = 4;
constexpr int kGrowthLevel = 2;    ///< from here on a target may be longer than the customer's hair
constexpr int kFirstTypeLevel = 3; ///< each level after it adds a hair type to the targets
constexpr int kShortHairLevel = 5; ///< from here on a customer may come with the shortest hair
constexpr int kHairTypeCount = 4;
constexpr int kThinnedPercent = 50;
constexpr int kAccessoriesPerLevel = 2;

int drawBetween(int lowest, int highest) {
    // Both ends can come up, hence the 1: drawBetween(2, 4) asks for randomBelow(3).
    return lowest + randomBelow(highest - lowest + 1);
}

/// Before the growth tool, the target must be reachable with the scissors alone.
int drawTargetLength(int level, int layer, int customerLength) {
    if (level >= kGrowthLevel)
        return drawBetween(2, kLongHair);
    const int shortest = layer == kHairLayerBelow ? 2 : kMinHairLength;
    // A customer of length 4 gives 2 to 3 for the lowest layer and 1 to 3 elsewhere. The test for
    // 2 or less keeps the range from turning empty, as drawBetween(2, 1) would.
    return customerLength <= 2 ? shortest : drawBetween(shortest, customerLength - 1);
}

std::vector<std::string> hairFiles(const RoleAttribute& look) {
    std::vector<std::string> files;
    // An invalid look stops the loop before its first turn, so the result is either empty or six
    // names in piece order.
    for (std::size_t piece = 0; look.m_isValid && piece < kHairPieceCount; ++piece) {
        files.push_back(CGlobalData::getHairFileName(kHairPieceLayers[piece], look.m_hairLength[piece],
                                                     look.m_isShao[piece], look.m_hairType[piece], false));
    }
    return files;
}

} // namespace

void CGlobalData::generateRoleAttribute(bool makeTarget, int hairLength, int hairType) {
    const int shortest = getLevel() < kShortHairLevel ? 2 : kMinHairLength;
    m_curUserHairLen = hairLength < 0 ? drawBetween(shortest, kLongHair) : hairLength;
    // The tutorial overrides even a length that the caller asked for.
    if (getYinDao() == kTutorialRunning)
        m_curUserHairLen = kMinHairLength;
    m_curUserHairType = hairType < 0 ? kHairTypeNatural : hairType;

    m_curRoleAttribute.m_hairLength.fill(m_curUserHairLen);
    m_curRoleAttribute.m_isShao.fill(false);
    m_curRoleAttribute.m_hairType.fill(m_curUserHairType);
    m_curRoleAttribute.m_isValid = true;

    if (makeTarget) {
        generateTargetCut();
        generateTargetAccessory();
        m_targetRoleAttribute.m_isValid = true;
    }
}

void CGlobalData::generateTargetCut() {
    const int level = getLevel();
    RoleAttribute& target = m_targetRoleAttribute;
    for (std::size_t piece = 0; piece < kHairPieceCount; ++piece)
        target.m_hairLength[piece] = drawTargetLength(level, kHairPieceLayers[piece], m_curUserHairLen);
    for (bool& thinned : target.m_isShao)
        thinned = level >= thinningLevel() && drawBetween(0, 99) < kThinnedPercent;
    // Level 3 gives 1, which leaves just the natural type; level 4 gives 2 and level 6 reaches all
    // 4. Below level 3 the count is not used.
    const int typeCount = std::min(level - kFirstTypeLevel + 1, kHairTypeCount);
    // Steps of 2 keep the types odd: draws of 0 to 3 give 1, 3, 5 and 7.
    for (int& type : target.m_hairType)
        type = level >= kFirstTypeLevel ? kHairTypeNatural + 2 * drawBetween(0, typeCount - 1) : m_curUserHairType;
}

void CGlobalData::generateTargetAccessory() {
    const int openByLevel = std::min(kAccessoriesPerLevel * getLevel(), m_normalShiPinNum);
    std::vector<int> candidates;
    // m_targetShipinNum still holds the previous target here, and skipping it avoids the same
    // accessory twice in a row. At level 3, indices 1 to 6 are open by level.
    for (int listIndex = 1; listIndex <= m_maxShiPinNum; ++listIndex)
        if (listIndex != m_targetShipinNum && (listIndex <= openByLevel || isShiPinUnlocked(listIndex)))
            candidates.push_back(listIndex);
    // Without a candidate the previous accessory stays the target.
    if (!candidates.empty())
        m_targetShipinNum = candidates[randomBetween(0, static_cast<int>(candidates.size()) - 1)];
}

std::string CGlobalData::getHairFileName(int layer, int length, bool thinned, int type, bool topVariantB) {
    return hairFile({layer, length, thinned, type}, kLooseHairFolder, topVariantB);
}

std::vector<std::string> CGlobalData::getCurRoleHairFileVec() const {
    return hairFiles(m_curRoleAttribute);
}

std::vector<std::string> CGlobalData::getTargetRoleHairFileVec() const {
    return hairFiles(m_targetRoleAttribute);
}
