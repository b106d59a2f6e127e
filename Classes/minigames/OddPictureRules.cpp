/*
 * Sets the size of the grid from the number of answers, and draws two different pictures of one
 * family with the cell for the odd one.
 */
#include "Classes/minigames/OddPictureRules.h"

#include "Classes/mycode/Random.h"

namespace {

constexpr int kFirstPicture = 2;
constexpr int kFamilyCount = 6;
constexpr int kFamilySize = 4;
constexpr int kAnswersForSixCells = 4;
constexpr int kAnswersForNineCells = 7;

} // namespace

GridSize gridAfter(int answers) {
    // Columns by rows: 2 by 2 up to three answers, 3 by 2 from four to six, then 3 by 3.
    return {answers < kAnswersForSixCells ? 2 : 3, answers < kAnswersForNineCells ? 2 : 3};
}

OddPictureDeal dealOddPicture(int cellCount) {
    // Families start at 2, 6, 10, 14, 18 and 22, so the highest picture is 25.
    const int family = kFirstPicture + kFamilySize * randomBelow(kFamilyCount);
    const int common = randomBelow(kFamilySize);
    int odd = common;
    while (odd == common)
        odd = randomBelow(kFamilySize);
    return {family + common, family + odd, randomBelow(cellCount)};
}
