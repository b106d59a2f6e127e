/*
 * Launches the whole game against a scripted host and checks what the start settles: the design
 * size, the search paths and texts for the language, the splash, the launch counter and the music.
 * State that has to be there at the start is set first, and relaunch then makes the game read it
 * again. The last test sends the game to the background and back.
 */
#include "Classes/app/CHomeView.h"
#include "Classes/app/GameConfig.h"
#include "Classes/flow/Flow.h"
#include "Classes/mycode/StringTable.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"
#include "tests/support/GameTest.h"

using Launch = GameTest;

TEST_F(Launch, TheDesignGrowsAlongTheScreensLongerSide) {
    // The design is at least 720 by 1280 and grows along one side. A 1080 by 2160 screen is scaled
    // by 1.5 to 720 by 1440, and 1440 / 1280 gives the background scale 1.125. A 1200 by 1600
    // screen is scaled by 1.25 to 960 by 1280, which gives 960 / 720.
    const struct {
        Size screen;
        Size design;
        float bgScale;
    } cases[] = {{{720, 1280}, {720, 1280}, 1},
                 {{1080, 2160}, {720, 1440}, 1.125f},
                 {{720, 1560}, {720, 1560}, 1.21875f},
                 {{1200, 1600}, {960, 1280}, 4.0f / 3}};
    launch();
    for (const auto& each : cases) {
        director().setScreenSize(each.screen);
        // Dropped so that no scale from the previous case is carried over.
        GameConfig::destroyInstance();
        GameConfig::adpativeScreen();
        EXPECT_EQ(windowSize(), each.design);
        EXPECT_FLOAT_EQ(GameConfig::getInstance().getBgScale(), each.bgScale);
    }
}

TEST_F(Launch, TheLanguageChoosesTheFoldersAndTheTexts) {
    const struct {
        const char* locale;
        const char* miniGames;
        const char* folder;
        const char* word;
    } cases[] = {{"zh_CN", "minigame/chinese", "chinese", "照片"},
                 {"zh_HK", "minigame/english", "chinese", "照片"},
                 {"fr_FR", "minigame/english", "english", "photo"}};
    launch();
    for (const auto& each : cases) {
        scriptedHost().setLocale(each.locale);
        relaunch();
        const std::vector<std::string> paths = files().searchPaths();
        ASSERT_EQ(paths.size(), 9U);
        EXPECT_EQ(paths[7], each.miniGames);
        EXPECT_EQ(paths[8], each.folder);
        EXPECT_THAT(getLocalString("saveTip"), testing::HasSubstr(each.word));
        // Compared through string_view because == on two C strings would compare their addresses.
        EXPECT_EQ(CGlobalData::getInstance().m_isChinese, std::string_view(each.folder) == "chinese");
    }
}

TEST_F(Launch, TheSplashFillsItsBarIn50FramesAndLeaves) {
    launch();
    const ProgressTimer* bar = find<ProgressTimer>("jiazaijiemian_2_4.png");
    ASSERT_NE(bar, nullptr);
    // The bar gains 2 percent a frame and may have moved during the launch. From 4 percent, for
    // example, 49 - 2 = 47 steps lead to 98.
    step(49 - static_cast<int>(bar->percent()) / 2);
    ASSERT_NE(scene<CHomeView>(), nullptr);
    EXPECT_EQ(bar->percent(), 98);
    // The fiftieth frame replaces the scene, so bar must not be read after it.
    step();
    EXPECT_EQ(scene<CHomeView>(), nullptr);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(textures().find("jiazaijiemian_1.png"), nullptr);
}

TEST_F(Launch, TheSplashCoversATallScreen) {
    setScreenSize({1080, 2400});
    launch();
    // The design is 720 by 1600 here. The rectangle is half a unit smaller on each side to allow
    // for rounding.
    EXPECT_TRUE(isContainsRect(get("jiazaijiemian_1.png").bounds(), {0.5f, 0.5f, 719, 1599}));
}

TEST_F(Launch, EachOneIsCountedUpToTwoAndDisarmsAnUnshownRatingPrompt) {
    // A pointer to the function, so that each data() asks for the instance anew after a relaunch.
    const auto data = &CGlobalData::getInstance;
    launch();
    EXPECT_EQ(data().getChushi(), 1);
    for (const int rated : {0, 1}) {
        data().setPfKy(kRatingDue);
        data().setPfWc(rated);
        relaunch();
        EXPECT_EQ(data().getChushi(), 2);
        // A prompt that was due is withdrawn when no rating was given, and stays as it was when
        // one was.
        EXPECT_EQ(data().getPfKy(), rated ? kRatingDue : kRatingNotDue);
    }
}

TEST_F(Launch, ComingBackResumesOnlyMusicThatIsSwitchedOn) {
    store().setBool(kMusicSwitchKey, false);
    launch();
    EXPECT_FALSE(audio().isMusicPlaying());
    int returns = 0;
    const auto subscription = engine::subscribe(kCleanUnlockNotification, [&] { ++returns; });
    for (const bool musicOn : {false, true}) {
        vktUiGlobalData::getInstance().setmEnableMusic(musicOn);
        background();
        EXPECT_FALSE(engine::input().enabled());
        foreground();
        EXPECT_TRUE(engine::input().enabled());
        EXPECT_EQ(audio().isMusicPlaying(), musicOn);
    }
    background();
    EXPECT_FALSE(audio().isMusicPlaying());
    // The notification belongs to coming back: two returns are counted, and the third trip to the
    // background adds none.
    EXPECT_EQ(returns, 2);
}
