/*
 * Ends the work on a customer when the compare button is pressed. In level mode the result dialog
 * opens, with a button for a video reward if an ad is loaded. In free play the look is stored and
 * the dress-up scene opens, either at once or from the callback of a full-screen ad.
 */
#include "Classes/salon/CGameScene.h"

#include "Classes/bridge/CAdsDelegate.h"
#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/bridge/VideoRequest.h"
#include "Classes/flow/Flow.h"
#include "Classes/guiTwo/MySpritel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/CCompareDlg.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/shop/VideoOffer.h"

namespace {

constexpr const char* kDoubleRewardName = "m_CoinExp";

} // namespace

void CGameScene::onCompareBtn() {
    // With two fingers the preview can open, and borrow the target, while this button is held.
    if (m_finished || m_isExiting || (isLevelMode() && !m_targetRole))
        return;
    // Set before either ending starts, so a second press cannot run one twice.
    m_finished = true;
    if (isLevelMode())
        showResult();
    else
        sendToDressUp();
}

void CGameScene::showResult() {
    m_resultDlg = make<CCompareDlg>();
    m_resultDlg->setName("dCCompareDlg");
    if (inTutorial())
        endTutorial();
    m_resultDlg->setRoleInfo(m_role, m_targetRole, m_coinPropCount, m_expPropCount, m_lastWashStep, &m_clipNumbers,
                             &m_clipLevels);
    if (CAdsDelegate::getInstance().isRewardedAdLoaded())
        addDoubleRewardButton();
    m_resultDlg->show(this);
}

void CGameScene::sendToDressUp() {
    auto& progress = CGlobalData::getInstance();
    // The finished customer is not counted in the m_isFxMode mode.
    if (!progress.m_isFxMode)
        setPfNum();
    m_tubes.commit();
    operateAllSchedulerAndActions(m_role, OperateFlag::Pause);
    store().setString(finishedLookKey(), baocunJl());
    progress.setFxCurrent(0);

    auto& platform = CPlatformDelegate::getInstance();
    platform.setBannerShowCall(nullptr);
    // Without a full-screen ad ready there is nothing to wait for.
    if (!platform.isFullAdFinished())
        return openDressUp();
    // The callback checks this flag again when it runs, so clearing the flag in the meantime
    // cancels the change of scene. The lambda captures nothing and so does not depend on this
    // scene still existing.
    progress.m_waitFullAd = true;
    progress.setShowInterstitialAd([] {
        if (CGlobalData::getInstance().m_waitFullAd)
            openDressUp();
    });
}

void CGameScene::setPfNum() {
    CGlobalData::getInstance().countFinishedCustomer();
}

std::string CGameScene::baocunJl() {
    return m_role->toRecord(m_updoStyle, m_clipNumbers).toText();
}

void CGameScene::addDoubleRewardButton() {
    // The button is hidden as soon as it is tapped, and in this flow only declining the offer or
    // cancelling the video brings it back. After a reward it stays hidden, so the reward is taken
    // once.
    const auto offer = [this] {
        showDoubleRewardButton(false);
        showSpKuang();
    };
    MySpritel* button =
        addButton(m_resultDlg, "jianglifb.png", perVec2(0.5f, 0.35f, m_resultDlg) + Vec2(259.2f, 0), offer, 100);
    button->setName(kDoubleRewardName);
    // Starts invisible at scale 0, then grows after 0.3 seconds and pulses between 1.05 and 0.95.
    button->setScale(0);
    button->run(act::loop({act::wait(0.3f), act::scaleTo(0.4f, 1.05f), act::scaleTo(0.4f, 0.95f)}));
    if (Particles* twinkle = Particles::load("qiandao.plist"))
        addCentered(button, twinkle);
}

void CGameScene::showDoubleRewardButton(bool visible) {
    // Does nothing without a result dialog or when the button was never added.
    if (Node* button = m_resultDlg ? m_resultDlg->child(kDoubleRewardName) : nullptr)
        button->setVisible(visible);
}

void CGameScene::showSpKuang() {
    // Asked again here, because the state of the ad may have changed since the button was made.
    if (!CAdsDelegate::getInstance().isRewardedAdLoaded())
        return;
    Node* panel = showVideoOffer(
        *this, "spanzi.png", [this] { showShiPing(); }, [this] { showDoubleRewardButton(true); });
    addSprite(panel, "jiangliwenzi.png", perVec2(0.5f, 0.55f, panel));
}

void CGameScene::showShiPing() {
    requestVideo(*this, addTouchBlocker(this, kZpLayerName, kNoticeZ),
                 {.onRewarded = [this] { addZsForSp(); }, .onCancelled = [this] { addZsForSp1(); }});
}

void CGameScene::addZsForSp() {
    if (m_resultDlg)
        m_resultDlg->setAddExpAndCoin(m_resultDlg->getAddgold(), m_resultDlg->getAddExp());
}

void CGameScene::addZsForSp1() {
    showDoubleRewardButton(true);
}
