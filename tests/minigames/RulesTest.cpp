/*
 * Checks the rules of the minigames on plain values and round objects, without a scene. Random
 * deals are repeated: each one must keep the rule, and together they must cover what can come up.
 * Rules with a limit are played up to the last allowed step and then one further.
 */
#include "Classes/minigames/BirdRules.h"
#include "Classes/minigames/MemoryRound.h"
#include "Classes/minigames/OddPictureRules.h"
#include "Classes/minigames/RingRules.h"
#include "Classes/minigames/SlidingPuzzle.h"
#include "Classes/minigames/SortingRound.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using Turn = MemoryRound::Turn;

constexpr int kDeals = 300;

TEST(OddPicture, TheGridGrowsWithTheAnswers) {
    // The answers 3 and 4, and 6 and 7, stand on both sides of a change of size; 99 shows that
    // growth ends at 3 by 3.
    const std::pair<int, GridSize> cases[] = {{0, {2, 2}}, {3, {2, 2}}, {4, {3, 2}},
                                              {6, {3, 2}}, {7, {3, 3}}, {99, {3, 3}}};
    for (const auto& [answers, grid] : cases)
        EXPECT_EQ(gridAfter(answers), grid) << answers;
}

TEST(OddPicture, TheOddPictureIsAnotherOfTheSameFamily) {
    std::set<int> pictures;
    std::set<int> cells;
    for (int i = 0; i < kDeals; ++i) {
        const OddPictureDeal deal = dealOddPicture(6);
        EXPECT_NE(deal.oddPicture, deal.commonPicture);
        // Pictures 2 to 25 form families of four: 2 to 5 give 0, 6 to 9 give 1, and so on up to 22
        // to 25, which give 5.
        EXPECT_EQ((deal.oddPicture - 2) / 4, (deal.commonPicture - 2) / 4);
        pictures.insert(deal.oddPicture);
        cells.insert(deal.oddCell);
    }
    EXPECT_THAT(pictures, AllOf(testing::SizeIs(24), testing::Each(AllOf(Ge(2), Le(25)))));
    EXPECT_THAT(cells, testing::ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST(Memory, ADealHoldsEightPairsOfOneSet) {
    std::set<int> firstPictures;
    for (int i = 0; i < 20; ++i) {
        MemoryRound round;
        round.shuffle();
        std::multiset<int> pictures;
        for (int place = 0; place < MemoryRound::kCardCount; ++place)
            pictures.insert(round.pictureAt(place));
        // A set is numbered in a row, 1 to 8 or 9 to 16, so the lowest picture plus pair names
        // each of the eight.
        for (int pair = 0; pair < MemoryRound::kPairCount; ++pair)
            EXPECT_EQ(pictures.count(*pictures.begin() + pair), 2U);
        firstPictures.insert(*pictures.begin());
    }
    EXPECT_THAT(firstPictures, testing::ElementsAre(1, 9));
}

TEST(Memory, OnlyAFaceDownCardTurnsAndOnlyTwoAtATime) {
    // Without a shuffle, places 0 and 1 hold a pair, while 2 and 4 differ.
    MemoryRound round;
    EXPECT_EQ(round.turn(0), Turn::First);
    EXPECT_EQ(round.turn(0), Turn::Refused);
    EXPECT_EQ(round.turn(1), Turn::Match);
    EXPECT_EQ(round.turn(2), Turn::Refused);
    round.keepPair();
    EXPECT_EQ(round.turn(1), Turn::Refused);
    EXPECT_EQ(round.turn(2), Turn::First);
    EXPECT_EQ(round.turn(4), Turn::Mismatch);
}

TEST(Memory, TheMismatchAfterTheLastPointEndsTheGame) {
    MemoryRound round;
    // Sixty mismatches can be paid for; the next one ends the round and leaves the score at 0.
    for (int i = 0; i < 60; ++i)
        round.payForMismatch();
    EXPECT_FALSE(round.isOver());
    round.payForMismatch();
    EXPECT_TRUE(round.isOver());
    EXPECT_EQ(round.score(), 0);
}

TEST(Sorting, EveryItemHasOneOpenBoxAndBoxesOpenAtSixAndTwelve) {
    SortingRound round;
    round.deal();
    std::set<int> boxesUsed;
    for (int score = 0; score < 60; ++score) {
        EXPECT_EQ(round.isOpen(2), score >= 6);
        EXPECT_EQ(round.isOpen(3), score >= 12);
        EXPECT_EQ(round.stack().size(), 4U);
        const std::optional<int> left = round.boxFor(true);
        const std::optional<int> right = round.boxFor(false);
        // Exactly one side has a box. With neither, the -1 below would enter the set as if it were
        // a box.
        ASSERT_NE(left.has_value(), right.has_value());
        boxesUsed.insert(left.value_or(right.value_or(-1)));
        round.sortBottomItem();
    }
    EXPECT_EQ(boxesUsed.size(), 4U);
    round.deal();
    EXPECT_FALSE(round.isOpen(2));
}

TEST(Bird, AFlapLiftsItOnceAndItFallsToTheFloor) {
    BirdFlight flight(900, 1024, 1);
    flight.flap();
    flight.flap();
    flight.advance(0.1f);
    EXPECT_FLOAT_EQ(flight.height(), 976);
    flight.advance(0.1f);
    EXPECT_FLOAT_EQ(flight.height(), 1024);
    EXPECT_FALSE(flight.hasCrashed());
    flight.advance(1.4f);
    EXPECT_TRUE(flight.hasCrashed());
    EXPECT_FLOAT_EQ(flight.height(), 20);
    EXPECT_EQ(flight.score(), 3);
}

TEST(Bird, WavesAreOfOneKindAndOpenMostlyWithHeartsAndClouds) {
    const auto shareOfOpeners = [](int wave) {
        int openers = 0;
        for (int i = 0; i < kDeals; ++i) {
            const std::vector<SkyItemPlan> plans = planWave(wave, {720, 1280}, 1);
            EXPECT_THAT(plans.size(), AllOf(Ge(1U), Le(3U)));
            const SkyItem item = plans.front().item;
            for (const SkyItemPlan& plan : plans) {
                EXPECT_EQ(plan.item, item);
                EXPECT_GT(plan.start.x, 900);
                EXPECT_EQ(plan.riseSeconds >= 5, item == SkyItem::HeartBalloon || item == SkyItem::PricklyBalloon);
            }
            openers += item == SkyItem::HeartBalloon || item == SkyItem::Thundercloud ? 1 : 0;
        }
        return static_cast<double>(openers) / kDeals;
    };
    // Over 300 waves a share strays by about 0.017 around 0.9 and by 0.029 around 0.5, so both
    // tolerances leave more than three times that.
    EXPECT_NEAR(shareOfOpeners(2), 0.9, 0.08);
    EXPECT_NEAR(shareOfOpeners(3), 0.5, 0.1);
}

TEST(SlidingPuzzle, EveryDealCanBeSlidBackIntoThePicture) {
    // Collects the arrangements that slides can reach from the solution; a deal can be solved if
    // it is among them.
    std::set<SlidingPuzzle::Cells> reachable{SlidingPuzzle::kSolution};
    std::vector<SlidingPuzzle> pending(1);
    while (!pending.empty()) {
        const SlidingPuzzle from = pending.back();
        pending.pop_back();
        const int gap = from.cellOf(SlidingPuzzle::kGap);
        for (int cell = 0; cell < SlidingPuzzle::kCellCount; ++cell) {
            // The step from the cell to the gap: with the gap at 8 and the cell at 5, columns is 0
            // and rows is 1.
            const int columns = gap % 3 - cell % 3;
            const int rows = gap / 3 - cell / 3;
            SlidingPuzzle next = from;
            // The insert tells whether the arrangement is new; without that check the walk would
            // go round in circles and never end.
            if (std::abs(columns) + std::abs(rows) == 1 && next.slide(from.cells()[cell], columns, rows) &&
                reachable.insert(next.cells()).second)
                pending.push_back(next);
        }
    }
    // Half of the 9! = 362880 arrangements: slides cannot change the parity, so the other half is
    // out of reach.
    ASSERT_EQ(reachable.size(), 181440U);
    for (int i = 0; i < kDeals; ++i) {
        const SlidingPuzzle deal = SlidingPuzzle::deal();
        EXPECT_TRUE(reachable.contains(deal.cells()));
        EXPECT_FALSE(deal.isSolved());
    }
}

TEST(SlidingPuzzle, OnlyRealMovesCostAndTheOneAfterTheLastPointEndsTheGame) {
    // The gap is 6, in the third cell. Piece 7 has 8 on its right and the edge on its left, so
    // neither of its moves is real or costs a point.
    PuzzleRound round(SlidingPuzzle({7, 8, 6, 3, 4, 5, 0, 1, 2}));
    EXPECT_FALSE(round.move(7, 1, 0));
    EXPECT_FALSE(round.move(7, -1, 0));
    for (int move = 0; move < 200; ++move)
        ASSERT_TRUE(round.move(8, move % 2 == 0 ? 1 : -1, 0));
    EXPECT_FALSE(round.isOver());
    EXPECT_TRUE(round.move(8, 1, 0));
    EXPECT_TRUE(round.isOver());
    EXPECT_EQ(round.score(), 0);
    // The last slide has opened the cell beside 7, so this move is refused because the round is
    // over.
    EXPECT_FALSE(round.move(7, 1, 0));
}

TEST(Rings, NeighboursTurnOppositeWaysAndSpeedUpToALimit) {
    RingPace pace(true);
    EXPECT_EQ(pace.nextTurn(), -360);
    EXPECT_EQ(pace.nextTurn(), 360);
    pace.speedUp();
    EXPECT_FLOAT_EQ(pace.period(), 4.9f);
    for (int ring = 0; ring < 100; ++ring)
        pace.speedUp();
    EXPECT_NEAR(pace.period(), 1.25, 0.06);
}

TEST(Rings, AWrongBallNeedsFiveSecondsOnTheClock) {
    // Zero is a valid clock; the missing value says that the time did not suffice.
    EXPECT_EQ(clockAfterWrongBall(5), 0.0f);
    EXPECT_EQ(clockAfterWrongBall(4.9f), std::nullopt);
}

} // namespace
