/*
 * Checks which hair lengths, hair types and accessories a customer may ask for at a given level.
 * Targets vary from draw to draw, so targetsAt makes 400 for one level and collects the distinct
 * values in a Seen. The tests compare whole sets, which catches a value that came up too early as
 * well as one that never came up. The last two tests look at single customers whose result is
 * fixed.
 */
#include "tests/progress/ProgressTest.h"

#include <climits>
#include <set>

using testing::Each;
using testing::ElementsAre;

namespace {

/// Everything that came up in many targets.
struct Seen {
    std::set<int> backLengths;
    std::set<int> topLengths;
    std::set<int> types;
    std::set<int> accessories;
    bool thinned = false;
};

class Looks : public ProgressTest {
protected:
    static Seen targetsAt(int level) {
        progress().setLevel(level);
        Seen seen;
        for (int draw = 0; draw < 400; ++draw) {
            // Two targets in a row must not ask for the same accessory. Where only 1 and 2 are
            // available, as on the first level, they therefore have to alternate.
            const int previous = progress().getTargetShipinNum();
            progress().generateRoleAttribute(true, 4, -1);
            EXPECT_NE(progress().getTargetShipinNum(), previous);
            const RoleAttribute& target = progress().m_targetRoleAttribute;
            // One position of each array stands for the rest; a rule that differs by position
            // would need more samples here.
            seen.backLengths.insert(target.m_hairLength[1]);
            seen.topLengths.insert(target.m_hairLength[5]);
            seen.types.insert(target.m_hairType[3]);
            seen.accessories.insert(progress().getTargetShipinNum());
            seen.thinned |= target.m_isShao[2];
        }
        return seen;
    }
};

TEST_F(Looks, TheFirstLevelAsksOnlyForTheScissors) {
    const Seen seen = targetsAt(1);
    // A std::set runs in ascending order, so a sorted list checks its complete contents.
    EXPECT_THAT(seen.backLengths, ElementsAre(2, 3));
    EXPECT_THAT(seen.topLengths, ElementsAre(1, 2, 3));
    EXPECT_THAT(seen.types, ElementsAre(1));
    EXPECT_THAT(seen.accessories, ElementsAre(1, 2));
    EXPECT_FALSE(seen.thinned);
}

TEST_F(Looks, TargetsGrowWithTheTools) {
    EXPECT_THAT(targetsAt(2).topLengths, ElementsAre(2, 3, 4));
    EXPECT_FALSE(targetsAt(2).thinned);
    EXPECT_TRUE(targetsAt(3).thinned);
    EXPECT_THAT(targetsAt(3).types, ElementsAre(1));
    EXPECT_THAT(targetsAt(4).types, ElementsAre(1, 3));
    EXPECT_THAT(targetsAt(20).types, ElementsAre(1, 3, 5, 7));
    // This setting also lowers the needed level of tool 5 from 3 to 2, as
    // TablesAnswerAtAndBeyondTheirEnds shows, and thinned targets start one level earlier with it.
    progress().setGx6Lv(2);
    EXPECT_TRUE(targetsAt(2).thinned);
}

TEST_F(Looks, AwardAccessoriesAreAskedForOnlyOnceWon) {
    EXPECT_EQ(targetsAt(20).accessories.size(), 21);
    // A won accessory joins the pool whatever the level: 25 turns up at level 1 beside the usual 1
    // and 2.
    progress().setUnlockedShiPin(25);
    EXPECT_THAT(targetsAt(1).accessories, ElementsAre(1, 2, 25));
}

TEST_F(Looks, AnAbsurdLevelStillGivesATarget) {
    // Levels below 1 draw from the same accessories as level 1, and INT_MAX from the same number
    // as level 20.
    EXPECT_THAT(targetsAt(0).accessories, ElementsAre(1, 2));
    EXPECT_THAT(targetsAt(INT_MIN).accessories, ElementsAre(1, 2));
    EXPECT_EQ(targetsAt(INT_MAX).accessories.size(), 21);
}

TEST_F(Looks, TheTutorialIsAlwaysTheSame) {
    progress().setYinDao(kTutorialRunning);
    // A single draw is enough, since the running tutorial leaves nothing to chance.
    progress().generateRoleAttribute(true, -1, -1);
    EXPECT_THAT(progress().m_curRoleAttribute.m_hairLength, Each(1));
    EXPECT_THAT(progress().getTargetRoleHairFileVec(),
                ElementsAre("hair1/A1_below_a_2.png", "hair1/A1_below_a_2.png", "hair1/A1_middle_a_1.png",
                            "hair1/A1_middle_a_1.png", "hair1/A1_top_a_0.png", "hair1/A1_top_a_0.png"));
}

TEST_F(Looks, ACustomerAloneLeavesTheTargetAsItIs) {
    // With false as the first argument only the customer is made. The target keeps its initial
    // state, an empty file list and accessory 0, and the 5 comes back as A5 in the file name.
    progress().generateRoleAttribute(false, 3, 5);
    EXPECT_EQ(progress().getCurRoleHairFileVec().back(), "hair1/A5_top_a_2.png");
    EXPECT_TRUE(progress().getTargetRoleHairFileVec().empty());
    EXPECT_EQ(progress().getTargetShipinNum(), 0);
}

} // namespace
