/*
 * Checks the free helper functions that build sprites and animations, walk node trees, play
 * effects, grey pictures and flash the screen. KitTest supplies the two picture files, and
 * addSheetFrame() adds sheet frames that may share a file's name, which shows the source a helper
 * prefers. Several helpers keep what they built under a name, so the order of calls inside a test
 * matters. Results are read from sizes, pixels, or the picture shown after a number of frames.
 */
#include "Classes/mycode/Grey.h"
#include "tests/kit/KitTest.h"

using Tools = KitTest;
using testing::ElementsAre;

TEST_F(Tools, ASheetFrameComesBeforeAFileAndAnEmptySpriteLast) {
    EXPECT_EQ(vkt_CreateSprite("red.png")->size(), Size(40, 20));
    // From here on the name stands for both an 8 x 8 frame and a 40 x 20 file, so the size tells
    // which one was used.
    addSheetFrame("red.png", 8, 8);
    EXPECT_EQ(vkt_CreateSprite("red.png")->size(), Size(8, 8));
    EXPECT_EQ(vkt_CreateSprite("red.png")->name(), "red.png");
    // A missing picture gives an unnamed sprite instead of null; the scale-9 variant below does
    // return null and its callers have to check.
    EXPECT_EQ(vkt_CreateSprite("nothing.png")->name(), "");
    EXPECT_EQ(vkt_CreateScale9Sprite("nothing.png"), nullptr);
    // A wanted size with a zero side is ignored, leaving the picture's own 60 x 60.
    EXPECT_EQ(vkt_CreateScale9Sprite("blue.png", {100, 0})->size(), Size(60, 60));

    EXPECT_EQ(createSp("red.png")->size(), Size(40, 20));
    // A leading "#" looks among sheet frames alone, so "#blue.png" fails although that file
    // exists. Without it createSp takes the file, even though a frame of that name exists.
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
    // The timer belongs to a child, while pausing and resuming name the parent. The three paused
    // frames are not made up for later: just the two after resuming count.
    parent->add(make<Node>())->timers().everyFrame("tick", [&] { ++ticks; });
    operateAllSchedulerAndActions(parent, OperateFlag::Pause);
    step(3);
    operateAllSchedulerAndActions(parent, OperateFlag::Resume);
    step(2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Tools, HidingAndSeekingGoDepthFirstAndHidingOnlyOnStage) {
    Sprite* root = vkt_CreateSprite("blue.png");
    // This one sits two levels down under the first child, the next directly under the root but
    // later. A search by levels would find the later one first.
    Sprite* deep = addSprite(root->add(make<Node>()), "red.png", {});
    addSprite(root, "red.png", {});
    EXPECT_EQ(seekNodeByName(root, "red.png"), deep);
    // The root has no parent yet, so hiding must change nothing; the same call works once it is in
    // the scene.
    operateVisible(root, OperateFlag::Hide);
    EXPECT_TRUE(deep->visible());
    operateVisible(scene()->add(root), OperateFlag::Hide);
    EXPECT_FALSE(deep->visible());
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
    // Pure red weighted by 0.299 gives 255 * 0.299 = 76. The second way weighs red at about a
    // tenth, hence 25 below.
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
    // This asks for one picture of 9 s under a name already built, and must get the first
    // animation back: pictures 2 to 4 at 0.1 s. After 32 frames it shows the last one, where a
    // fresh animation would still be at bird2.
    bird->run(vkt_CreateAni("bird", 1, 1, 9.0f, true));
    step(2);
    EXPECT_EQ(bird->picture(), "bird2.png");
    step(30);
    EXPECT_EQ(bird->picture(), "bird4.png");
}

TEST_F(Tools, ASheetsAnimationStopsAtAGapAndALooseOneSkipsIt) {
    std::string entries;
    // Number 3 is left out on purpose. The sheet's animation ends at leaf2, while createAnimation
    // passes over the hole and collects 1, 2 and 4.
    for (const int number : {1, 2, 4})
        entries += format("<key>leaf%d.png</key><dict><key>width</key><integer>4</integer>"
                          "<key>height</key><integer>4</integer></dict>",
                          number);
    writeAsset("leaves.plist", "<plist><dict><key>frames</key><dict>" + entries + "</dict></dict></plist>");
    Sprite* leaf = scene()->add(make<Sprite>());
    leaf->run(vkt_CreateAniFromPlist("leaves.plist", "blue.png", "leaf", 0.1f));
    step(60);
    EXPECT_EQ(leaf->picture(), "leaf2.png");
    EXPECT_EQ(createAnimation("leaf", 4, 1, 0.1f, "falling", false).frames.size(), 3);
    // Asking for a single picture still gives three, since the animation is kept under "falling"
    // and the new numbers are not looked at.
    EXPECT_EQ(createAnimation("leaf", 1, 1, 0.1f, "falling", false).frames.size(), 3);
}

TEST_F(Tools, AFlipSpriteJoinsAPictureToItsMirrorImage) {
    Image halves(40, 20, kRed);
    // The left 20 columns turn blue and the right 20 stay red. Joined to its mirror image the
    // sprite covers x 60 to 140 in four bands of 20, blue, red, red, blue, and each sample sits in
    // the middle of a band.
    for (int row = 0; row < halves.height; ++row)
        std::fill_n(&halves.at(0, row), 20, kBlue);
    ASSERT_TRUE(halves.savePng(assetPath("halves.png")));
    addCentered(scene(), vkt_CreateFlipSprite("halves.png", true));
    EXPECT_THAT((std::array{pixel(70, 100), pixel(90, 100), pixel(110, 100), pixel(130, 100)}),
                ElementsAre(kBlue, kRed, kRed, kBlue));
}

TEST_F(Tools, TheFlashLasts24FramesAndOnlyTheNewestCallsBack) {
    std::string calls;
    vkt_DoFlash(10, [&] { calls += "old"; });
    step(5);
    // Five frames in, the second flash takes over and has its own full 24 frames: nothing after
    // 23, the call on the next. The 30 extra frames show that neither callback comes late or
    // twice.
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
    // One owner left means the callback and the copy it captured were destroyed with the scene,
    // not just left uncalled.
    EXPECT_EQ(captured.use_count(), 1);
    // A flash without a callback must also reach its end.
    vkt_DoFlash(10, {});
    step(30);
    EXPECT_FALSE(*captured);
}
