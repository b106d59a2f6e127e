/*
 * Sends scripted touches to three kinds of touchable picture and checks when they click, sound,
 * swallow a touch and change their looks. A test puts a widget on the scene with countClick() as
 * its callback, then moves fingers through tap(), stroke() or input(). Clicks add up in the
 * fixture, and takeClicks() reads and clears them, so every expectation covers just the touches
 * since the previous one. Sounds arrive separately through effects(), which keeps everything
 * played during a test.
 */
#include "Classes/guiTwo/MySprite.h"
#include "Classes/guiTwo/MySpritel.h"
#include "Classes/guiTwo/vktUISpriteEx.h"
#include "tests/kit/KitTest.h"

using engine::input;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Buttons : public KitTest {
protected:
    // The callback holds a plain pointer to the fixture, so the widget must not click after the
    // fixture is gone.
    Callback countClick() {
        return [this] { ++m_clicks; };
    }
    int takeClicks() { return std::exchange(m_clicks, 0); }

private:
    int m_clicks = 0;
};

} // namespace

// The 60 wide picture around x = 100 reaches from 70 to 130. Moves of 29 (71, 100, 129) still
// click, while a single move of 50 (75 to 125) spoils the press even though the last move is 1. A
// visit to 135 is outside, and coming back does not repair it.
TEST_F(Buttons, ATouchableSpriteClicksOnlyForAPressThatNeitherJumpsNorLeaves) {
    const struct {
        const char* what;
        std::vector<Vec2> path;
        int clicks;
    } cases[] = {
        {"a tap", {{100, 100}}, 1},
        {"steps of the longest allowed length", {{71, 100}, {100, 100}, {129, 100}}, 1},
        {"one jump", {{75, 100}, {125, 100}, {124, 100}}, 0},
        {"out and back in", {{125, 100}, {135, 100}, {125, 100}}, 0},
        {"in from outside", {{135, 100}, {125, 100}}, 0},
    };
    vktUISpriteEx::setTouchMusic("tick");
    vktUISpriteEx* sprite = addTouchSprite(scene(), "blue.png", kMiddle, countClick());
    // With its usual growth to 1.2 the picture would span 64 to 136 and take in the point at 135,
    // which the cases need to lie outside.
    sprite->setPressZoom(0);
    for (const auto& each : cases) {
        stroke(each.path);
        EXPECT_EQ(takeClicks(), each.clicks) << each.what;
    }
    // Five strokes leave two sounds, as many as there were clicks. The name set without an ending
    // is played with ".wav".
    EXPECT_THAT(effects(), ElementsAre("tick.wav", "tick.wav"));
}

// The press adds 0.2 to the scale instead of multiplying it: 1.5 becomes 1.7.
TEST_F(Buttons, ATouchableSpriteReturnsToItsScaleWhateverHappensDuringThePress) {
    vktUISpriteEx* sprite = addTouchSprite(scene(), "blue.png", kMiddle, countClick());
    sprite->setScale(1.5f);
    input().touchDown(0, kMiddle);
    step(10);
    EXPECT_FLOAT_EQ(sprite->scale(), 1.7f);
    // A second finger on a sprite that is already enlarged must not make 1.7 the scale to return
    // to, nor enlarge it further.
    input().touchDown(1, kMiddle);
    step(10);
    // Disabling during the press has to cancel the click and still leave the scale at 1.5 after
    // the lift.
    sprite->setEnabled(false);
    input().liftAll();
    EXPECT_FLOAT_EQ(sprite->scale(), 1.5f);
    EXPECT_EQ(takeClicks(), 0);
}

TEST_F(Buttons, ATouchableSpriteShowsItsPressedFrameAndKnowsWhenNotToListen) {
    Node* panel = scene()->add(make<Node>());
    vktUISpriteEx* sprite = addCentered(scene(), vktUISpriteEx::create("blue.png", "red.png"));
    panel->add(sprite)->setEndTouchCallback(countClick());
    input().touchDown(0, kMiddle);
    EXPECT_EQ(sprite->picture(), "red.png");
    input().touchUp(0, kMiddle);
    EXPECT_EQ(sprite->picture(), "blue.png");
    // The other touch mode must click as well: one click comes from the press and lift above, one
    // from this tap.
    sprite->setTouchMode(vktUISpriteEx::TouchMode::AllAtOnce);
    tap(kMiddle);
    EXPECT_EQ(takeClicks(), 2);

    // Here the parent is hidden while the sprite's own flag stays on; afterwards the parent is
    // back and the sprite itself is switched off. Neither tap may click.
    panel->setVisible(false);
    tap(kMiddle);
    panel->setVisible(true);
    sprite->setTouchEnable(false);
    tap(kMiddle);
    EXPECT_EQ(takeClicks(), 0);
}

TEST_F(Buttons, TheEverydayButtonSoundsAtEveryLiftButClicksOnlyInside) {
    MySpritel* button = addButton(scene(), "blue.png", kMiddle, countClick());
    std::string hooks;
    button->touchBeganHook = [&] { hooks += "b"; };
    button->touchMovedHook = [&] { hooks += "m"; };
    button->touchEndedHook = [&] { hooks += "e"; };
    // stroke() also sends a move to its first point, hence two moves for two points: "bmme".
    stroke({kMiddle, {190, 100}});
    EXPECT_EQ(hooks, "bmme");
    EXPECT_EQ(takeClicks(), 0);
    stroke({kMiddle, {190, 100}, kMiddle});
    EXPECT_EQ(takeClicks(), 1);
    // Both lifts sounded, although the first, at x = 190, was outside and did not click.
    EXPECT_THAT(effects(), ElementsAre(kButtonSound, kButtonSound));
    EXPECT_EQ(MySpritel::create("x"), nullptr);
}

// A press multiplies the scale by 1.1, and the lift restores the earlier scale but caps it at 1:
// 0.7 goes to 0.77 and back to 0.7, while 1.2 goes to 1.32 and ends at 1.
TEST_F(Buttons, TheEverydayButtonComesBackNoLargerThanOne) {
    MySpritel* button = addButton(scene(), "blue.png", kMiddle, {});
    for (const auto& [before, after] : {std::pair(0.7f, 0.7f), std::pair(1.2f, 1.0f)}) {
        button->setScale(before);
        input().touchDown(0, kMiddle);
        EXPECT_FLOAT_EQ(button->scale(), before * 1.1f);
        input().touchUp(0, kMiddle);
        EXPECT_FLOAT_EQ(button->scale(), after);
    }
}

TEST_F(Buttons, AQuietButtonSwallowsAndADecorationDoesNot) {
    addQuietButton(scene(), "blue.png", kMiddle, countClick());
    // Added later at the same place, this button lies on top. It has no callback, yet it keeps the
    // tap from the one below until setStarTouch(false).
    MySpritel* cover = addQuietButton(scene(), "blue.png", kMiddle);
    tap(kMiddle);
    EXPECT_EQ(takeClicks(), 0);
    cover->setStarTouch(false);
    tap(kMiddle);
    EXPECT_EQ(takeClicks(), 1);
    EXPECT_THAT(effects(), IsEmpty());
}

TEST_F(Buttons, AButtonCanReachFurtherAndClickOnThePress) {
    MySpritel* button = addQuietButton(scene(), "blue.png", kMiddle, countClick());
    // The point is 50 from the centre: beyond the picture's 30, but within the 60 that a response
    // scale of 2 gives.
    const Vec2 beside = kMiddle + Vec2(50, 0);
    tap(beside);
    EXPECT_EQ(takeClicks(), 0);
    button->setResponseScale(2);
    button->setCalledBegin();
    input().touchDown(0, beside);
    EXPECT_EQ(takeClicks(), 1);
    input().touchUp(0, beside);
    EXPECT_EQ(takeClicks(), 0);
}

TEST_F(Buttons, ShowingAButtonEnablesItAgain) {
    MySpritel* button = addButton(scene(), "blue.png", kMiddle, countClick());
    button->setEnabled(false);
    tap(kMiddle);
    // The call goes through the base type, so enabling again must also work for code that knows
    // the button just as a Node.
    static_cast<Node*>(button)->setVisible(true);
    tap(kMiddle);
    EXPECT_EQ(takeClicks(), 1);
}

TEST_F(Buttons, ADragInAListCancelsTheRowsButton) {
    ScrollView* list = scene()->add(make<ScrollView>(Size(kSide, kSide)));
    list->setContentSize({kSide, 2 * kSide});
    // The content is twice as high as the list, and the button sits in its upper half, which is in
    // view at the start, so the press at the middle lands on it.
    MySpritel* button = addButton(list, "blue.png", kMiddle + Vec2(0, kSide), countClick());
    stroke({kMiddle, {100, 120}, {100, 140}});
    EXPECT_GT(list->offset(), 0);
    EXPECT_FLOAT_EQ(button->scale(), 1);
    EXPECT_EQ(takeClicks(), 0);
}

TEST_F(Buttons, TheOlderButtonGreysAndTakesAnAbsoluteScale) {
    MySprite* button = addCentered(scene(), MySprite::create("blue.png", countClick()));
    button->setScale(2);
    // The 1.1 replaces the scale during the press; it is not a factor, which would give 2.2 here.
    // The lift brings back 2.
    button->setEnableChangeScale(true, 1.1f);
    input().touchDown(0, kMiddle);
    EXPECT_NE(button->tint(), kWhite);
    EXPECT_FLOAT_EQ(button->scale(), 1.1f);
    input().touchUp(0, kMiddle);
    EXPECT_EQ(button->tint(), kWhite);
    EXPECT_FLOAT_EQ(button->scale(), 2);
    EXPECT_EQ(takeClicks(), 1);
    EXPECT_THAT(effects(), IsEmpty());
}
