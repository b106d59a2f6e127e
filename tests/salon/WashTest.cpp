/*
 * Plays the washing that comes before the styling: foam, then shower, then dryer, after which the
 * scissors' page appears. The tests drag the tools over the head and read the progress from the
 * opacity of the hair, the foam particles, the looping sounds and the buttons. The order of the
 * steps counts, since the shower does nothing before the foam.
 */
#include "tests/salon/SalonTest.h"

#include "Classes/mycode/Tools.h"
#include "Classes/salon/Tool.h"

namespace {

using enum ToolKind;

class Wash : public SalonTest {
protected:
    // Offsets are measured from the centre of the customer's body in window coordinates, so one
    // path fits every screen size.
    Vec2 overHead(float x, float y) const {
        return customer().getRoleBody()->localToWindow(perVec2Center(customer().getRoleBody())) + Vec2(x, y);
    }
    void sweep(ToolKind kind) {
        // An arc from the tool's place over the right side, the top and the left side of the head,
        // so that the foam spots from 0 to 8 are reached.
        drag({showTool(kind).windowBounds().center(), overHead(320, 150), overHead(300, 400), overHead(80, 500),
              overHead(-130, 400), overHead(-130, 150)});
        wait(0.3f);
    }
    // Leaves the finger down, so that a test can listen to the dryer while it runs. The caller has
    // to lift it.
    void blow(float seconds) {
        down(showTool(Dryer).windowBounds().center());
        move(overHead(100, 300));
        wait(seconds);
    }
};

// Runs the whole wash once for each screen size in the list below.
class WashOnEveryScreen : public Wash, public testing::WithParamInterface<Size> {};

TEST_P(WashOnEveryScreen, FoamShowerAndDryerLeadToTheScissors) {
    setScreenSize(GetParam());
    open("salon-free");
    sweep(Shower);
    EXPECT_EQ(customer().getZangTouFa()->opacity(), 255) << "the shower must wait for the foam";

    sweep(Foam);
    EXPECT_TRUE(salon().child("paoParticle:0") && salon().child("paoParticle:8"));
    sweep(Shower);
    wait(1);
    EXPECT_FALSE(salon().child("paoParticle:0") || salon().child("paoParticle:8"));
    EXPECT_EQ(customer().getZangTouFa()->opacity(), 0);

    // Drying adds up over several strokes: 1.2 seconds are not enough, but 2.4 are.
    blow(1.2f);
    EXPECT_TRUE(audio().isLooping("music/chuifeng.wav"));
    up();
    wait(1);
    EXPECT_FALSE(audio().isLooping("music/chuifeng.wav"));
    EXPECT_TRUE(find("m_tiaoguo")) << "half dry is not done";

    blow(1.2f);
    up();
    wait(1);
    EXPECT_EQ(customer().getHairLeft()->opacity(), 255);
    EXPECT_TRUE(find("icon/mf_it_4.png"));
    // With the wash done there is nothing left to skip, and no page to go back to.
    EXPECT_FALSE(find("m_tiaoguo") || find("m_leftBtn"));
}

// A base size, one that is taller and one that is wider.
INSTANTIATE_TEST_SUITE_P(Sizes, WashOnEveryScreen, testing::Values(Size(720, 1280), Size(720, 1560), Size(960, 1280)));

TEST_F(Wash, SkippingClearsTheFoam) {
    open("salon-free");
    sweep(Foam);
    // Skipping halfway must leave the same picture as a complete wash: no foam, no dirty hair, and
    // the clean hair in full sight.
    skipWash();
    EXPECT_FALSE(salon().child("paoParticle:4"));
    EXPECT_EQ(customer().getZangTouFa()->opacity(), 0);
    EXPECT_EQ(customer().getHairBack()->opacity(), 255);
}

TEST_F(Wash, APickedToolFadesInOverItsIcon) {
    open("salon-free");
    const CTool& foam = showTool(Foam);
    ASSERT_EQ(foam.opacity(), 0);
    down(foam.windowBounds().center());
    // Looks in the middle of the fade and again after 0.2 seconds in all, when it must be over.
    wait(0.05f);
    EXPECT_GT(foam.opacity(), 0);
    EXPECT_LT(foam.opacity(), 255);
    wait(0.15f);
    EXPECT_EQ(foam.opacity(), 255);
}

TEST_F(Wash, LeavingSilencesTheToolInHand) {
    open("salon-free");
    down(showTool(Foam).windowBounds().center());
    move(windowCenter());
    ASSERT_TRUE(audio().isLooping("music/paomo.wav"));
    // The finger is still down, so no lift stops the loop. Leaving the scene has to do it.
    open("empty");
    EXPECT_FALSE(audio().isLooping("music/paomo.wav"));
}

TEST_F(Wash, EachToolCanDoItsStepByItself) {
    open("salon-free");
    CTool& foam = showTool(Foam);
    // Picks the foam up, starts the given step on the scene and lifts at once. The tool must keep
    // its working picture after the lift and have its resting one back within 5.5 seconds.
    const auto runByItself = [&](void (CGameScene::*run)()) {
        down(foam.windowBounds().center());
        (salon().*run)();
        up();
        EXPECT_EQ(foam.picture(), workingPicture(Foam));
        wait(5.5f);
        EXPECT_EQ(foam.picture(), restingPicture(Foam));
    };
    runByItself(&CGameScene::doRunPaoMo);
    EXPECT_EQ(get("hair1/Ab_3.png").opacity(), 255);
    EXPECT_LT(distanceBetween(foam.position(), foam.m_homePos), 1);
    // The steps run in washing order, each building on the state that the one before it left.
    runByItself(&CGameScene::doRunPenShui);
    EXPECT_EQ(get("hair1/Ab_1.png").opacity(), 0);
    EXPECT_EQ(customer().getZangTouFa()->opacity(), 0);
    runByItself(&CGameScene::doRunChuiFengJi);
    EXPECT_EQ(customer().getHairBack()->opacity(), 255);
    EXPECT_TRUE(find("icon/mf_it_4.png"));
}

} // namespace
