/*
 * Plays the game through its scenes to find the longest frame and the growth of memory. The
 * helpers tap their way along fixed routes, each leaving from CMainScene and returning to it, so
 * they can be chained. Meanwhile the watch draws and times frames from the player's frame
 * observer, so the waits in the helpers are measured as well. The bare window's peak is taken
 * first and subtracted at the end.
 */
#include "bench/Benchmarks.h"
#include "bench/ChangeWatch.h"
#include "bench/FirstFrame.h"
#include "bench/SeasonedPlayer.h"

namespace {

constexpr const char* kHomeButton = "huishouye_anniu_1.png";
/// What a scene does this soon after it appears, such as opening a dialog, belongs to the change.
constexpr float kArrivalSeconds = 0.6f;
constexpr float kPageSeconds = 0.6f;

// Scenes are told apart by class name. If the scene already showing has that name, the wait ends
// at once.
void arriveAt(Player& player, const std::string& scene) {
    player.waitUntil([&] { return classNameOf(*player.scene()) == scene; }, scene);
    player.wait(kArrivalSeconds);
    player.scriptedHost().forgetCalls();
}

void go(Player& player, std::string_view button, const std::string& scene) {
    player.tap(button);
    arriveAt(player, scene);
}

void finishStyling(Player& player) {
    player.tap("m_tiaoguo");
    player.wait(kPageSeconds);
    // The last page is known by its missing right button, so the number of pages is not fixed
    // here.
    while (player.find("m_rightBtn")) {
        player.tap("m_rightBtn");
        player.wait(kPageSeconds);
    }
    player.tap("m_finishBtn");
}

// The home button does not leave the salon by itself: a second button has to be tapped before the
// main scene comes.
void leaveSalon(Player& player) {
    player.tap(kHomeButton);
    go(player, "tuichuyouxi_1_4.png", "CMainScene");
}

void serveTwoCustomers(Player& player) {
    constexpr float kCountUpSeconds = 6;
    go(player, "ys_61_bt_3.png", "CGameScene");
    player.waitUntilGone("CShowTargetDlg");
    finishStyling(player);
    player.wait(kCountUpSeconds);
    player.tap("wc_t_19.png");
    // The dialog, not a scene name, marks the second customer, as a name alone could not tell her
    // salon from the first one.
    player.waitFor("CShowTargetDlg");
    player.waitUntilGone("CShowTargetDlg");
    leaveSalon(player);
}

void styleDressUpAndRestyle(Player& player) {
    go(player, "ys_61_bt_2.png", "CGameScene");
    finishStyling(player);
    arriveAt(player, "ClothingSc");
    go(player, "qqg02.png", "CGameScene");
    leaveSalon(player);
}

void visit(Player& player, std::string_view button, const std::string& scene) {
    go(player, button, scene);
    go(player, kHomeButton, "CMainScene");
}

/// Three of the four, in turn.
void playMiniGames(Player& player, int round) {
    go(player, "shouye_1_10.png", "CMiNiGameSelectView");
    // Round 2 plays games 2, 3 and 4, and the remainder turns them into the pictures [3], [4] and
    // [1].
    for (int game = round; game < round + 3; ++game) {
        player.tap("yx_bg_2.png[" + std::to_string(game % 4 + 1) + "]");
        player.wait(kArrivalSeconds);
        go(player, "x_t_20.png", "CLittleGameScene");
        go(player, "x_t_5.png", "CMiNiGameSelectView");
    }
    go(player, "x_bt_4.png", "CMainScene");
}

} // namespace

void changeScenes(benchmark::State& state) {
    // Runs in a process of its own, so its memory does not add to this one's.
    const double bareMb = startBareWindow().peakMb;
    SeasonedPlayer player;
    // The test player's notes would count as the game's memory.
    engine::audio().setEffectObserver(nullptr);
    engine::audio().openDevice();
    player.launch();
    // Made after the launch, since it takes the current scene as its starting point. Declared
    // after the player, it is destroyed first and removes its observer while the player still
    // exists.
    ChangeWatch watch(player);
    while (state.KeepRunning()) {
        arriveAt(player, "CMainScene");
        // A round is twenty changes, so the 20th and the 200th lead to the same screen.
        for (int round = 0; !watch.done(); ++round) {
            serveTwoCustomers(player);
            styleDressUpAndRestyle(player);
            visit(player, "ys_61_bt_4.png", "ClothingSc");
            visit(player, "ys_61_bt_1.png", "ColorSc");
            playMiniGames(player, round);
        }
    }
    state.SetLabel("longest frame: " + watch.longestFrameScene());
    state.counters["scene_change_ms"] = watch.longestFrameMs();
    state.counters["bare_mb"] = bareMb;
    // The peak covers the whole life of this process: 150 MB against a bare 60 MB gives 90.
    state.counters["rss_over_bare_mb"] = memoryOf("self").peakMb - bareMb;
    state.counters["rss_growth_pct"] = watch.growthPercent();
}
