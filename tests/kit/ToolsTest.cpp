#include "Classes/mycode/Grey.h"
#include "tests/kit/KitTest.h"

using Tools = KitTest;
using testing::ElementsAre;

TEST_F(Tools, ASheetFrameComesBeforeAFileAndAnEmptySpriteLast) {
    EXPECT_EQ(vkt_CreateSprite("red.png")->size(), Size(40, 20));
    addSheetFrame("red.png", 8, 8);
    EXPECT_EQ(vkt_CreateSprite("red.png")->size(), Size(8, 8));
    EXPECT_EQ(vkt_CreateSprite("red.png")->name(), "red.png");
    EXPECT_EQ(vkt_CreateSprite("nothing.png")->name(), "");
    EXPECT_EQ(vkt_CreateScale9Sprite("nothing.png"), nullptr);
    EXPECT_EQ(vkt_CreateScale9Sprite("blue.png", {100, 0})->size(), Size(60, 60));

    EXPECT_EQ(createSp("red.png")->size(), Size(40, 20));
    EXPECT_EQ(createSp("#red.png")->size(), Size(8, 8));
    EXPECT_EQ(createSp("#blue.png"), nullptr);
    EXPECT_EQ(createSp("#")->size(), Size());
}

TEST_F(Tools, WindowLocationAgreesWithTheEngineForUnscaledNodes) {
    Sprite* inner = addSprite(addSprite(scene(), "blue.png", {70, 90}), "red.png", {5, 6});
    EXPECT_EQ(getLocationInWindow(inner), inner->windowBounds().center());
}

TEST_F(Tools, PausingReachesTheWholeSubtree) {
    Node* parent = scene()->add(make<Node>());
    int ticks = 0;
    parent->add(make<Node>())->timers().everyFrame("tick", [&] { ++ticks; });
    operateAllSchedulerAndActions(parent, OperateFlag::Pause);
    step(3);
    operateAllSchedulerAndActions(parent, OperateFlag::Resume);
    step(2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Tools, EffectsGetTheirSuffixAndObeyTheSwitch) {
    vkt_PlayEffect("music/paomo");
    vkt_PlayEffect("music/sjhz.mp3");
    vktUiGlobalData::getInstance().setmEnableMusicEff(false);
    vkt_PlayEffect("music/shower");
    EXPECT_THAT(effects(), ElementsAre("music/paomo.wav", "music/sjhz.mp3"));
}

TEST_F(Tools, BothWaysOfGreyingWeighTheChannels) {
    Sprite* sprite = addSprite(scene(), "red.png", kMiddle);
    graySp(sprite);
    EXPECT_EQ(pixel(100, 100), (Rgba{76, 76, 76, 255}));
    removeGray(sprite);
    EXPECT_EQ(pixel(100, 100), kRed);
    graySp2(sprite);
    EXPECT_EQ(pixel(100, 100), (Rgba{25, 25, 25, 255}));
}

TEST_F(Tools, ANumberedAnimationStartsAfterItsStartAndIsBuiltOnce) {
    for (int i = 1; i <= 5; ++i)
        addSheetFrame(format("bird%d.png", i), 4, 4);
    vkt_CreateAni("bird", 1, 3, 0.1f, false);
    Sprite* bird = scene()->add(make<Sprite>());
    bird->run(vkt_CreateAni("bird", 1, 1, 9.0f, true));
    step(2);
    EXPECT_EQ(bird->picture(), "bird2.png");
    step(30);
    EXPECT_EQ(bird->picture(), "bird4.png");
}

TEST_F(Tools, TheFlashLasts24FramesAndOnlyTheNewestCallsBack) {
    std::string calls;
    vkt_DoFlash(10, [&] { calls += "old"; });
    step(5);
    vkt_DoFlash(10, [&] { calls += "new"; });
    step(23);
    EXPECT_EQ(calls, "");
    step();
    EXPECT_EQ(calls, "new");
    EXPECT_TRUE(scene()->children().empty());
    step(30);
    EXPECT_EQ(calls, "new");
}

TEST_F(Tools, TheFlashNeverCallsBackIntoASceneThatHasEnded) {
    const auto captured = std::make_shared<bool>(false);
    vkt_DoFlash(10, [captured] { *captured = true; });
    step(5);
    director().replaceScene(make<Scene>());
    step(30);
    EXPECT_EQ(captured.use_count(), 1);
    vkt_DoFlash(10, {});
    step(30);
    EXPECT_FALSE(*captured);
}
