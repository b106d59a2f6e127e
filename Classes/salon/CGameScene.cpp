/*
 * Builds the play scene, puts the customer's hair back to its starting state and takes the scene
 * down again. The constructor makes the room, the customer, the wash overlays and the bars before
 * it calls onReset, because later steps use nodes that earlier ones made. The mode flags in
 * CGlobalData decide whether onReset restores a finished look or natural hair, and whether a
 * target look is created. Leaving runs from the exit question to leave, which covers the screen
 * and opens the home scene after a short delay.
 */
#include "Classes/salon/CGameScene.h"

#include "Classes/bridge/CAdsDelegate.h"
#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/bridge/FullAdsHandler.h"
#include "Classes/bridge/VideoAdsHandler.h"
#include "Classes/flow/Flow.h"
#include "Classes/guiTwo/MySpritel.h"
#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/CShowTargetDlg.h"
#include "Classes/popups/LoadingCover.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/salon/Levels.h"
#include "Classes/shop/ExitDialog.h"
#include "Classes/shop/RewardChest.h"
#include "Classes/shop/ShopDialog.h"
#include "Classes/shop/TopBar.h"

namespace {

constexpr const char* kRoomPicture = "gamescene/mf_bg_1.jpg";
constexpr const char* kFoamPicture = "hair1/Ab_1.png";
constexpr int kFoamOverlayTag = 1;
constexpr int kNaturalColorCount = 8;

/// On the level before the first dye, no customer has that colour already.
int drawNaturalColorIndex() {
    // This draw happens on every level but is dropped on the one before the first dye, where a
    // second draw starts at 2 and so cannot give index 1.
    const int index = randomBetween(1, kNaturalColorCount);
    return CGlobalData::getInstance().getLevel() == kFirstDyeLevel - 1 ? randomBetween(2, kNaturalColorCount) : index;
}

} // namespace

CGameScene::CGameScene() {
    auto& progress = CGlobalData::getInstance();
    engine::ActionList::stopEverywhere();
    engine::seedRandom(static_cast<unsigned>(wallTime()));
    if (progress.getYinDao() == kTutorialNotStarted)
        progress.setYinDao(kTutorialRunning);
    // inTutorial reads this copy, not the stored state, so a later change to the stored state
    // alone does not switch the running play out of the tutorial.
    m_yinDao = progress.getYinDao();
    progress.m_gameScene = this;
    setTouchEnabled(true);
    setTopTouchEnabled(true);
    observe("resumeClip", [this] { onClickTest(); });
    timers().after("upshengyin", 1.2f, [] { upshengyin(); });

    addRoom();
    addCustomer();
    addWashOverlays();
    addShowGoldexp();
    createUi();
    onReset();

    if (progress.m_isFxMode) {
        fxMode(false);
        // onReset has just brought the finished look back, so this reads the updo she came in
        // with. It is saved because a replay calls onReset again, which copies m_savedUpdoStyle
        // into m_updoStyle; during the first onReset above it was still 0.
        m_updoStyle = m_savedUpdoStyle = m_role->getzaoXing();
        if (m_updoStyle != 0)
            m_updoColor = m_role->getZaoXing1()->getHairColor();
    } else if (!inTutorial()) {
        addSkipButton();
    }
    if (isLevelMode()) {
        createTargetRole();
        timers().after("showTargetRoleDlg", 0.16f, [this](float seconds) { showTargetRoleDlg(seconds); });
    }

    const bool chestOnTheLeft = progress.m_isFreeMode && !progress.m_isFxMode;
    add(make<RewardChest>(*m_goldExpNode, perVec2(chestOnTheLeft ? 0.25f : 0.73f, 0.5f) + Vec2(0, 400)));
    m_goldExpNode->watchBanner(m_targetFrame);
    addEyeFollow();
}

CGameScene::~CGameScene() {
    auto& progress = CGlobalData::getInstance();
    // Another game scene may have registered itself in its constructor before this one is
    // destroyed. Clearing the pointer unconditionally would then cut off the newer scene.
    if (progress.m_gameScene == this)
        progress.m_gameScene = nullptr;
    progress.setAllShipinCanUseOnce(false);
    textures().removeUnused();
    vkt_RemoveTexture(kRoomPicture);
    vkt_RemoveTexture(kFoamPicture);
    FullAdsHandler::getInstance().cleanFullCallbacks();
}

// Level play has no flag of its own: it is what remains when both other modes are off.
bool CGameScene::isLevelMode() {
    const auto& progress = CGlobalData::getInstance();
    return !progress.m_isFreeMode && !progress.m_isFxMode;
}

bool CGameScene::inTutorial() const {
    return m_yinDao == kTutorialRunning;
}

void CGameScene::addRoom() {
    m_renderNode = add(make<Node>());
    m_renderNode->setName(kRenderNodeName);
    fillTallScreen(*addSprite(m_renderNode, kRoomPicture, windowCenter(), -2));
}

void CGameScene::addCustomer() {
    auto& progress = CGlobalData::getInstance();
    m_userHairLen = progress.getCurUserHairLen();
    m_userHairType = progress.getCurUserHairType();
    m_naturalColorIndex = drawNaturalColorIndex();
    // The brush and updo colours start as her natural colour, so both hold a valid value before
    // anything is chosen.
    m_naturalColor = m_curColor = m_updoColor = progress.getAllHairColors().at(m_naturalColorIndex);

    m_role = m_renderNode->add(CRole::create());
    m_role->setName(kCustomerName);
    m_role->setY(static_cast<float>(CPlatformDelegate::getInstance().isDeviceIPhoneXXh()) - 20 * uiScaleY());
    m_role->setCurState(CRole::EMouthState::Unwashed);
    m_role->getZangTouFa()->recolor(m_naturalColor);

    Sprite* body = m_role->getRoleBody();
    Sprite* lap = body->add(vkt_CreateSprite(format("roleaniNew/js%d_1_1.png", progress.m_lianIndex)));
    // With a centred anchor, half its own height below zero puts the lap's top edge exactly on the
    // body's bottom edge.
    lap->setPosition(body->width() / 2, -lap->height() / 2);
}

// Needs addCustomer first, for the hair length, the colour and her position. Both overlays start
// transparent: the foam fades in while lathering and out under the shower, and the wet hair fades
// in under the shower and out under the dryer.
void CGameScene::addWashOverlays() {
    m_foamOverlay = addSprite(m_renderNode, kFoamPicture, Vec2(windowCenter().x, 0) + uiOffset(11, 935));
    m_foamOverlay->setAnchor({0.5f, 1});
    m_foamOverlay->setOpacity(0);
    m_foamOverlay->setTag(kFoamOverlayTag);

    m_wetOverlay = m_renderNode->add(CHair::createZx(format("hair1/Ac_%d.png", m_userHairLen), true));
    m_wetOverlay->setPosition(windowCenter().x, 605 * uiScaleY() + m_role->position().y);
    m_wetOverlay->setOpacity(0);
    m_wetOverlay->setTag(m_userHairLen);
    m_wetOverlay->recolor(m_naturalColor);
}

void CGameScene::addSkipButton() {
    // It stands in for the right paging button until the wash is over.
    MySpritel* skip = addButton(this, "#icon/mf_bt_1.png", m_rightBtn->position(), [this](Node* button) {
        button->setVisible(false);
        fxMode(true);
    });
    skip->setMirroredX(true);
    skip->setName(kSkipButtonName);
}

void CGameScene::addEyeFollow() {
    // Returning true keeps the moved and ended events of this touch coming. As the listener does
    // not swallow it, the scene still receives the same touch for its tools.
    const auto follow = [this](const Touch& touch) {
        m_role->doEyesfollowTools(touch.location);
        return true;
    };
    // On a child of the scene, so that it is asked before the scene takes the touch for a tool.
    m_renderNode->listen({.began = follow,
                          .moved = follow,
                          .ended = [this](const Touch&) { m_role->resetEyes(false); },
                          .swallows = false});
}

void CGameScene::upshengyin() {
    vkt_PlayEffect("music/sound_gird1.wav");
}

void CGameScene::onReset() {
    if (CGlobalData::getInstance().m_isFxMode)
        restoreFinishedLook();
    else
        restoreNaturalHair();
    m_updoStyle = m_savedUpdoStyle;
    updateShowPanZiPos();
}

// The order matters: the old updo is taken off before the look is restored, and the clip numbers
// are read from the role only afterwards, so that they match what she then wears.
void CGameScene::restoreFinishedLook() {
    m_role->setzaoXing(0);
    m_role->huanyuanFxNew("", 0, m_role);
    m_clipNumbers = m_role->getFaqia();
    // The role's tag serves as the accessory number: tag 3 puts on accessory 3, while 0 or less
    // means none.
    if (m_role->tag() >= 1)
        m_role->setShiPin(m_role->tag());
    else
        m_role->clearShiPin();
}

void CGameScene::restoreNaturalHair() {
    m_role->clearShiPin();
    m_role->setzaoXing(0);
    CRole::removeFroBianzi(m_role);
    m_clipNumbers = {};
    // Before the wash is over the pieces stay out of sight.
    if (m_washStep == WashStep::Styling)
        m_role->hideUpdo();

    for (CHair* piece : m_role->pieces()) {
        PieceLook look{.length = m_userHairLen, .type = m_userHairType, .color = m_naturalColor};
        // For the tutorial the top left piece is one step longer than the minimum and the others
        // are at it, which leaves that piece alone with length to lose.
        if (inTutorial())
            look.length = piece == m_role->getHairTopLeft() ? kMinHairLength + 1 : kMinHairLength;
        // The look has to be stored before the pixels are rebuilt, because updatePixelData is not
        // given one.
        piece->storeCutAndColors(look);
        piece->updatePixelData(true);
    }
    for (CHair* fill : m_role->fills())
        fill->recolor(m_naturalColor);
}

void CGameScene::onEnterStage() {
    m_role->stopRoleAni();
}

// The timer callbacks capture this scene, so they are cancelled here along with the wash and the
// video callbacks. The callbacks of full-screen ads are cleared in the destructor.
void CGameScene::onLeaveStage() {
    stopWashing();
    timers().cancelAll();
    CAdsDelegate::getInstance().leaveScene();
    VideoAdsHandler::getInstance().cleanVideoCallbacks();
    CGlobalData::getInstance().m_waitFullAd = false;
}

void CGameScene::onkeyBack() {
    if (auto* dialog = childWithTag<ColorLayer>(kShopDialogTag))
        dialog->remove();
    else if (!m_isExiting)
        addtuichu();
}

void CGameScene::addtuichu() {
    toggleExitDialog(*this, kLeavePlayQuestion, [this] { leave(); });
}

void CGameScene::leave() {
    // exchange sets the flag and returns its old value, so the first call goes on and a repeated
    // one stops before it can schedule a second scene change.
    if (std::exchange(m_isExiting, true))
        return;
    CPlatformDelegate::getInstance().setBannerShowCall(nullptr);
    huanFxLayerColor();
    timers().after("gotoMainScene", 0.5f, [this] { gotoMainScene(); });
}

void CGameScene::huanFxLayerColor() {
    if (!child(kLoadingCoverName))
        addLoadingCover(*this);
}

void CGameScene::gotoMainScene() {
    m_role->stopRoleAni();
    openHome();
}
