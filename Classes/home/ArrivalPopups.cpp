// What greets the player in the home menu: the gift for an update, the calendar, or the guide to the first play.
#include "Classes/home/CMainScene.h"

#include "Classes/guiTwo/FingerHint.h"
#include "Classes/guiTwo/MySpritel.h"
#include "Classes/guiTwo/TouchBlocker.h"
#include "Classes/home/HomeLayers.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"

namespace {

constexpr int kGiftVersion = 17;
constexpr int kUpdateGiftCoins = 1000;

void addGuideFinger(Node* scene, Vec2 position) {
    constexpr float kRaisedScale = 2;
    constexpr float kRaisedAngle = 60;
    Node* finger = addButton(scene, "ty_pic_24.png", position, {}, kGuideZ);
    finger->setName(kFingerName);
    finger->setScale(kRaisedScale);
    finger->setRotation(kRaisedAngle);
    finger->setOpacity(0);
    finger->run(act::loop({act::together({act::fadeIn(0.2f), act::scaleTo(0.2f, 1), act::rotateTo(0.2f, 10)}),
                           act::wait(0.8f), act::fadeOut(0), act::wait(0.25f), act::fadeTo(0, 100),
                           act::scaleTo(0, kRaisedScale), act::rotateTo(0, kRaisedAngle)}));
}

} // namespace

void CMainScene::greetPlayer() {
    CGlobalData& data = CGlobalData::getInstance();
    if (data.getYinDao() != kTutorialNotStarted && data.getBanBen() == 0) {
        showBanben();
        return;
    }
    tanChu();
    data.setBanBen(kGiftVersion);
}

void CMainScene::tanChu() {
    CGlobalData& data = CGlobalData::getInstance();
    if (data.getSongSg() == 0) {
        data.setSongSg(1);
        if (data.getXinTaoLingqu() == 1 && data.getXinTaoNum() <= kGiftDays)
            xinrenCreat();
    } else if (data.getYinDao() == kTutorialNotStarted) {
        addTouchBlocker(this, kGuideBlockerName, kGuideZ);
        yindao();
    }
}

void CMainScene::showBanben() {
    Node* cover = addTouchBlocker(this, kGiftLayerName, kGiftZ, kMaskColor);
    Sprite* panel = addCentered(cover, vkt_CreateSprite("gxbj.png"));
    addSprite(panel, "gxjl.png", perVec2Center(panel) + Vec2(-8, 275));
    Node* claim =
        addButton(panel, "gxbt.png", perVec2Center(panel) + Vec2(0, -265), [this, cover](SpriteButton* button) {
            button->setEnabled(false);
            vkt_PlayEffect(kRewardSound);
            CGlobalData::getInstance().setBanBen(kGiftVersion);
            credit(Currency::Coins, kUpdateGiftCoins);
            cover->remove();
            tanChu();
        });
    addCentered(claim, vkt_CreateSprite("gxjb.png"));
}

void CMainScene::yindao() {
    addTouchBlocker(this, "yindaoLayerColor", kGuideZ);
    addGuideFinger(this, m_levelButtonCenter);
    const auto start = [this](Node* target) {
        target->setVisible(false);
        startTutorial();
    };
    addButton(this, kLevelButtonPicture, m_levelButtonCenter, start, kGuideZ + 1)->setOpacity(0);
}
