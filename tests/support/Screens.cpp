/*
 * Maps names to functions that put the game straight into a state which a player would have to
 * play up to. `openScreen` looks a name up in `kScreens` and calls its function, while
 * `screenNames` lists the same table, so a new row is all that a new screen needs. Functions for
 * the salon first write the play mode and the next customer into `CGlobalData`, then open the
 * scene. Dialogs appear over whatever scene is running, so the game must have been launched; right
 * after the launch that is the splash.
 */
#include "tests/support/Screens.h"

#include "Classes/flow/Flow.h"
#include "Classes/home/RecommendDialog.h"
#include "Classes/minigames/CLittleGameScene.h"
#include "Classes/minigames/CMiniGamePinTu.h"
#include "Classes/minigames/CMiniGameRotationBall.h"
#include "Classes/minigames/CPlayMiNiGameDialog.h"
#include "Classes/popups/CBackpackDlg.h"
#include "Classes/popups/CLoginReward.h"
#include "Classes/popups/CRateDialog.h"
#include "Classes/popups/CShengJi.h"
#include "Classes/popups/CShengJi2.h"
#include "Classes/popups/CShowTargetDlg.h"
#include "Classes/popups/CTargetRoleShow.h"
#include "Classes/popups/CToolHairColorBoxDlg.h"
#include "Classes/popups/CToolListDlg.h"
#include "Classes/popups/CToolShiPinBoxDlg.h"
#include "Classes/popups/CUsePropDlg.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/salon/CGameScene.h"
#include "Classes/shop/AddGoldDialog.h"
#include "Classes/shop/AddGoldRukouDialog.h"
#include "Classes/shop/AddSgDialog.h"
#include "Classes/shop/AddZsDialog.h"
#include "Classes/shop/AddZsgxDialog.h"
#include "Classes/shop/ShortageTips.h"
#include "engine/scene/Director.h"
#include "tests/support/Popups.h"

#include <stdexcept>
#include <string>

namespace {

void openEmptyScene() {
    // Gives a dialog opened next a bare background, instead of the scene that was running.
    engine::director().replaceScene(engine::make<engine::Scene>());
}

// Sets both flags every time, so that no mode is left over from a screen opened earlier in the
// same process.
void openSalonInMode(bool free, bool restyle) {
    CGlobalData& data = CGlobalData::getInstance();
    data.m_isFreeMode = free;
    data.m_isFxMode = restyle;
    // Comes after the flags and before the salon opens, so that mode and customer are both settled
    // when the scene is built.
    data.generateRoleAttribute(true, -1, -1);
    openSalon();
}

// Each instance is a plain function without parameters, which is what a row of the table can point
// to. It suits dialogs that are made without arguments and need no data set before `show`.
template <class Dialog>
void showDialog() {
    make<Dialog>()->show();
}

void openSalonWithRequests() {
    openSalonInMode(true, false);
    // Works on the scene that `CGlobalData` points to, so the salon has to be opened first.
    CGlobalData::getInstance().m_gameScene->createDaoju();
}

void showTargetCopy() {
    auto* dialog = make<CTargetRoleShow>();
    dialog->setTargetRole(makeStyledCustomer(4, 16), nullptr, nullptr);
    dialog->show();
}

// A function pointer rather than a `std::function` lets the table be `constexpr`. Lambdas in it
// must therefore capture nothing; their arguments are written out in the row.
struct Screen {
    std::string_view name;
    void (*open)();
};

// A screen replaces the running scene; a dialog opens on top of it.
constexpr Screen kScreens[] = {
    {"empty", openEmptyScene},
    {"splash", openSplash},
    {"home", openHome},
    {"diamonds", showDialog<AddZsDialog>},
    {"coins", showDialog<AddGoldRukouDialog>},
    {"tubes", showDialog<AddSgDialog>},
    {"diamonds-short", showDialog<ZsDialog>},
    {"tubes-short", showDialog<SgDialog>},
    {"plain-exchange", showDialog<AddGoldDialog>},
    {"whole-exchange", showDialog<AddZsgxDialog>},
    {"recommendation", [] { director().runningScene()->add(make<RecommendDialog>(), vktUIDialog::kShowZOrder); }},

    {"salon", [] { openSalonInMode(false, false); }},
    {"salon-free", [] { openSalonInMode(true, false); }},
    {"salon-restyle", [] { openSalonInMode(true, true); }},
    {"salon-requests", openSalonWithRequests},
    {"salon-loading",
     [] {
         // As after a finished play: the next customer is chosen before the loading scene, which shows her.
         CGlobalData::getInstance().generateRoleAttribute(true, -1, -1);
         openSalonThroughLoading();
     }},

    {"needed-level", [] { showNeededLevel(NeedLevelIconType::Color, 5, 11); }},
    {"unlock", [] { showUnlock(UnlockType::Accessory, 1); }},
    {"target", [] { CShowTargetDlg::create(makeStyledCustomer(4, 16), 0)->show(); }},
    {"result", [] { showResult(false); }},
    {"result-perfect", [] { showResult(true); }},
    {"result-boosted", [] { showResult(false, 1, 3); }},
    {"result-stars",
     [] {
         // Fields that are not named here keep their defaults.
         showStarResult(
             {.firstTask = 5, .dyeColour = 2, .thirdTask = 2, .coins = 70, .firstMet = true, .thirdMet = true});
     }},
    {"level-up", showDialog<CShengJi2>},
    {"level-up-board", showDialog<CShengJi>},
    {"target-copy", showTargetCopy},
    {"accessory-box", showDialog<CToolShiPinBoxDlg>},
    {"color-box", showDialog<CToolHairColorBoxDlg>},
    {"tool-box", showDialog<CToolListDlg>},
    {"rate", showDialog<CRateDialog>},
    {"daily-gift", showDialog<CLoginReward>},
    {"backpack", showDialog<CBackpackDlg>},
    {"props", [] { CUsePropDlg::create(2, 0)->show(); }},

    {"dress-up", openDressUp},
    {"color-mixing", openColorMixing},

    {"mini-games", openMiniGames},
    {"sliding-puzzle", [] { playMiniGame(*make<CMiniGamePinTu>(), MiniGameKind::SlidingPuzzle); }},
    {"ball-rings", [] { playMiniGame(*make<CMiniGameRotationBall>(), MiniGameKind::BallRings); }},
    {"coins-short", showDialog<CPlayMiNiGameDialog>},
};

} // namespace

// The views point to string literals in the table, so they stay valid after the returned vector
// has gone.
std::vector<std::string_view> screenNames() {
    std::vector<std::string_view> names;
    for (const Screen& screen : kScreens)
        names.push_back(screen.name);
    return names;
}

void openScreen(std::string_view name) {
    std::string known;
    for (const Screen& screen : kScreens) {
        // Only the exact name matches, with case and hyphens.
        if (screen.name == name)
            return screen.open();
        // Gathers the names passed over. By the time the loop ends without a match it holds the
        // whole table, for the error message.
        known.append(" ").append(screen.name);
    }
    throw std::runtime_error("there is no screen '" + std::string(name) + "'; there are:" + known);
}
