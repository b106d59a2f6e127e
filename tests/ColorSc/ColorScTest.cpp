/*
 * Checks how base colours combine into a numbered mix, how finished mixes are stored as tubes, and
 * how the mixing scene reacts to taps, drags and time. The first two tests call the numbering and
 * storing functions directly. The rest play the scene through the fixture, whose helpers build on
 * one another: mix opens the scene and pours twice, and pour taps a bottle and waits the effect
 * out. Results are read back from node tags, label texts and the store.
 */
#include "Classes/ColorSc/ColorSc.h"
#include "Classes/ColorSc/MixedTube.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/progress/Tubes.h"
#include "tests/support/GameTest.h"

namespace {

TEST(ColorMixing, EveryPairOfBaseColorsHasItsOwnColorInOrder) {
    // Pairs of 1 to 8 are numbered from 9 on: 1 and 2 give 9, 1 and 8 give 15, 2 and 3 give 16.
    // The loops run from 0 to 9 so that the neighbours of the range, equal colours and pairs in
    // falling order are seen to give 0.
    int next = 9;
    for (int low = 0; low <= 9; ++low) {
        for (int high = 0; high <= 9; ++high) {
            const bool isPair = low >= 1 && low < high && high <= 8;
            EXPECT_EQ(getNumForPeiSe(low, high), isPair ? next++ : 0) << low << " and " << high;
        }
    }
}

TEST(ColorMixing, TheSameColorAndShadeTopsUpItsTube) {
    store().setInt("kongSg", 10);
    storeMixedTube(20, 0, 6);
    storeMixedTube(20, 10, 6);
    storeMixedTube(20, 0, 12);

    ASSERT_EQ(tubeCount(), 2);
    EXPECT_EQ(readTube(1).madeUnits, 18);
    EXPECT_EQ(readTube(1).usableUnits, 18);
    EXPECT_EQ(readTube(2).shade, 10);
    // Three units use up one empty tube, so 6 + 6 + 12 = 24 units take 8 of the 10.
    EXPECT_EQ(store().getInt("kongSg"), 2);
    // The book counts the mixed colours from 1, so colour 20 is its entry 20 - 8 = 12.
    EXPECT_TRUE(isInColorBook(12));
    EXPECT_FALSE(isInColorBook(11));
}

class ColorScTest : public GameTest {
protected:
    Node& bottle(int color) const { return *get("bottom").childWithTag(color); }
    bool isFull(int color) const { return bottle(color).child("ping")->visible(); }

    // Waits for huanFxLayer rather than daoping, because the layer goes about 0.4 seconds later
    // and the pour is over only then.
    void pour(int color) {
        tap(bottle(color));
        waitUntilGone("huanFxLayer");
    }

    void mix(int first, int second) {
        open("color-mixing");
        pour(first);
        pour(second);
        waitFor("heibaiHd");
    }

    /// The units of dye and the free tubes, as the labels show them.
    std::string counts() const {
        return get("peisejiemian_1_13.png").text() + " " + get("peisejiemian_1_14.png").text();
    }
};

TEST_F(ColorScTest, ADragPoursOverTheMixingBottleOrWhenItCountsAsATap) {
    open("color-mixing");
    const Vec2 start = visibleCenter(bottle(5));
    // Neither over the mixing bottle nor near enough to its start to count as a tap, so the bottle
    // stays full. The next drag ends closer and does pour.
    drag({start, start + Vec2(200, 50)});
    EXPECT_FALSE(find("daoping"));
    EXPECT_TRUE(isFull(5));

    drag({start, start + Vec2(-60, -60)});
    EXPECT_TRUE(find("daoping"));
    waitUntilGone("huanFxLayer");
    EXPECT_EQ(get("huanse").tag(), 5);

    pour(5);
    EXPECT_FALSE(find("ronghese")) << "a bottle pours once";

    drag({visibleCenter(bottle(1)), visibleCenter(get("pingzi"))});
    waitUntilGone("huanFxLayer");
    // The first pour gave 5 and this one 1; the pair 1 and 5 has the number 12.
    EXPECT_EQ(get("ronghese").tag(), 12);

    tap(bottle(2));
    EXPECT_FALSE(find("daoping")) << "a mix has two colours";
}

TEST_F(ColorScTest, APourKeepsItsTime) {
    open("color-mixing");
    pour(1);
    tap(bottle(2));
    const int start = framesPlayed();
    const auto seconds = [&] { return static_cast<float>(framesPlayed() - start) / 60; };
    // The bottle's way to the mixing bottle. The later moments are counted from its end, and the
    // slack of 0.1 seconds covers whole frames and waiting.
    constexpr float kTravel = 0.75f;
    constexpr float kSlack = 0.1f;

    waitFor("sjxl_15.png");
    EXPECT_NEAR(seconds(), kTravel + 0.3f, kSlack);
    waitUntilGone("daoping");
    EXPECT_NEAR(seconds(), kTravel + 0.9f, kSlack);
    waitUntilGone("huanFxLayer");
    EXPECT_NEAR(seconds(), kTravel + 1.3f, kSlack);
    EXPECT_EQ(get("ronghese").opacity(), 255);
    EXPECT_FALSE(find("huanse"));
    waitFor("heibaiHd");
    EXPECT_NEAR(seconds(), kTravel + 1.8f, kSlack);
    EXPECT_FALSE(find("tujian"));
}

TEST_F(ColorScTest, ADragToTheRightPoursOnlyWhereTheBottlesTouch) {
    open("color-mixing");
    const Vec2 start = visibleCenter(bottle(5));
    const Rect target = get("pingzi").windowBounds();
    const Vec2 touching(target.maxX(), target.maxY());
    // The finger holds the bottle by its middle, so its left edge is half a width to the left of
    // the finger. Here that leaves a gap of half a width plus 20; the second drag makes the
    // bottles overlap by 5.
    drag({start, touching + Vec2(get("ping").width() + 20, 0)});
    EXPECT_FALSE(find("daoping"));
    drag({start, touching + Vec2(get("ping").width() / 2 - 5, 0)});
    EXPECT_TRUE(find("daoping"));
}

TEST_F(ColorScTest, TheBookOpensOnceAtATimeAndShowsOnlyWhatWasMade) {
    launch();
    storeMixedTube(10, 0, 6);
    open("color-mixing");
    for (int opening = 0; opening < 2; ++opening) {
        // A second finger rests on the button while the first taps it, and lifts afterwards. Both
        // count as presses, yet one book may open. The second round shows that closing it lets it
        // open again.
        down(visibleCenter(get("tujian")), 1);
        tap("tujian");
        up(1);
        EXPECT_EQ(findNodes("scView").size(), 1U);
        EXPECT_TRUE(find("tujian/peise_2.png"));
        EXPECT_FALSE(find("tujian/peise_1.png"));
        tap("guanbi.png");
        EXPECT_FALSE(find("scView"));
    }
}

TEST_F(ColorScTest, ASecondFingerNeitherPoursNorLosesItsBottle) {
    open("color-mixing");
    down(visibleCenter(bottle(1)), 0);
    down(visibleCenter(bottle(2)), 1);
    up(1);
    EXPECT_FALSE(find("daoping"));
    up(0);
    waitUntilGone("huanFxLayer");
    EXPECT_EQ(get("huanse").tag(), 1);
    EXPECT_TRUE(isFull(2));
}

TEST_F(ColorScTest, TubesArePromisedInBatchesAndSpentOnlyOnceAtTheFinish) {
    // The larger colour goes in first, yet the stored tube has colour 15, the number of 1 and 8.
    // The scene has to put the pair in order, since getNumForPeiSe gives 0 for 8 and 1.
    mix(8, 1);
    EXPECT_EQ(counts(), "6 4");
    tap("jia");
    tap("jia");
    tap("jian");
    // A batch is 6 units and takes 2 tubes. Two more batches and one back make 12 units, which
    // leave 6 - 4 = 2 tubes; with a stock of 7 they leave 3.
    EXPECT_EQ(counts(), "12 2");
    CGlobalData::getInstance().setKongSg(7);
    EXPECT_EQ(counts(), "12 3");

    const Vec2 knob = visibleCenter(get("heibaiHd"));
    drag({knob, knob + Vec2(-300, 0)});
    // Two fingers press the finish button, and a second finish would show as 18 or 24 units or as
    // a smaller stock than 3.
    down(visibleCenter(get("wangcheng")), 1);
    tap("wangcheng");
    up(1);
    EXPECT_EQ(counts(), "12 3");
    EXPECT_EQ(store().getInt("kongSg"), 3);
    ASSERT_EQ(tubeCount(), 1);
    EXPECT_EQ(readTube(1).colorIndex, 15);
    EXPECT_EQ(readTube(1).shade, -50);
    EXPECT_EQ(readTube(1).madeUnits, 12);
}

TEST_F(ColorScTest, WithoutDyeTheFinishStoresNothingAndPointsToMore) {
    mix(1, 2);
    tap("jian");
    tap("jian");
    // The first tap takes the only batch back, and the second must not go below zero.
    EXPECT_EQ(counts(), "0 6");
    tap("wangcheng");
    EXPECT_TRUE(get("jia").hasActions());
    EXPECT_EQ(playedEffects().back(), "music/error.mp3");

    store().setInt("kongSg", 1);
    mix(1, 2);
    // One tube is less than the two that a batch needs, so the scene starts without dye and the
    // finish asks for tubes instead.
    EXPECT_EQ(counts(), "0 1");
    tap("wangcheng");
    EXPECT_TRUE(find("AddSgDialog"));
    EXPECT_EQ(tubeCount(), 0);
}

TEST_F(ColorScTest, ReplayWorksOnlyAfterAPourAndSpendsNothing) {
    open("color-mixing");
    // The reference keeps the first scene alive, so a new scene cannot get its address and pass
    // for the same one.
    const Ref<Scene> first = scene();
    tap("chongwan_anniu_1.png");
    back();
    EXPECT_EQ(scene(), first);

    pour(3);
    tap("chongwan_anniu_1.png");
    step();
    EXPECT_NE(scene(), first);
    EXPECT_TRUE(isFull(3));
    EXPECT_EQ(get("peisejiemian_1_14.png").text(), "6");
}

} // namespace
