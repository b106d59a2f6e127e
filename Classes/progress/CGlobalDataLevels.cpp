/*
 * Turns the running total of experience into levels and tells what a level costs and brings. The
 * total is cached in m_expValue and written through setExpValue, which does not touch the level.
 * The level is stored on its own, so autoLevelUp has to be called after experience is added.
 */
#include "Classes/progress/CGlobalData.h"

#include "Classes/mycode/Sound.h"
#include "Classes/mycode/Text.h"
#include "Classes/progress/StoredNumber.h"

#include <algorithm>
#include <array>

namespace {

constexpr StoredNumber kLevel{kLevelKey, 1};
constexpr StoredNumber kCountedLevel{"levelUmeng", 1};
// The default of -1 tells a store without experience from one with a total of 0.
constexpr StoredNumber kExperience{"m_expValue", -1};

constexpr int kFirstLevelExperience = 100;
constexpr int kExperienceGrowth = 150;
constexpr int kCoinsPerLevel = 300;
constexpr int kOlderAccessoryCount = 9;

/// The tool that each of the levels 1 to 6 shows as new. The levels after them bring a dye each.
constexpr std::array kToolOfLevel{6, 6, 5, 7, 8, 9};
constexpr int kLastLevelWithDye = 14;

} // namespace

/// A store without experience is new, or older than experience and than the accessories' present keys.
void CGlobalData::loadExperience() {
    m_expValue = kExperience.get();
    if (m_expValue >= 0)
        return;
    // Starts the player at the beginning of the stored level: level 1 gets 0, and level 5 gets 150
    // * 4 * 3 + 100 = 1900. Once this is written, the next start returns above.
    setExpValue(getNeedExpLevelUp(getLevel() - 1));
    for (int number = 1; number <= kOlderAccessoryCount; ++number)
        if (store().getBool(format("shipinUnlockInfo_%d", number)))
            setUnlockedShiPinNameNum(number);
}

int CGlobalData::getLevel() const {
    return std::clamp(kLevel.get(), 1, kMaxLevel);
}

void CGlobalData::setLevel(int level) {
    kLevel.set(level);
    notify(kLevelKey);
}

void CGlobalData::setExpValue(int experience) {
    m_expValue = std::min(experience, StoredNumber::kLimit);
    kExperience.set(m_expValue);
}

int CGlobalData::getLevelUmeng() const {
    return kCountedLevel.get();
}

void CGlobalData::setLevelUmeng(int level) {
    kCountedLevel.set(level);
}

int CGlobalData::getNeedExpLevelUp(int level) {
    if (level < 1)
        return 0;
    level = std::min(level, kMaxLevel);
    // Levels 1, 2 and 3 are left at 100, 400 and 1000. The cap above comes before the product:
    // kMaxLevel gives 1349550100, which an int still holds.
    return kExperienceGrowth * level * (level - 1) + kFirstLevelExperience;
}

bool CGlobalData::autoLevelUp() {
    const int before = getLevel();
    int level = before;
    // One call can gain several levels: a total of 1000 at level 1 meets 100, 400 and 1000 and
    // ends at level 4.
    while (level < kMaxLevel && m_expValue >= getNeedExpLevelUp(level)) {
        // The counted level moves on only when it equals the level being left.
        if (getLevelUmeng() == level)
            setLevelUmeng(level + 1);
        vkt_PlayEffect(kRewardSound);
        setLevel(++level);
    }
    return level > before;
}

float CGlobalData::hadFinishSpaceLevelUp() const {
    const int start = getNeedExpLevelUp(getLevel() - 1);
    const int span = getNeedExpLevelUp(getLevel()) - start;
    // At level 2 with 250 experience, 150 of the 300 between 100 and 400 are earned, which gives
    // 0.5. hadFinishLevelUp gives 250 / 400 = 0.625 there.
    return static_cast<float>(m_expValue - start) / static_cast<float>(span);
}

float CGlobalData::hadFinishLevelUp() const {
    return static_cast<float>(m_expValue) / static_cast<float>(getNeedExpLevelUp(getLevel()));
}

int CGlobalData::getLevelUpNeedGold() const {
    return getLevel() * kCoinsPerLevel;
}

std::vector<std::string> CGlobalData::getLevelUpUnlockTools() const {
    const int level = getLevel();
    // getLevel never returns less than 1, so the index is valid: level 3 reads entry 2 and shows
    // tool 5.
    if (level <= std::ssize(kToolOfLevel))
        return {format("icon/mf_ic_%d.png", kToolOfLevel[level - 1])};
    if (level <= kLastLevelWithDye)
        return {"icon/goumai_rsj_1.png", "icon/goumai_rsj_2.png"};
    return {};
}
