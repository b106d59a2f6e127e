/*
 * Puts the small widgets on a scene and checks their layout, their drawing and when they call
 * back. Layout is read from child positions, drawing from single pixels around the middle, and
 * behaviour from callbacks that write into local variables. Those locals are captured by
 * reference, so touches and frames have to happen while the test body runs. Stored values are not
 * watched by the counter; it looks them up when a notification with its key arrives.
 */
#include "Classes/guiTwo/CGoldCountLabel.h"
#include "Classes/guiTwo/CPagePoint.h"
#include "Classes/guiTwo/vktUIButton.h"
#include "Classes/guiTwo/vktUICheckBox.h"
#include "Classes/guiTwo/vktUILabel.h"
#include "Classes/guiTwo/vktUIMessageBox.h"
#include "Classes/guiTwo/vktUIProgressBar.h"
#include "Classes/guiTwo/vktUITableView.h"
#include "tests/kit/KitTest.h"

using Widgets = KitTest;
using testing::ElementsAre;

namespace {

std::vector<float> childXs(const Node& node) {
    std::vector<float> xs;
    for (const Ref<Node>& child : node.children())
        xs.push_back(child->position().x);
    return xs;
}

} // namespace

// At 40 percent the 60 wide picture shows 24 units from its starting side. Rightwards that is x 70
// to 94, so the sample at 80 is filled and the centre at 100 is not; the other directions mirror
// this.
TEST_F(Widgets, ABarFillsFromTheSideOfItsDirection) {
    using enum vktUIProgressBar::Direction;
    const struct {
        vktUIProgressBar::Direction direction;
        int x;
        int y;
    } cases[] = {{Rightwards, -20, 0}, {Leftwards, 20, 0}, {Downwards, 0, 20}, {Upwards, 0, -20}};
    vktUIProgressBar* bar = addCentered(scene(), vktUIProgressBar::create("blue.png"));
    bar->setPercentage(40);
    for (const auto& each : cases) {
        bar->setDirection(each.direction);
        EXPECT_EQ(pixel(100 + each.x, 100 + each.y), kBlue);
        EXPECT_NE(pixel(100, 100), kBlue);
    }
}

TEST_F(Widgets, ABarsNewAnimationTakesOverFromTheOldOne) {
    vktUIProgressBar* bar = scene()->add(vktUIProgressBar::create("blue.png"));
    std::string ends;
    bar->animFromValToVal(1, 0, 100, [&] { ends += "first"; });
    step(30);
    // The first run is halfway, near 50, when the second starts from there. Another 30 of 60
    // frames halve that to about 25. The first callback must be dropped, as its animation did not
    // finish.
    bar->animToVal(1, 0, [&] { ends += "second"; });
    step(30);
    EXPECT_NEAR(bar->getPercentage(), 25, 2);
    step(40);
    EXPECT_EQ(ends, "second");
}

TEST_F(Widgets, ACounterFollowsItsKeyAtEachNotification) {
    store().setInt("gold", 12);
    auto* counter = scene()->add(CGoldCountLabel::create("red.png", "blue.png", "red.png", 4, 20, '0', "gold", 1.1f));
    // With a 60 wide picture, a 20 wide one and the factor 1.1 the label sits at 40 * 0.5 * 1.1 =
    // 22.
    EXPECT_FLOAT_EQ(counter->getLabel()->position().x, (60 - 20) * 0.5f * 1.1f);
    store().setInt("gold", 345);
    // The stored value has already changed, but a notification with another key leaves the old
    // text standing.
    notify("Zuanshi");
    EXPECT_EQ(counter->getLabel()->text(), "12");
    notify("gold");
    EXPECT_EQ(counter->getLabel()->text(), "345");
}

TEST_F(Widgets, ACheckBoxCallsBackForClicksOnly) {
    vktUICheckBox* box = addCentered(scene(), vktUICheckBox::create("red.png", "blue.png"));
    std::vector<bool> states;
    box->setEndTouchCallback([&] { states.push_back(box->isChecked()); });
    // Set by code, the state changes without a call, so the first entry comes from the tap that
    // unchecks the box. The callback already sees the new state.
    box->setChecked(true);
    tap(kMiddle);
    // The 40 x 20 picture reaches 10 above the centre, so a tap 25 above misses. Adding 20 at the
    // top extends the reach to 30, and the same tap then counts.
    tap(kMiddle + Vec2(0, 25));
    box->setTouchApped({.top = 20});
    tap(kMiddle + Vec2(0, 25));
    EXPECT_THAT(states, ElementsAre(false, true));
}

TEST_F(Widgets, GlyphsAndPageDotsAreLaidOutAboutTheOrigin) {
    vktUILabel* label = vktUILabel::create("blue.png", 20, 60, '0');
    // The longer text comes first, so the three children checked afterwards also show that surplus
    // glyphs are gone.
    label->setString("01210");
    label->setHorizontalAlignment(Align::End);
    label->setString("029");
    // Aligned to the end, three glyphs of 20 finish at 0, with centres at -50, -30 and -10.
    EXPECT_THAT(childXs(*label), ElementsAre(-50, -30, -10));
    EXPECT_EQ(dynamic_cast<Sprite&>(*label->children()[1]).frame().rect, Rect(40, 0, 20, 60));
    // The picture holds three glyphs, "0" to "2". The "9" has none, so it stays empty but keeps
    // its place in the row.
    EXPECT_EQ(label->children()[2]->size(), Size());

    CPagePoint* dots = CPagePoint::create("blue.png", "red.png", 3, -1);
    dots->updatePosition(5);
    // Neighbours are 45 apart: a dot of 40 plus the gap of 5.
    EXPECT_THAT(childXs(*dots), ElementsAre(-67, -22, 23));
    dots->setShowIndex(2);
    EXPECT_EQ(dots->children()[2]->picture(), "blue.png");
}

TEST_F(Widgets, AMessageBoxClosesAndTellsWhichButtonWasTapped) {
    // The button pictures are set on the class, not on a box, so this must come before the box is
    // created.
    vktUIMessageBox::setLeftButtonStateImageWithEvent(vktUIMessageBox::ButtonImage::Normal, "red.png");
    vktUIMessageBox::setRightButtonStateImageWithEvent(vktUIMessageBox::ButtonImage::Normal, "red.png");
    const Weak<vktUIMessageBox> box = vktUIMessageBox::createWithTwoButtons("blue.png", kSide, kSide);
    std::string answer;
    box->setLeftBtnTouchCallback([&] { answer += "left"; });
    box->setRightBtnTouchCallback([&] { answer += "right"; });
    box->setTitle("Really?");
    box->show();
    // The pop-in has to finish before the tap, so that the button is at its final place.
    step(20);
    tap({150, 50});
    step(2);
    EXPECT_EQ(answer, "right");
    EXPECT_EQ(box.get(), nullptr);
}

TEST_F(Widgets, AColourButtonChangesFaceWhilePressed) {
    addCentered(scene(), vktUIButton::create(kRed, kBlue, {100, 60}, "."));
    // This point is inside the 100 x 60 face but well away from the centre, where the label is.
    EXPECT_EQ(pixel(60, 80), kRed);
    engine::input().touchDown(0, kMiddle);
    EXPECT_EQ(pixel(60, 80), kBlue);
}

// A view 100 high shows cell 0 fully and 40 of cell 1, so two cells are filled. Refreshing 1 fills
// it again, while 10 is past the last index, 9, and is ignored.
TEST_F(Widgets, ATableFillsTheCellsInSightAndReportsTheTouchedOne) {
    vktUITableView* table = addCentered(scene(), vktUITableView::create({100, 100}, {100, 60}, true));
    std::vector<int> filled;
    table->setCellCount(10);
    table->setCellProcessCallback([&] {
        // A cell may already be there, as when cell 1 is refreshed; adding is needed just when
        // there is none.
        if (!table->getCurrentCell())
            table->addCell();
        filled.push_back(table->getCurrentIndex());
    });
    table->reloadData();
    table->updateCellAtIndex(1);
    table->updateCellAtIndex(10);
    EXPECT_THAT(filled, ElementsAre(0, 1, 1));

    int touched = -1;
    table->setCellTouchCallback([&] { touched = table->getTouchedIndex(); });
    // The table spans y 50 to 150 and cell 0 takes the top 60, down to 90, so y = 60 falls on cell
    // 1.
    tap({100, 60});
    EXPECT_EQ(touched, 1);
}
