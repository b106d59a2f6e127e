/*
 * Answers what things cost and from which level they open. Apart from the flat diamond price of
 * accessories, the getters look an index up in a constant table, and Table itself settles an index
 * outside its list. The thinning tool is the one exception among the tool levels: thinningLevel
 * decides it, and generateTargetCut asks the same method, so the tool and the targets that need it
 * open together. Where coins and diamonds have a table each, the two must keep the same order and
 * length.
 */
#include "Classes/progress/CGlobalData.h"

#include <array>

namespace {

/// Values from the index `first` on, and the one answer for every other index.
template <std::size_t Count>
struct Table {
    // Count is deduced from the array, so adding a value to a list also widens the range of
    // indices it answers for.
    constexpr Table(int firstIndex, int outsideValue, std::array<int, Count> tableValues)
        : first(firstIndex), outside(outsideValue), values(tableValues) {}

    constexpr int operator[](int index) const {
        // With first 1 and nine values, index 1 reads values[0] and index 9 reads values[8], while
        // 0 and 10 give the outside value.
        return index >= first && index < first + static_cast<int>(Count) ? values[index - first] : outside;
    }

    int first;
    int outside;
    std::array<int, Count> values;
};

// The salon.
constexpr Table kToolCoins{1, kUnobtainable, std::array{0, 0, 0, 0, 200, 500, 800, 1200, 1600}};
// Kind 10 answers 8, kinds 11 and 12 are closed, and kind 13 answers 8 again. The lists of coins
// and experience end at kind 9 and give kUnobtainable after it.
constexpr Table kToolLevels{1, kUnobtainable,
                            std::array{1, 1, 1, 1, 3, 2, 4, 5, 6, 8, kUnobtainable, kUnobtainable, 8}};
constexpr Table kToolExperience{1, kUnobtainable, std::array{1, 1, 1, 1, 2, 3, 4, 5, 6}};
// From clip 10 on the answer is 1000 coins here and 100 diamonds in the next table, which holds 0
// for clips 1 to 9.
constexpr Table kClipCoins{1, 1000, std::array{100, 200, 300, 400, 400, 600, 600, 800, 800}};
constexpr Table kClipDiamonds{1, 100, std::array{0, 0, 0, 0, 0, 0, 0, 0, 0}};
constexpr Table kColorCoins{1, 650, std::array{100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650}};
// Colours 8 and 9 share level 14. From colour 13 on the level is 23, while the coin price stays at
// the 650 of colour 12.
constexpr Table kColorLevels{1, 23, std::array{7, 8, 9, 10, 11, 12, 13, 14, 14, 15, 16, 17}};
// Indices 22 to 27 answer 0, which is not the same as the kUnobtainable given beyond the list.
constexpr Table kAccessoryCoins{1, kUnobtainable,
                                std::array{100, 100, 200, 200, 200, 300, 300, 300, 400, 400, 400, 500, 500, 600,
                                           600, 700, 700, 800, 800, 900, 900, 0,   0,   0,   0,   0,   0}};
// Two accessories open per level from 7 on, so index 5 gives 9; index 11 stands alone at level 12.
// From index 12 on the answer is kUnobtainable.
constexpr Table kAccessoryLevels{1, kUnobtainable, std::array{7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12}};
constexpr int kAccessoryDiamonds = 99;
// The tables from here on start at index 0, not 1.
constexpr Table kUpdoCoins{0, 3000,
                           std::array{600, 600, 800, 800, 600, 1000, 1200, 1500, 1200, 600, 600, 300, 300, 600}};
constexpr Table kUpdoDiamonds{0, 30, std::array{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
constexpr Table kGradientCoins{0, 1000, std::array{600, 0, 800, 0, 0}};
// Each of the five has a price in exactly one currency: index 0 is 600 coins and 0 diamonds, index
// 1 is 0 coins and 4 diamonds.
constexpr Table kGradientDiamonds{0, 10, std::array{0, 4, 0, 6, 8}};

// The dress-up scene. Clothes come in sets of three colours.
constexpr Table kHairstyleCoins{0, 3000, std::array{0, 0, 0, 0, 600, 600, 600, 600, 600, 600, 600, 600}};
// Indices 0 to 3 are 0 in both tables. Index 4 has both prices, 600 coins and 6 diamonds, and
// index 7 has coins alone.
constexpr Table kHairstyleDiamonds{0, 30, std::array{0, 0, 0, 0, 6, 6, 6, 0, 0, 8, 0, 10}};
constexpr Table kFaceCoins{0, 3000, std::array{0, 500, 0, 1500, 0, 2500}};
constexpr Table kFaceDiamonds{0, 30, std::array{0, 0, 8, 0, 16, 0}};
// Index / 3 is the set and index % 3 the colour. Index 7 is the second colour of the third set:
// 800 coins and 12 diamonds.
constexpr Table kGarmentCoins{0, 2000, std::array{1500, 1500, 1500, 0,    0,    0,    800, 800, 800, 200,  200,  200,
                                                  800,  800,  800,  1000, 1000, 1000, 0,   0,   0,   900,  900,  900,
                                                  900,  900,  900,  800,  800,  800,  0,   0,   0,   1500, 1500, 1500,
                                                  0,    0,    0,    2200, 2200, 2200, 0,   0,   0}};
// The first set is not uniform: index 0 has 0 diamonds, 1 and 2 have 23. kShoeDiamonds begins in
// the same way, with 0, 8, 8.
constexpr Table kGarmentDiamonds{0, 30, std::array{0,  23, 23, 16, 16, 16, 12, 12, 12, 0,  0,  0,  0,  0,  0,
                                                   16, 16, 16, 24, 24, 24, 18, 18, 18, 18, 18, 18, 20, 20, 20,
                                                   8,  8,  8,  20, 20, 20, 18, 18, 18, 20, 20, 20, 24, 24, 24}};
constexpr Table kSockCoins{0, 300, std::array{500, 500, 500, 0,   0, 0, 200, 200, 200, 300, 300, 300, 300, 300,
                                              300, 600, 600, 600, 0, 0, 0,   800, 800, 800, 950, 950, 950}};
constexpr Table kSockDiamonds{
    0, 10, std::array{8, 8, 8, 6, 6, 6, 0, 0, 0, 4, 4, 4, 4, 4, 4, 8, 8, 8, 4, 4, 4, 8, 8, 8, 8, 8, 8}};
constexpr Table kShoeCoins{0, 1000,
                           std::array{800, 800, 800, 600, 600, 600, 0,   0,   0,   50,   50,   50,   400, 400, 400,
                                      0,   0,   0,   800, 800, 800, 700, 700, 700, 700,  700,  700,  600, 600, 600,
                                      0,   0,   0,   400, 400, 400, 0,   0,   0,   1000, 1000, 1000, 0,   0,   0}};
constexpr Table kShoeDiamonds{0, 20, std::array{0, 8, 8, 0,  0,  0,  8,  8,  8,  0,  0,  0,  0,  0,  0,
                                                8, 8, 8, 12, 12, 12, 8,  8,  8,  8,  8,  8,  10, 10, 10,
                                                6, 6, 6, 10, 10, 10, 12, 12, 12, 10, 10, 10, 8,  8,  8}};
constexpr Table kBagCoins{0, 2000, std::array{1000, 1000, 1000, 400, 400, 400, 800, 800, 800, 0, 0, 0,
                                              600,  600,  600,  600, 600, 600, 0,   0,   0,   0, 0, 0}};
constexpr Table kBagDiamonds{
    0, 20, std::array{12, 12, 12, 0, 0, 0, 15, 15, 15, 18, 18, 18, 20, 20, 20, 10, 10, 10, 6, 6, 6, 8, 8, 8}};
constexpr Table kWingCoins{0, 2800, std::array{800, 800, 800, 1000, 1000, 1000, 0, 0, 0, 1400, 1400, 1400, 0, 0, 0}};
// The first set has coins alone, the second has both prices, and the third, 6 to 8, has 24
// diamonds and 0 coins.
constexpr Table kWingDiamonds{0, 20, std::array{0, 0, 0, 15, 15, 15, 24, 24, 24, 20, 20, 20, 18, 18, 18}};
constexpr Table kHatCoins{0, 2000,
                          std::array{800, 800, 800, 800, 800, 800, 500, 500, 500, 0,   0, 0, 300, 300, 300, 400, 400,
                                     400, 0,   0,   0,   300, 300, 300, 800, 800, 800, 0, 0, 0,   800, 800, 800}};
// The line break falls inside a set here and in kHatCoins: the sixth set, 15 to 17, spans both
// rows. Count by threes, not by lines.
constexpr Table kHatDiamonds{0, 20, std::array{15, 15, 15, 0,  0, 0, 5, 5, 5, 8, 8,  8,  8,  8,  8,  0, 0,
                                               0,  10, 10, 10, 0, 0, 0, 0, 0, 0, 15, 15, 15, 20, 20, 20}};
constexpr Table kHandItemCoins{0, 1000, std::array{400, 400, 400, 1000, 1000, 1000, 0, 0, 0}};
constexpr Table kHandItemDiamonds{0, 20, std::array{4, 4, 4, 12, 12, 12, 12, 12, 12}};
constexpr Table kOtherHandItemCoins{0, 2000, std::array{2000, 2000, 2000}};
// Index 3 and above give the same 2000 coins as the three listed, but 20 diamonds instead of 0.
constexpr Table kOtherHandItemDiamonds{0, 20, std::array{0, 0, 0}};

constexpr int kThinningTool = 5;
constexpr int kEarlyThinningLevel = 2;

} // namespace

/// Players who were at level 2 when update 6 came already had the thinning tool, and keep it.
int CGlobalData::thinningLevel() const {
    // Only an exact 2 counts. Any other value gives the fifth entry of kToolLevels, which is 3.
    return getGx6Lv() == kEarlyThinningLevel ? kEarlyThinningLevel : kToolLevels[kThinningTool];
}

int CGlobalData::getToolUnlockNeedLevel(int kind) const {
    // Without this detour a player with the early tool would be told 3 here while targets already
    // ask for thinning at level 2.
    return kind == kThinningTool ? thinningLevel() : kToolLevels[kind];
}

int CGlobalData::getShiPinUnlockNeedGold(int listIndex) const {
    // m_maxShiPinNum may close the list before the table ends. Index 0 needs no test, since Table
    // answers kUnobtainable for it.
    return listIndex <= m_maxShiPinNum ? kAccessoryCoins[listIndex] : kUnobtainable;
}

int CGlobalData::getShiPinUnlockNeedZs(int /*listIndex*/) {
    // The price is the same even for an index beyond the list, so it cannot show whether an
    // accessory exists.
    return kAccessoryDiamonds;
}

int CGlobalData::getToolUnlockNeedGold(int kind) {
    return kToolCoins[kind];
}

int CGlobalData::getToolUnlockNeedExp(int kind) {
    return kToolExperience[kind];
}

int CGlobalData::getToolUnlockNeedGoldForBianzi(int clip) {
    return kClipCoins[clip];
}

int CGlobalData::getToolUnlockNeedGoldForBianziZs(int clip) {
    return kClipDiamonds[clip];
}

int CGlobalData::getColorUnlockNeedGold(int color) {
    return kColorCoins[color];
}

int CGlobalData::getColorUnlockNeedLevel(int color) {
    return kColorLevels[color];
}

int CGlobalData::getShiPinUnlockNeedLevel(int listIndex) {
    return kAccessoryLevels[listIndex];
}

int CGlobalData::getzxJb(int index) {
    // Index 14 is the first past the list and gives 3000 here and 30 in getzxZs.
    return kUpdoCoins[index];
}

int CGlobalData::getzxZs(int index) {
    return kUpdoDiamonds[index];
}

int CGlobalData::getGradientJb(int index) {
    return kGradientCoins[index];
}

int CGlobalData::getGradientZs(int index) {
    return kGradientDiamonds[index];
}

int CGlobalData::getfxJb(int index) {
    return kHairstyleCoins[index];
}

int CGlobalData::getfxZs(int index) {
    return kHairstyleDiamonds[index];
}

int CGlobalData::getlianJb(int index) {
    return kFaceCoins[index];
}

int CGlobalData::getlianZs(int index) {
    return kFaceDiamonds[index];
}

int CGlobalData::getyifuJb(int index) {
    return kGarmentCoins[index];
}

int CGlobalData::getyifuZs(int index) {
    return kGarmentDiamonds[index];
}

int CGlobalData::getwaziJb(int index) {
    return kSockCoins[index];
}

int CGlobalData::getwaziZs(int index) {
    return kSockDiamonds[index];
}

int CGlobalData::getxieziJb(int index) {
    return kShoeCoins[index];
}

int CGlobalData::getxieziZs(int index) {
    return kShoeDiamonds[index];
}

int CGlobalData::getbaobaoJb(int index) {
    return kBagCoins[index];
}

int CGlobalData::getbaobaoZs(int index) {
    return kBagDiamonds[index];
}

int CGlobalData::getchibangJb(int index) {
    return kWingCoins[index];
}

int CGlobalData::getchibangZs(int index) {
    return kWingDiamonds[index];
}

int CGlobalData::getmaoziJb(int index) {
    return kHatCoins[index];
}

int CGlobalData::getmaoziZs(int index) {
    return kHatDiamonds[index];
}

int CGlobalData::getshouJb(int index) {
    return kHandItemCoins[index];
}

int CGlobalData::getshouZs(int index) {
    return kHandItemDiamonds[index];
}

int CGlobalData::getshouYJb(int index) {
    return kOtherHandItemCoins[index];
}

int CGlobalData::getshouYZs(int index) {
    return kOtherHandItemDiamonds[index];
}
