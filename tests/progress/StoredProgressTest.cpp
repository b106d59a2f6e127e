/*
 * Checks how the player's progress is kept in the key-value store and how odd or old values in it
 * are read. Tests write raw keys, let the model load them through launch, relaunch, reloaded or
 * first use, and compare its getters with the store. They cover balances and their notifications,
 * experience and levels, unlock marks, prices, lists and colours. Keys are spelled out as text
 * because a renamed key would lose what a player already has.
 */
#include "Classes/progress/UnlockList.h"
#include "tests/progress/ProgressTest.h"

#include <climits>

using testing::ElementsAre;

namespace {

using StoredProgress = ProgressTest;
using Levels = ProgressTest;
using Unlocks = ProgressTest;

TEST_F(StoredProgress, ANewPlayerStartsWithALittleOfEverything) {
    EXPECT_EQ(progress().getCurGold(), 200);
    EXPECT_EQ(progress().getZuanshi(), 10);
    EXPECT_EQ(progress().getLevel(), 1);
    EXPECT_EQ(progress().getKongSg(), 6);
    EXPECT_EQ(progress().getYinDao(), kTutorialNotStarted);
    // The default of -1 shows that the zero is really written, not just assumed for a missing key.
    EXPECT_EQ(store().getInt("m_expValue", -1), 0);
}

TEST_F(StoredProgress, AnOlderStoreIsMigratedOnceAndSurvivesARestart) {
    store().setInt("level", 5);
    store().setBool("shipinUnlockInfo_3", true);
    store().setBool("shipinUnlockInfo_7", true);
    launch();
    // Level 5 begins at 1900, so a store that knows the level but no experience gets the least
    // that fits. The accessory marks move to the new key family under the same numbers.
    EXPECT_EQ(progress().getExpValue(), 1900);
    EXPECT_TRUE(store().getBool("shipinUnlockNum_3"));
    EXPECT_TRUE(store().getBool("shipinUnlockNum_7"));
    EXPECT_FALSE(store().getBool("shipinUnlockNum_4"));

    // A second migration would put the experience back to 1900 and copy the old mark for 4, which
    // is added only now. Both must stay away after the relaunch.
    progress().setExpValue(2500);
    progress().setCurGold(77, false);
    store().setBool("shipinUnlockInfo_4", true);
    relaunch();
    EXPECT_EQ(progress().getExpValue(), 2500);
    EXPECT_EQ(progress().getCurGold(), 77);
    EXPECT_FALSE(store().getBool("shipinUnlockNum_4"));
}

TEST_F(StoredProgress, BalancesAreNeverNegativeAndAnnounceThemselvesOnRequest) {
    const NotificationCounter coins("gold");
    const NotificationCounter diamonds("Zuanshi");
    const NotificationCounter tubes("kongSg");
    // The two balances are limited at different points: coins are stored as -50 and read as 0,
    // while diamonds are already stored as 0. The second argument asks for the notification, so
    // only the coins announce themselves.
    progress().setCurGold(-50, true);
    progress().setZuanshi(-5, false);
    // A new player already has 6, and setting the same number still notifies.
    progress().setKongSg(6);

    EXPECT_EQ(store().getInt("gold"), -50);
    EXPECT_EQ(progress().getCurGold(), 0);
    EXPECT_EQ(store().getInt("Zuanshi", 1), 0);
    EXPECT_EQ(coins.count(), 1);
    EXPECT_EQ(diamonds.count(), 0);
    EXPECT_EQ(tubes.count(), 1);
}

TEST_F(StoredProgress, AHugeBalanceLeavesRoomForAReward) {
    store().setInt("gold", INT_MAX);
    // The value is limited on reading, so a reward of up to a million can be added without
    // overflowing an int.
    EXPECT_GT(progress().getCurGold(), 1'000'000);
    EXPECT_LT(progress().getCurGold(), INT_MAX - 1'000'000);
}

TEST_F(StoredProgress, TopBarsShrinkOnlyOnNarrowScreensThatAreNotTall) {
    launch();
    // Width divided by height is 0.5625 and 0.75 for the first and third windows, which keep full
    // size. The second has 0.53 and shrinks to 0.935, while the last, at about 0.46, counts as
    // tall and keeps full size again.
    for (const auto& [window, scale] :
         {std::pair{Size(720, 1280), 1.0f}, {Size(530, 1000), 0.935f}, {Size(960, 1280), 1}, {Size(720, 1560), 1}}) {
        director().setDesignSize(window);
        EXPECT_NEAR(progress().getScaleForSp(), scale, 1e-5) << window.width << "x" << window.height;
    }
}

TEST_F(Levels, OneGainMayRaiseSeveral) {
    open("empty");
    const NotificationCounter levels("level");
    progress().setExpValue(99);
    EXPECT_FALSE(progress().autoLevelUp());

    // The step from 1 to 4 is three levels, and each is announced and sounded separately, hence
    // the counts of 3.
    progress().setExpValue(1000);
    EXPECT_TRUE(progress().autoLevelUp());
    EXPECT_EQ(progress().getLevel(), 4);
    EXPECT_EQ(progress().getLevelUmeng(), 4);
    EXPECT_EQ(levels.count(), 3);
    EXPECT_EQ(std::ranges::count(playedEffects(), "music/sjhz.mp3"), 3);

    // Level 4 runs from 1000 to 1900, so 1450 is (1450 - 1000) / (1900 - 1000) = 0.5 of the way.
    progress().setExpValue(1450);
    EXPECT_FLOAT_EQ(progress().hadFinishSpaceLevelUp(), 0.5f);
}

TEST_F(Levels, AbsurdLevelsAndExperienceEndInASaneLevel) {
    // Each level gained plays an effect when this is on, and the stores below can raise many
    // levels at once.
    store().setBool("enableMusicEff", false);
    for (const int level : {INT_MIN, -1, 0, 1, 4000, INT_MAX}) {
        for (const int experience : {-1, 0, INT_MAX}) {
            SCOPED_TRACE(testing::Message() << level << " with " << experience);
            store().setInt("level", level);
            store().setInt("m_expValue", experience);
            reloaded().autoLevelUp();
            EXPECT_GE(progress().getLevel(), 1);
            EXPECT_GE(progress().getExpValue(), 0);
            // The comparison is strict: experience equal to the need would mean that levelling
            // stopped one step early. It has to hold for all 18 pairs, also where both values are
            // INT_MAX.
            EXPECT_GT(CGlobalData::getNeedExpLevelUp(progress().getLevel()), progress().getExpValue());
        }
    }
}

TEST_F(Levels, EachShowsWhatItBrings) {
    const std::vector<std::string> dye{"icon/goumai_rsj_1.png", "icon/goumai_rsj_2.png"};
    // Neighbouring levels can share an entry: 1 and 2 show the same icon, 7 and 14 the same two
    // dyes. Level 15 shows nothing. The vectors are compared whole, so the order of the icons
    // counts too.
    const std::map<int, std::vector<std::string>> expected{{1, {"icon/mf_ic_6.png"}},
                                                           {2, {"icon/mf_ic_6.png"}},
                                                           {3, {"icon/mf_ic_5.png"}},
                                                           {6, {"icon/mf_ic_9.png"}},
                                                           {7, dye},
                                                           {14, dye},
                                                           {15, {}}};
    for (const auto& [level, icons] : expected) {
        progress().setLevel(level);
        EXPECT_EQ(progress().getLevelUpUnlockTools(), icons) << level;
    }
}

TEST_F(Unlocks, ToolsAndColoursKeepTheirKeysAndDefaults) {
    // Nothing has been unlocked yet, so tools 4 and 10 and colour 9 are open by default.
    EXPECT_TRUE(progress().isToolUnlocked(4));
    EXPECT_TRUE(progress().isToolUnlocked(10));
    EXPECT_FALSE(progress().isToolUnlocked(5));
    EXPECT_FALSE(progress().isColorUnlocked(8));
    EXPECT_TRUE(progress().isColorUnlocked(9));

    progress().setUnlockedTool(5);
    progress().setUnlockedColor(8);
    progress().setUnlockedBianzi(2);
    EXPECT_TRUE(progress().isToolUnlocked(5));
    for (const char* key : {"toolUnlockInfo_5", "colorUnlockInfo_8", "bianziUnlockInfo_2"})
        EXPECT_TRUE(store().getBool(key)) << key;
}

TEST_F(Unlocks, AccessoriesAreStoredByNumberAndListedByIndex) {
    // The list order is unrelated to the stored numbers: index 3 is number 27 and index 12 is
    // number 5. Index 40 lies beyond the list and gets the same number as index 27.
    for (const auto& [listIndex, number] : {std::pair{0, 1}, {3, 27}, {11, 13}, {12, 5}, {27, 21}, {40, 21}})
        EXPECT_EQ(progress().getShiPinNumByToolIndex(listIndex), number) << listIndex;
    // This setter takes the list index, so 2 is marked under number 10.
    progress().setUnlockedShiPin(2);
    EXPECT_TRUE(store().getBool("shipinUnlockNum_10"));

    // This one takes the stored number instead, and the list of awards answers in indexes: 16
    // becomes 22 and 21 becomes 27.
    progress().setUnlockedShiPinNameNum(16);
    progress().setUnlockedShiPinNameNum(21);
    EXPECT_THAT(progress().getAwardShiPinUnlockIndexVec(), ElementsAre(22, 27));
}

TEST_F(Unlocks, TablesAnswerAtAndBeyondTheirEnds) {
    EXPECT_EQ(progress().getToolUnlockNeedLevel(5), 3);
    progress().setGx6Lv(2);
    EXPECT_EQ(progress().getToolUnlockNeedLevel(5), 2);
    // kUnobtainable can stand between ordinary entries: tool 11 has no level that opens it, while
    // tool 13 opens at level 8.
    EXPECT_EQ(progress().getToolUnlockNeedLevel(11), kUnobtainable);
    EXPECT_EQ(progress().getToolUnlockNeedLevel(13), 8);
    EXPECT_EQ(progress().getShiPinUnlockNeedGold(21), 900);
    // Index 27 really costs 0, so an index past the end must not answer 0 as well, or it would
    // pass for free.
    EXPECT_EQ(progress().getShiPinUnlockNeedGold(27), 0);
    EXPECT_EQ(progress().getShiPinUnlockNeedGold(28), kUnobtainable);
    EXPECT_EQ(CGlobalData::getchibangZs(14), 18);
    EXPECT_EQ(CGlobalData::getchibangZs(15), 20);
    EXPECT_EQ(CGlobalData::getzxJb(0), 600);
    // A negative index has to end in the fallback price and must not reach an array.
    EXPECT_EQ(CGlobalData::getzxJb(INT_MIN), 3000);
}

TEST_F(Unlocks, ListsOfAnyLengthFillExactlyTheirEntries) {
    // The nines show that every entry is overwritten. The key is missing, so the default "1" is
    // read, and the entries it does not cover become 0.
    std::array<int, 3> marks{9, 9, 9};
    readUnlockList("zx", marks, "1");
    EXPECT_THAT(marks, ElementsAre(1, 0, 0));

    // The x reads as 0, the empty piece is skipped, and 1 and -99 fill the other two entries. The
    // surplus ones are dropped, since the array sets the length.
    store().setString("zx", "x,,1,-99,1,1");
    readUnlockList("zx", marks, "1");
    EXPECT_THAT(marks, ElementsAre(0, 1, -99));

    writeUnlockList("zx", marks);
    // A comma follows the last entry too, which does no harm because empty pieces are skipped on
    // reading.
    EXPECT_EQ(store().getString("zx"), "0,1,-99,");
}

TEST_F(StoredProgress, ColoursAreReadFromSixHexDigits) {
    // Upper and lower case digits mix freely: A6 is 10 * 16 + 6 = 166, 0d is 13 and 0B is 11.
    EXPECT_EQ(CGlobalData::createColor3B_hexStr("A60d0B"), (Rgb{166, 13, 11}));
    // A character that is no hex digit counts as 0 within its pair: z1 gives 1, -2 gives 2 and 00
    // gives 0. A text of only five characters gives black as a whole.
    EXPECT_EQ(CGlobalData::createColor3B_hexStr("z1-200"), (Rgb{1, 2, 0}));
    EXPECT_EQ(CGlobalData::createColor3B_hexStr("fffff"), kBlack);

    std::vector<Rgb> colors;
    progress().getGradientHairColors(colors, 0);
    // The second call appends to the same vector: an unknown gradient adds two whites after the
    // pair of gradient 0.
    progress().getGradientHairColors(colors, 10);
    EXPECT_THAT(colors, ElementsAre(Rgb{255, 142, 246}, Rgb{87, 182, 255}, kWhite, kWhite));
    EXPECT_EQ(progress().getAllHairColors().size(), 37);
}

} // namespace
