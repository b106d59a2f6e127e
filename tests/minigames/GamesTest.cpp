/*
 * Plays the single mini games through real touches and checks their rules, above all around
 * restarts, cancelled touches and two things happening in one frame. start() brings a game past
 * its countdown, while frame().onStartGame() begins a new round with the same game object, so
 * references taken before stay valid. Scores are read from the game and the remaining time from
 * the frame. The two derived fixtures add what swipes and flying items need. The last test drives
 * the scrolling background alone, without a game.
 */
#include "Classes/minigames/CBackgroundControl.h"
#include "Classes/minigames/CMiniGameFind.h"
#include "Classes/minigames/CMiniGameFlyBird.h"
#include "Classes/minigames/CMiniGameMatchCards.h"
#include "Classes/minigames/CMiniGameSort.h"
#include "tests/minigames/MiniGameTest.h"

#include <set>

namespace {

using GamesTest = MiniGameTest;

TEST_F(GamesTest, AGridTakesOnePickAndARestartShrinksAndHidesIt) {
    const auto& game = start<CMiniGameFind>(MiniGameKind::OddPicture);
    for (int answer = 0; answer < 4; ++answer) {
        // The second tap on the same picture must not count: four rounds give 8 points, 2 for each
        // answer, not 16.
        tap("CMiniGameFind>vktUISpriteEx@1");
        tap("CMiniGameFind>vktUISpriteEx@1");
        wait(0.6f);
    }
    EXPECT_EQ(game.m_score, 8);
    EXPECT_EQ(findNodes("CMiniGameFind>vktUISpriteEx").size(), 6U);

    tap("x_t_3.png");
    // The grid is hidden at the start of the countdown and returns, back from six pictures to
    // four, before the countdown ends. The tap after 3.1 s is therefore still too early and scores
    // nothing.
    EXPECT_EQ(find("CMiniGameFind>vktUISpriteEx"), nullptr);
    wait(3.1f);
    EXPECT_EQ(findNodes("CMiniGameFind>vktUISpriteEx").size(), 4U);
    tap("CMiniGameFind>vktUISpriteEx@1");
    EXPECT_EQ(game.m_score, 0);
}

TEST_F(GamesTest, ARestartInTheMiddleOfATurnLeavesEveryCardWhole) {
    const auto& game = start<CMiniGameMatchCards>(MiniGameKind::Memory);
    EXPECT_EQ(find("clock"), nullptr);
    const Node& card = *game.children().front().get();
    tap(card);
    // A turn squeezes the card sideways; below half its width it is surely in the middle of one. A
    // restart that just stopped the action would leave the card narrow.
    waitUntil([&] { return card.scaleXY().x < 0.5f; });
    frame().onStartGame();
    wait(1);
    EXPECT_EQ(card.scaleXY(), Vec2(1, 1));
    EXPECT_EQ(findNodes("x_bg_5.png").size(), 16U);
}

class SortingTest : public MiniGameTest {
protected:
    const Vec2 kOpenGround{360, 220};

    /// One step of a swipe towards the box that takes the bottom item.
    Vec2 rightWay() const {
        // The side is read from the sprite's place relative to x = 360, so it must be asked again
        // when a new item is at the bottom. Tests subtract the result to swipe the wrong way.
        return {get("CMiniGameSort>vktUISpriteEx@bottomItem").position().x < kOpenGround.x ? -40 : 40, 0};
    }
};

TEST_F(SortingTest, TheFirstMoveOfASwipeDecidesAndTheNextSwipeHasToWait) {
    const auto& game = start<CMiniGameSort>(MiniGameKind::Sorting);
    // The first move goes the wrong way and settles the swipe, so the move to the right side after
    // it earns nothing.
    drag({kOpenGround, kOpenGround - rightWay(), kOpenGround + rightWay()});
    EXPECT_EQ(game.m_score, 0);
    wait(0.6f);
    drag({kOpenGround, kOpenGround + rightWay(), kOpenGround - rightWay()});
    EXPECT_EQ(game.m_score, 1);
    // This swipe goes the right way but follows at once, before the 0.6 s pause allowed above, and
    // is not taken.
    drag({kOpenGround, kOpenGround + rightWay()});
    EXPECT_EQ(game.m_score, 1);
}

TEST_F(SortingTest, ACancelledTouchLeavesInputOn) {
    const auto& game = start<CMiniGameSort>(MiniGameKind::Sorting);
    down(kOpenGround);
    // Something else takes the finger over, so the game sees a cancelled touch and no ordinary
    // lift. If it went on waiting for that lift, the next swipe would score 0.
    engine::input().takeOver(0, frame());
    up();
    drag({kOpenGround, kOpenGround + rightWay()});
    EXPECT_EQ(game.m_score, 1);
}

TEST_F(SortingTest, ASwipeHeldAcrossARestartSortsNothingInTheCountdown) {
    const auto& game = start<CMiniGameSort>(MiniGameKind::Sorting);
    down(kOpenGround);
    // The touch belongs to the old round. Its move arrives during the new countdown and must not
    // sort an item.
    frame().onStartGame();
    move(kOpenGround + rightWay());
    up();
    EXPECT_EQ(game.m_score, 0);
}

class BirdTest : public MiniGameTest {
protected:
    void flap() { tap(Vec2(500, 500)); }

    /// The items of the first wave, which is made by the first tap.
    static std::vector<Ref<Node>> itemsOf(const Node& game) {
        // Items carry their kind as a tag, so children without one, such as the bird, are filtered
        // out. The copied references keep items alive after the game removes them, which lets
        // tests ask for their parent.
        std::vector<Ref<Node>> items = game.children();
        std::erase_if(items, [](const Node* node) { return node->tag() == kNoTag; });
        return items;
    }

    /// Takes off again until the first wave holds this many items.
    std::vector<Ref<Node>> firstWaveOf(std::size_t count) {
        const auto& game = start<CMiniGameFlyBird>(MiniGameKind::Bird);
        flap();
        // The size of a wave differs from round to round, so rounds are restarted until one is big
        // enough. The game object is the same throughout.
        while (itemsOf(game).size() < count) {
            restart();
            flap();
        }
        return itemsOf(game);
    }
};

TEST_F(BirdTest, ARestartRightAfterACrashSetsBirdAndLandscapeGoing) {
    const auto& game = start<CMiniGameFlyBird>(MiniGameKind::Bird);
    flap();
    // Without further taps the bird comes down, and the crash shows as a clock at zero. The
    // restart follows at once, while the end of the round is still under way.
    waitUntil([&] { return frame().m_timeLeft <= 0; });
    frame().onStartGame();

    const Node& landscape = *get("CBackgroundControl").children().front().get();
    const float before = landscape.position().x;
    std::set<std::string> wings;
    for (int i = 0; i < 30; ++i) {
        step();
        // A set keeps every picture once, so 30 frames of a beating wing must yield five names; a
        // frozen one would yield a single name.
        wings.insert(get("bird").picture());
    }
    EXPECT_LT(landscape.position().x, before);
    EXPECT_EQ(wings.size(), 5U);
    EXPECT_TRUE(wings.contains("minigame/BirdFly/bird_0.png"));
    EXPECT_TRUE(itemsOf(game).empty());

    wait(10);
    // Ten seconds without a tap leave the clock at its full 30: time and items wait for the first
    // flap.
    EXPECT_FLOAT_EQ(frame().m_timeLeft, 30);
}

TEST_F(BirdTest, ACaughtItemChangesTheClock) {
    const struct {
        SkyItem item;
        float before;
        float after;
    } cases[] = {{SkyItem::HeartBalloon, 20, 21},
                 {SkyItem::WingedStar, 29, 32},
                 {SkyItem::PricklyBalloon, 20, 17},
                 {SkyItem::PricklyBalloon, 3, 0},
                 {SkyItem::Thundercloud, 20, 0}};
    for (const auto& expected : cases) {
        const auto& game = start<CMiniGameFlyBird>(MiniGameKind::Bird);
        flap();
        // This copy of the reference keeps the item alive, so its parent can still be checked
        // after the catch.
        const Ref<Node> item = itemsOf(game).front();
        // The kind is read from the tag at the catch, so any item can be turned into the one under
        // test.
        item->setTag(static_cast<int>(expected.item));
        item->setPosition(get("bird").position());
        frame().m_timeLeft = expected.before;
        wait(0.25f);
        EXPECT_EQ(item->parent(), nullptr);
        // The tolerance covers the time that runs off the clock during the wait.
        EXPECT_NEAR(frame().m_timeLeft, expected.after, 0.45);
        EXPECT_EQ(find("CScorePanel") != nullptr, expected.after == 0);
    }
}

TEST_F(BirdTest, OfTwoItemsOnTheBirdOneIsCaughtAFrame) {
    const std::vector<Ref<Node>> items = firstWaveOf(2);
    for (Node* item : items) {
        item->setTag(static_cast<int>(SkyItem::WingedStar));
        item->setPosition(get("bird").position());
    }
    frame().m_timeLeft = 20;
    // One frame catches the first of the two, 20 + 3 = 23, and leaves the second hanging for the
    // next frame, 23 + 3 = 26. Catching both at once would show 26 here.
    step();
    EXPECT_EQ(items[0]->parent(), nullptr);
    EXPECT_NE(items[1]->parent(), nullptr);
    EXPECT_NEAR(frame().m_timeLeft, 23, 0.1);
    step();
    EXPECT_EQ(items[1]->parent(), nullptr);
    EXPECT_NEAR(frame().m_timeLeft, 26, 0.1);
}

TEST_F(BirdTest, ItemsThatLeaveTogetherAreAllRemoved) {
    // All of them are beyond the left edge in the same frame, so removing one must not make the
    // game skip the next.
    for (Node* item : firstWaveOf(3))
        item->setX(-200);
    step();
    EXPECT_TRUE(itemsOf(*find("CMiniGameFlyBird")).empty());
}

TEST_F(GamesTest, TheBackgroundNeverShowsAGapAndASpeedUpEnds) {
    open("empty");
    using Direction = CBackgroundControl::Direction;
    for (const Direction direction : {Direction::Horizontal, Direction::Automatic}) {
        auto* background =
            scene()->add(CBackgroundControl::create("minigameSelBg.jpg", "minigameSelBg.jpg", direction));
        background->start();
        for (int i = 0; i < 500; ++i) {
            step();
            float covered = 0;
            for (const Node* picture : background->children()) {
                // Two pictures that do not meet could give an intersection with two negative sides
                // and so a positive area; that is why an empty one counts as 0.
                const Rect seen = engine::intersection(picture->bounds(), scene()->bounds());
                covered += seen.empty() ? 0 : seen.width * seen.height;
            }
            // The visible parts must add up to the whole scene: less means a gap, more means
            // pictures lying over each other.
            ASSERT_NEAR(covered / (scene()->width() * scene()->height()), 1, 0.001);
        }

        bool ended = false;
        background->setSpeedUpEndCall([&] { ended = true; });
        background->speedUpByTime(1, 3);
        // The speed-up is asked for 1 s, so its end call has to come between 0.9 and 1.1 s, with
        // the time scale back at 1.
        wait(0.9f);
        EXPECT_FALSE(ended);
        wait(0.2f);
        EXPECT_TRUE(ended);
        EXPECT_EQ(director().timeScale(), 1);

        // The time scale belongs to the director, not to the background. Removing the background
        // in the middle of a speed-up must put it back, or everything after would run too fast.
        background->speedUpByTime(1, 3);
        background->remove();
        EXPECT_EQ(director().timeScale(), 1);
    }
}

} // namespace
