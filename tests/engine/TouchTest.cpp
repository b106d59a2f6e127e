/*
 * Checks how touches and the wheel find their way to listeners, buttons, scroll views and tables.
 * Listeners made by the fixture write their names into log when asked and again when a touch they
 * claimed ends, and rows write their tags when clicked. A test sends input and then compares log,
 * for order as well as for silence. Design positions have y pointing up.
 */
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Touches : public EngineTest {
protected:
    // With swallows false, the search for listeners goes on below this node even after it has
    // claimed the touch.
    Node* listener(Node* parent, const std::string& name, int z, bool claims, bool swallows = true) {
        Node* node = parent->add(make<Node>(), z);
        node->listen({.began =
                          [this, name, claims](const Touch&) {
                              log.push_back(name);
                              return claims;
                          },
                      .ended = [this, name](const Touch&) { log.push_back(name + " ends"); },
                      .swallows = swallows});
        return node;
    }

    /// A view of 100 x 100 at the origin, over ten rows of 50.
    ScrollView* list() {
        ScrollView* view = scene()->add(make<ScrollView>(Size(100, 100)));
        view->setContentSize({100, 500});
        for (int row = 0; row < 10; ++row) {
            Button* button = view->add(make<Button>(make<ColorLayer>(Rgba{255, 0, 0, 255}, Size(100, 50))));
            // Row 0 is centred at 475 and fills 450 to 500 of the content. The view starts at the
            // content's top, showing 400 to 500, so a touch at y 90 lands on 490, in row 0.
            button->setPosition(Vec2(50, 475 - 50 * row));
            button->setTag(row);
            button->setClickCallback([this](Node* sender) { log.push_back(std::to_string(sender->tag())); });
        }
        return view;
    }

    std::vector<std::string> log;
};

TEST_F(Touches, ListenersAreAskedTopmostFirstUntilOneSwallows) {
    listener(scene(), "never", -1, true);
    Node* middle = listener(scene(), "middle", 0, false);
    listener(middle, "behind", -1, true);
    listener(middle, "hidden", 0, true, false)->setVisible(false);
    listener(scene(), "top", 1, false);
    const Ref<Node> offStage = listener(scene(), "gone", 2, true);
    offStage->remove(Cleanup::No);
    tap({1, 1});
    // A child with z 0 comes before its parent, one with a negative z after it. An invisible node
    // is still asked, a node off stage is not, and "behind" swallows the touch before "never" gets
    // its turn.
    EXPECT_THAT(log, ElementsAre("top", "hidden", "middle", "behind", "hidden ends", "behind ends"));
}

TEST_F(Touches, ATouchKeepsItsClaimantsAndOutlivesThem) {
    Touch last;
    scene()->listen({.began = [](const Touch&) { return true; }, .ended = [&](const Touch& touch) { last = touch; }});
    Node* doomed = listener(scene(), "doomed", 0, true, false);
    input().touchDown(3, {1, 1});
    listener(scene(), "late", 9, true);
    doomed->remove();
    step();
    input().touchMove(3, {5, 5});
    // Switching input off ends the touch in progress at its last place. The late listener stays
    // unasked, as claimants are settled at touch down, and the removed one hears no end.
    input().setEnabled(false);
    EXPECT_EQ(last.id, 3);
    EXPECT_EQ(last.start, Vec2(1, 1));
    EXPECT_EQ(last.location, Vec2(5, 5));
    tap({1, 1});
    EXPECT_THAT(log, ElementsAre("doomed"));
}

TEST_F(Touches, OneNodesListenersGoInTurnAndSeeEachMovesDelta) {
    Node* node = listener(scene(), "first", 0, true, false);
    node->setOpacity(0);
    Touch moved;
    node->listen({.began =
                      [this](const Touch&) {
                          log.emplace_back("second");
                          return true;
                      },
                  .moved = [&](const Touch& touch) { moved = touch; }});
    input().touchDown(0, {1, 1});
    input().touchMove(0, {5, 5});
    input().touchMove(0, {7, 4});
    EXPECT_THAT(log, ElementsAre("first", "second"));
    EXPECT_EQ(moved.previous, Vec2(5, 5));
    EXPECT_EQ(moved.delta(), Vec2(2, -1));
}

TEST_F(Touches, AButtonMayRemoveItsOwnDialogInsideItsClick) {
    const Weak<ScrollView> dialog = list();
    dialog->childWithTag<Button>(0)->setClickCallback([&](Node* button) {
        // The callback goes on using the button after removing the dialog that holds it, so the
        // button must live until the click returns.
        dialog->remove();
        log.push_back(std::to_string(button->tag()));
    });
    tap({50, 90});
    tap({50, 90});
    step();
    EXPECT_THAT(log, ElementsAre("0"));
    EXPECT_FALSE(dialog);
}

TEST_F(Touches, ATouchThatEndsUnderAPushedSceneNeitherClicksNorStaysPressed) {
    Button* row = list()->childWithTag<Button>(0);
    input().touchDown(0, {50, 90});
    director().pushScene(make<Scene>());
    step();
    input().touchUp(0, {50, 90});
    EXPECT_FALSE(row->highlighted());
    EXPECT_TRUE(log.empty());
}

TEST_F(Touches, AllAtOnceListenersHearOnlyWhatNobodySwallowed) {
    scene()->listenToAllTouches({.ended = [&](const auto& touches) { log.push_back(std::to_string(touches[0].id)); }});
    tap({1, 1});
    listener(scene(), "greedy", 0, true);
    tap({1, 1});
    EXPECT_THAT(log, ElementsAre("0", "greedy", "greedy ends"));
}

TEST_F(Touches, OneTransformMapsTheSurfaceToTheDesignBarsIncluded) {
    scene()->add(make<ColorLayer>(Rgba{255, 255, 255, 255}))->setScale(3);
    director().setSurfaceSize({300, 100});
    // On a surface of 300 x 100 the square design fills the middle 100, with bars of 100 on both
    // sides. Surface y runs down and design y up, so the design's lower left corner is at (100,
    // 100).
    EXPECT_EQ(director().surfaceToDesign({100, 100}), Vec2(0, 0));
    EXPECT_EQ(director().surfaceToDesign({200, 0}), Vec2(kSide, kSide));
    EXPECT_EQ(pixel(99, 50).r, 0);
    EXPECT_EQ(pixel(100, 50).r, 255);
}

TEST_F(Touches, AScrollViewStartsAtItsTopAndClipsPicturesAndTouches) {
    ScrollView* view = list();
    tap({50, 90});
    // This wheel move is more than the list has left, so it stops at the end, where content 0 to
    // 100 shows and y 10 is in row 9.
    input().wheel({50, 50}, -100);
    tap({50, 10});
    tap({50, 120});
    EXPECT_THAT(log, ElementsAre("0", "9"));
    EXPECT_EQ(pixel(50, 99).r, 255);
    EXPECT_EQ(pixel(50, 100).r, 0);
    EXPECT_NE(view->childWithTag(4), nullptr);
}

TEST_F(Touches, TheWheelDoesNotReachAListUnderSomethingThatSwallowsTouches) {
    ScrollView* view = list();
    const auto scrolls = [view] {
        view->scrollTo(0);
        input().wheel({50, 50}, -1);
        return view->offset() > 0;
    };
    listener(scene(), "watcher", 1, true, false)->setSize({kSide, kSide});
    listener(scene(), "button elsewhere", 1, true)->setSize({20, 20});
    EXPECT_TRUE(scrolls());

    Node* dialog = listener(scene(), "dialog", 2, true);
    dialog->setSize({kSide, kSide});
    EXPECT_FALSE(scrolls());
    // Moved into the dialog, the list lies above what blocked it and scrolls again.
    dialog->add(view);
    EXPECT_TRUE(scrolls());
    EXPECT_TRUE(log.empty());
}

TEST_F(Touches, DraggingCancelsARowsTapAndAnOverstretchedListSpringsBack) {
    ScrollView* view = list();
    input().touchDown(0, {50, 90});
    EXPECT_TRUE(view->childWithTag<Button>(0)->highlighted());
    input().touchMove(0, {50, 65});
    step();
    EXPECT_LT(view->offset(), 0);
    EXPECT_FALSE(view->childWithTag<Button>(0)->highlighted());
    input().touchUp(0, {50, 65});
    step(60);
    EXPECT_EQ(view->offset(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(Touches, ATableReusesTheCellsThatLeaveItsSight) {
    int made = 0;
    const TableView::Source source{
        .count = [] { return 100; },
        .cellSize = [](int) { return Size(100, 50); },
        .cell = [&](int, TableCell* spare) { return spare ? spare : (++made, make<TableCell>()); },
        .touched = [&](TableCell& cell) { log.push_back(std::to_string(cell.index())); }};
    TableView* table = scene()->add(make<TableView>(Size(100, 100), Axis::Vertical, source));
    table->reload();
    tap({50, 90});
    // Offset 1025 shows 1025 to 1125, parts of rows 20, 21 and 22. Design y 10 is 90 below the
    // view's top, at 1115, so in row 22. The two cells from the start are reused and a third is
    // made.
    table->scrollTo(1025);
    step();
    tap({50, 10});
    EXPECT_THAT(log, ElementsAre("0", "22"));
    EXPECT_EQ(made, 3);
}

} // namespace
