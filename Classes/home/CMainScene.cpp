#include "Classes/home/CMainScene.h"

#include "Classes/bridge/CAdsDelegate.h"
#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/bridge/HostClasses.h"
#include "Classes/flow/Flow.h"
#include "Classes/guiTwo/MySpritel.h"
#include "Classes/guiTwo/TouchBlocker.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/LoadingCover.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/shop/ExitDialog.h"
#include "Classes/shop/TopBar.h"

#include <array>

namespace {

constexpr float kWheelCheckSeconds = 10;
constexpr int kLaterLaunch = 2;

constexpr const char* kBackgroundPicture = "sy/ys_61_bg_1.jpg";
/// No loading cover leads home, so other threads decode these while the wheel is built.
constexpr std::array kLargePictures{kBackgroundPicture,  "sy/ys_61_bt_1.png", "sy/ys_61_bt_2.png",
                                    "sy/ys_61_bt_3.png", "sy/ys_61_bt_4.png", "sy/ys_61_pic_4.png"};

constexpr std::array kReleasedPictures{"home/sybg_bg_1.jpg", "sy_bt_6.png",        "sy_bt_7.png",
                                       "home/sy_bg_1.png",   "common/yx_bg_1.png", "sy_t_9.png",
                                       "home/mf3_14_3.png",  "home/mf3_14_4.png",  "home/mf3_14_1.png"};

bool isRatingDue() {
    const CGlobalData& data = CGlobalData::getInstance();
    return data.getChushi() == kLaterLaunch && data.getPfWc() == 0 && data.getPfKy() == kRatingDue &&
           CPlatformDelegate::getInstance().isNetworkConnected();
}

} // namespace

CMainScene::CMainScene() {
    for (const char* picture : kLargePictures)
        textures().decodeAhead(picture);
    observe(kCleanUnlockNotification, [this] { onResumeNotified(); });
    engine::ActionList::stopEverywhere();
    setTopTouchEnabled(true);
    CGlobalData& data = CGlobalData::getInstance();
    if (data.getYinDao() == kTutorialRunning)
        data.setYinDao(kTutorialDone);

    createOtherDlg();
    if (isRatingDue())
        pingfenGuolv();
    fillTallScreen(*addSprite(this, kBackgroundPicture, windowCenter()));
    addModeButtons();
    m_topBar = add(make<TopBar>(), kTopBarZ);
    addShowGoldexp();
    addSideButtons();
    m_topBar->watchBanner();
    greetPlayer();
    addParentsButton();
    listenToKeyReleases();
    CPlatformDelegate::getInstance().doRequestFullAd();
}

CMainScene::~CMainScene() {
    for (const char* picture : kReleasedPictures)
        vkt_RemoveTexture(picture);
}

void CMainScene::addParentsButton() {
    const Vec2 lift(0, CPlatformDelegate::getInstance().isDeviceIPhoneXXh());
    addButton(this, CGlobalData::getInstance().m_isChinese ? "parentsBtn_zh.png" : "parentsBtn_en.png",
              perVec2(0.12f, 0.03f) + lift, parents_callBack, kTopBarZ);
}

void CMainScene::parents_callBack() {
    CPlatformDelegate::getInstance().openWebUrl(std::string(kParentsPageUrl));
}

// Also on the way back from the mini games, which stopped the check.
void CMainScene::onEnterStage() {
    updateCanGainReward();
    timers().every("updateCanGainReward", kWheelCheckSeconds, [this] { updateCanGainReward(); });
}

void CMainScene::onSceneShown() {
    frames().removeSheet("icon/gametools.plist");
    vkt_RemoveTexture("icon/gametools.png");
    m_busy = false;
    m_miniGameButton->setEnabled(true);
}

void CMainScene::onLeaveStage() {
    timers().cancelAll();
    CAdsDelegate::getInstance().leaveScene();
    CGlobalData::getInstance().m_waitFullAd = false;
}

void CMainScene::onResumeNotified() {
    if (Node* blocker = child<ColorLayer>(kZpLayerName)) {
        blocker->remove();
        CGlobalData::getInstance().setBannerVisible(true);
    }
}

void CMainScene::addtuichu() {
    toggleExitDialog(*this, kQuitGameQuestion, [this] {
        m_busy = true;
        CPlatformDelegate::getInstance().setBannerShowCall(nullptr);
        end();
    });
}
