/*
 * Builds the tool bar and the top bar and handles their buttons. createUi lays six panels in a
 * row, one window width apart, and puts each tool of the layout table on its panel; turnToPage
 * sets m_curPage and slides the whole row until that page is centred. Page 0 holds the wash, and
 * the left button does not lead back to it. Replay returns to the first styling page with the
 * starting hair, and the photo button plays a flash before the photo view opens.
 */
#include "Classes/salon/CGameScene.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/mycode/Tools.h"
#include "Classes/photo/CPhotoView.h"
#include "Classes/popups/CShowTargetDlg.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/salon/RequestPanel.h"
#include "Classes/salon/Tool.h"
#include "Classes/shop/CurrencyDialog.h"
#include "Classes/shop/PickerList.h"
#include "Classes/shop/TopBar.h"

#include <algorithm>

namespace {

constexpr int kToolBarZ = 10;
constexpr int kShownPanelZ = 99;
constexpr int kPickerZ = 100;
constexpr int kIdleReplayOpacity = 102;
constexpr int kIdlePhotoOpacity = 153;
constexpr int kFlashStep = 10;

float bottomInset() {
    return static_cast<float>(CPlatformDelegate::getInstance().isDeviceIPhoneXXh());
}

vktUISpriteEx* addTopButton(Node* bar, const char* picture, float x, Callback click) {
    vktUISpriteEx* button = addTouchSprite(bar, picture, perVec2(0, 0.5f, bar) + Vec2(x, 575), std::move(click));
    button->setScale(0.85f);
    return button;
}

} // namespace

void CGameScene::createUi() {
    m_topUINode = add(make<Node>(), kToolBarZ);
    m_topUINode->setName(kTopUiNodeName);
    m_clipLevels.fill(kMinBraidLevel);

    // The picker panel is a child of the scene, so its z of 100 is weighed against the tool bar
    // node's 10. The 99 of the tool panels counts only inside that node.
    m_pickerPanel = add(vkt_CreateSprite(kPickerPanelPicture), kPickerZ);
    m_pickerPanel->setName("v_dikuang");
    m_pickerPanel->setAnchor({1, 0.5f});
    m_pickerPanel->setVisible(false);
    addPagingButtons();

    for (int index = 0; index < kPanelCount; ++index) {
        m_panels[index] = m_topUINode->add(vkt_CreateSprite("mf_pic_5.png"), kShownPanelZ);
        m_panels[index]->setAnchor({0.5f, 1});
        m_panels[index]->setPosition(panelPosition(index));
    }
    m_panels.front()->setName(kWashPanelName);
    for (const ToolLayout& layout : toolLayouts()) {
        // layout.panel is used as an index into m_panels and has to lie between 0 and 5.
        m_tools.push_back(addTool(*m_panels[layout.panel], layout));
        furnishTool(*m_tools.back());
    }
    tool(ToolKind::Foam).setName(kFoamToolName);
    addFinishButton();
}

void CGameScene::addPagingButtons() {
    // The tutorial is checked at each press and not when the button is made, so the same two
    // buttons switch to normal paging once inTutorial turns false.
    m_leftBtn =
        addTouchSprite(m_topUINode, "icon/mf_bt_1.png", {0, 0}, [this] { inTutorial() ? onLeftBtnYd() : onLeftBtn(); });
    m_rightBtn = addTouchSprite(m_topUINode, "icon/mf_bt_1.png", {0, 0},
                                [this] { inTutorial() ? onRightBtnYd() : onRightBtn(); });
    const Vec2 left{0.6f * m_leftBtn->width(), 210 * uiScaleY() + bottomInset()};
    m_leftBtn->setPosition(left);
    m_leftBtn->setName("m_leftBtn");
    // Both paging buttons start hidden, and turnToPage shows them as the page allows.
    m_leftBtn->setVisible(false);
    m_rightBtn->setPosition(windowSize().width - left.x, left.y);
    m_rightBtn->setName("m_rightBtn");
    m_rightBtn->setMirroredX(true);
    m_rightBtn->setVisible(false);
}

/// Adds what stays on the panel when the tool is picked up.
void CGameScene::furnishTool(CTool& tool) {
    Node* panel = tool.parent();
    const ToolKind kind = kindOf(tool);
    if (isWashTool(kind)) {
        // The wash tool itself is transparent at rest. What the player sees on the panel is the
        // separate icon, placed at the same spot.
        tool.setOpacity(0);
        m_washToolIcons.push_back(addSprite(panel, restingPicture(kind), tool.position()));
        m_washToolNodes.insert(m_washToolNodes.end(), {&tool, m_washToolIcons.back()});
    } else if (kind == ToolKind::ColorBrush) {
        m_brushTip = tool.childWithTag<CHair>(kBrushTipTag);
        addSprite(panel, "icon/mf_pic_10.png", tool.position() - tool.size().at(0.3f, 0.11f))->setName(kBottleName);
    } else if (kind == ToolKind::GradientComb) {
        m_combTip = tool.childWithTag<CHair>(kCombTipTag);
        Sprite* bottle = addSprite(panel, "icon/gradient_kicon.png", tool.position() - tool.size().at(0.05f, 0.05f));
        bottle->setName(kGradientBottleName);
        bottle->setScale(0.95f);
        addCentered(bottle, vkt_CreateSprite("icon/gradient_moren.png"))->setName(kEmptyGradientName);
    }
}

void CGameScene::addFinishButton() {
    const bool saves = CGlobalData::getInstance().m_isFreeMode;
    Sprite* panel = m_panels.back();
    m_finishBtn = addTouchSprite(panel, saves ? "sy/baocunfaxin_1_1.png" : "gamescene/wb_bt_1.png",
                                 {panel->width() / 2, 155 * uiScaleY()}, [this] { onCompareBtn(); });
    m_finishBtn->setName("m_finishBtn");
    m_finishBtn->setPressZoom(0.1f);
    if (!saves)
        addSprite(m_finishBtn, "wb_t_2.png", perVec2(0.5f, 0.45f, m_finishBtn));
}

void CGameScene::addShowGoldexp() {
    m_goldExpNode = add(make<TopBar>(), kTopBarZ);

    const float scale = CGlobalData::getInstance().getScaleForSp();
    m_topBg = addSprite(m_goldExpNode, "common/mf_bg_2.png", perVec2(0.5f, 1) - uiOffset(0, 125 * scale));
    m_topBg->setAnchor({0.5f, 0});
    m_topBg->setScale(scale);
    m_topBg->setVisible(false);

    addTopButton(m_goldExpNode, "sy/huishouye_anniu_1.png", 50, [this] { onkeyBack(); });
    m_replayBtn = addTopButton(m_goldExpNode, "sy/chongwan_anniu_1.png", 220, [this] { onReplay(); });
    m_replayIcon = addCentered(m_replayBtn, vkt_CreateSprite("sy/chongwan_anniu_1.png"));
    armReplay(false);
    m_photoBtn = addTopButton(m_goldExpNode, "sy/zhaoxiang_anniu_1.png", 135, [this] { onSaveBtn(); });
    m_photoBtn->setOpacity(kIdlePhotoOpacity);
    m_photoBtn->setEnabled(false);

    m_goldExpNode->addCounters([this] { onAddGold(); }, [this] { onAddDiamond(); });
}

/// The height from which things hang under the top bar: the larger `share`, the lower.
float CGameScene::belowTopStrip(float share) const {
    constexpr float kPaintedShare = 8.0f / 11;
    // Only 8/11 of the picture's height counts. If height() is 110, a share of 1 gives y + 100 -
    // 80, which is y + 20, and a share of 0.5 gives y + 60.
    return m_topBg->position().y + 100 - share * kPaintedShare * m_topBg->height();
}

CTool& CGameScene::tool(ToolKind kind) const {
    // The search goes by tag, which holds the tool's kind. The kind must be one that the layout
    // table put on a panel, because the result is dereferenced directly.
    return **std::ranges::find(m_tools, static_cast<int>(kind), &CTool::tag);
}

Vec2 CGameScene::panelPosition(int index) const {
    // With a window 640 wide and page 2 current, panel 2 sits at x 320, panel 1 at -320 and panel
    // 4 at 1600. The anchor is the top edge, so the lowest 70 units of a panel hang below the
    // inset.
    return {windowCenter().x + windowSize().width * static_cast<float>(index - m_curPage),
            m_panels[index]->height() - 70 + bottomInset()};
}

void CGameScene::updateShowPanZiPos() {
    for (int index = 0; index < kPanelCount; ++index) {
        // A slide still under way is stopped first, or two moves would pull at the same panel.
        // Targets are absolute, so a slide cut short still ends in the right place.
        m_panels[index]->stopActions();
        m_panels[index]->run(act::moveTo(0.5f, panelPosition(index)));
        m_panels[index]->setZ(index == m_curPage ? kShownPanelZ : kShownPanelZ - 1);
    }
}

void CGameScene::turnToPage(int page) {
    closePicker();
    // Must be set before updateShowPanZiPos, which works out the positions from it. Page 1 shows
    // just the right button, page 5 just the left, and pages 2 to 4 show both.
    m_curPage = page;
    m_leftBtn->setVisible(page > kFirstStylingPage);
    m_rightBtn->setVisible(page < kLastPage);
    updateShowPanZiPos();
}

void CGameScene::onLeftBtn() {
    // m_dragTool stays set until a tool has finished its stroke, so the page cannot slide away
    // beneath a tool at work.
    if (m_curPage > kFirstStylingPage && !m_dragTool)
        turnToPage(m_curPage - 1);
}

void CGameScene::onRightBtn() {
    if (m_curPage == kLastPage || m_dragTool)
        return;
    // Going on from a styling page makes replay available; the step from the wash on page 0 to
    // page 1 leaves it as it was.
    if (m_curPage >= kFirstStylingPage)
        armReplay(true);
    turnToPage(m_curPage + 1);
}

void CGameScene::armReplay(bool armed) {
    const int opacity = armed ? kOpaqueHair : kIdleReplayOpacity;
    m_replayLocked = !armed;
    m_replayBtn->setEnabled(armed);
    m_replayBtn->setOpacity(opacity);
    m_replayIcon->setOpacity(opacity);
}

void CGameScene::onReplay() {
    if (inTutorial() || m_replayLocked)
        return;
    // A stroke that is under way must not reach the hair that starts over.
    if (m_dragTool)
        m_dragTool->setUserObject(nullptr);
    armReplay(false);
    // Has to come before onReset: restoreNaturalHair calls hideUpdo only in the styling step. A
    // replay therefore starts with styling and does not repeat the wash.
    m_washStep = WashStep::Styling;
    turnToPage(kFirstStylingPage);
    onReset();
    hyCz();
    if (RequestPanel* requests = requestPanel())
        requests->checkAccessory(0);
}

void CGameScene::onAddGold() {
    openCurrencyDialog(Currency::Coins, this);
}

void CGameScene::onAddDiamond() {
    openCurrencyDialog(Currency::Diamonds, this);
}

void CGameScene::onSaveBtn() {
    // Disabled before the flash so that a second press cannot start another one; the view's leave
    // callback enables it again.
    m_photoBtn->setEnabled(false);
    vkt_DoFlash(kFlashStep, guarded(this, [this] { onImgSaveEnd(); }));
    vkt_PlayEffect("music/xguang.wav");
}

void CGameScene::onImgSaveEnd() {
    // The side panel's photo button stays enabled, and may have been held while the frame opened.
    if (m_photoView)
        return;
    m_photoView = make<CPhotoView>();
    // The view gets the addresses of the scene's own clip arrays, which must stay valid for as
    // long as it reads them.
    m_photoView->setTargetRole(m_role, &m_clipNumbers, &m_clipLevels);
    // Another photo needs both steps: the button has to respond again, and onImgSaveEnd returns
    // early while m_photoView is set.
    m_photoView->setLeaveCallback([this] {
        m_photoBtn->setEnabled(true);
        m_photoView = nullptr;
    });
    m_photoView->show(this);
}
