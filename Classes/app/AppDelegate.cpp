/*
 * Starts the game and reacts when it goes to the background and comes back. willOpenWindow
 * prepares what early picture decoding needs, and didFinishLaunching runs prepareGame before the
 * splash opens. The two background handlers mirror each other: input, the director's clock and the
 * music stop together and return together, the music only if it is enabled.
 */
#include "Classes/app/AppDelegate.h"

#include "Classes/app/AssetScrambling.h"
#include "Classes/app/CHomeView.h"
#include "Classes/app/GameConfig.h"
#include "Classes/flow/Flow.h"
#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/mycode/Tools.h"

#include <array>

namespace {

constexpr Size kFallbackScreenSize{360, 720};

constexpr std::array kSearchPaths{"minigame",         "gamescene",           "minigame/common",
                                  "minigame/BirdFly", "minigame/CardMemory", "minigame/FindDifferences",
                                  "minigame/Sorting"};

void adaptToScreen() {
    // A screen without a usable width or height would spoil the scaling worked out below, so a
    // fixed size stands in.
    if (director().screenSize().width <= 0 || director().screenSize().height <= 0)
        director().setScreenSize(kFallbackScreenSize);
    GameConfig::setDesignDeviceSize(kDesignSize);
    GameConfig::adpativeScreen();
}

void addSearchPaths() {
    for (const char* folder : kSearchPaths)
        files().addSearchPath(folder);
    // The two folders are chosen by separate tests: the minigame pictures by the engine's
    // language, the others by isChinese.
    const bool simplifiedChinese = engine::currentLanguage() == engine::Language::Chinese;
    files().addSearchPath(simplifiedChinese ? "minigame/chinese" : "minigame/english");
    files().addSearchPath(isChinese() ? "chinese" : "english");
}

} // namespace

void prepareGame() {
    engine::seedRandom(static_cast<unsigned>(wallTime()));
    // Comes before the steps that may load assets.
    installAssetUnscrambling();
    adaptToScreen();
    vktUiGlobalData::getInstance();
    addSearchPaths();
    vktUISpriteEx::setTouchMusic(kButtonSound);
}

AppDelegate::~AppDelegate() {
    destroyAllSingletons();
}

engine::GlAttributes AppDelegate::glAttributes() const {
    // Eight bits per colour channel, a 24-bit depth buffer with an 8-bit stencil, and no
    // multisampling.
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

void AppDelegate::willOpenWindow() {
    installAssetUnscrambling();
    // The search paths have to be known before pictures are decoded ahead, or they would not be
    // found in these folders.
    addSearchPaths();
    CHomeView::decodePicturesAhead();
}

bool AppDelegate::didFinishLaunching() {
    prepareGame();
    openSplash();
    return true;
}

void AppDelegate::didEnterBackground() {
    engine::input().setEnabled(false);
    director().setPaused(true);
    audio().pauseMusic();
}

void AppDelegate::willEnterForeground() {
    engine::input().setEnabled(true);
    director().setPaused(false);
    // Music the player has switched off must stay silent after a return, so the setting is asked
    // first.
    if (vktUiGlobalData::getInstance().getmEnableMusic())
        audio().resumeMusic();
    notify(kCleanUnlockNotification);
}
