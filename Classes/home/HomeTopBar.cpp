// The home menu's top bar and the buttons down its side.
#include "Classes/home/CMainScene.h"

#include "Classes/bridge/CAdsDelegate.h"
#include "Classes/flow/Flow.h"
#include "Classes/guiTwo/MySpritel.h"
#include "Classes/guiTwo/vktUIProgressBar.h"
#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/home/HomeLayers.h"
#include "Classes/home/TurnTableLayer.h"
#include "Classes/mycode/DigitLabel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/shop/CloseButton.h"
#include "Classes/shop/CurrencyDialog.h"
#include "Classes/shop/TopBar.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kExperiencePicture = "sy/shouye_tiao_1_3.png";
constexpr const char* kTooltipName = "txtBg";
constexpr float kBadgeScale = 0.85f;
constexpr float kTooltipSeconds = 2;
constexpr int kWheelCloseZ = 100;

void showExperienceTooltip(Node& badge, const Node& tapArea) {
    NineSlice* tooltip = badge.add(vkt_CreateScale9Sprite("home/mf3_14_1.png", {200 * uiScaleX(), 46 * uiScaleY()}), 2);
    if (!tooltip)
        return;
    tooltip->setName(kTooltipName);
    tooltip->setPosition(perVec2(1.05f, -0.3f, &tapArea));
    tooltip->setScale(kBadgeScale);
    tooltip->run(act::sequence({act::wait(kTooltipSeconds), act::removeSelf()}));

    const CGlobalData& data = CGlobalData::getInstance();
    const std::string text = format("%d/%d", data.getExpValue(), CGlobalData::getNeedExpLevelUp(data.getLevel()));
    addCentered(tooltip, make<GlyphLabel>(text, cellFont("number/mf3_14_t_3.png", 17, 22, '/')))->setScale(uiScaleX());
}

} // namespace

void CMainScene::addShowGoldexp() {
    addLevelBadge();
    m_topBar->addCounters([this] { onAddGold(); }, [this] { onAddDiamond(); });
    setGoldLable(m_topBar->counter(Currency::Coins));
    setGoldLableZs(m_topBar->counter(Currency::Diamonds));
}

void CMainScene::addLevelBadge() {
    const CGlobalData& data = CGlobalData::getInstance();
    Sprite* badge = addSprite(m_topBar, "sy/shouye_tiao_1_1.png", perVec2Center(m_topBar) + Vec2(-323, 580));
    badge->setScale(kBadgeScale);
    auto* level = badge->add(make<GlyphLabel>(toStr(data.getLevel()), cellFont("sy/dengji_shuzi_1.png", 28, 38)));
    level->setAnchor({0, 0.5f});
    level->setScale(1.1f);
    level->setPosition(perVec2Center(badge) + Vec2(32, 0));

    const auto placeBar = [&](Node* part) {
        part->setAnchor({0, 0.5f});
        part->setScale(kBadgeScale);
        part->setPosition(perVec2Center(badge) + Vec2(std::trunc(level->width() - 3) + 49, 0));
        badge->add(part);
    };
    placeBar(vkt_CreateSprite("sy/shouye_tiao_1_2.png"));
    vktUIProgressBar* bar = vktUIProgressBar::create(kExperiencePicture);
    placeBar(bar);
    // Never quite empty or full, so that it reads as a bar.
    bar->setPercentage(std::clamp(data.hadFinishSpaceLevelUp() * 100, 5.0f, 95.0f));

    MySpritel* tapArea = MySpritel::create(kExperiencePicture, [this, badge](Node* sender) {
        if (!m_busy && !badge->child(kTooltipName))
            showExperienceTooltip(*badge, *sender);
    });
    tapArea->setOpacity(0);
    placeBar(tapArea);
}

void CMainScene::addSideButtons() {
    const auto atHeight = [this](float y) { return perVec2Center(m_topBar) + Vec2(295, y); };
    m_miniGameButton = addButton(m_topBar, "home/shouye_1_10.png", atHeight(365), [this] {
        if (!claimMenu())
            return;
        m_miniGameButton->setEnabled(false);
        openMiniGames();
    });
    addButton(m_topBar, "home/shouye_1_7.png", atHeight(260), [this] {
        if (claimMenu())
            showSet();
    });
    vktUISpriteEx* wheelButton =
        addTouchSprite(m_topBar, "home/shouye_1_6.png", atHeight(470), [this] { onBoundsTouch(); });
    wheelButton->setPressZoom(0.1f);
    if (Particles* badge = Particles::load("qiandao.plist"))
        m_wheelBadge = addCentered(wheelButton, badge);
}

void CMainScene::openShop(Currency currency) {
    if (claimMenu())
        openCurrencyDialog(currency, this, guarded(this, [this] { onHide(); }));
}

void CMainScene::createOtherDlg() {
    m_wheel = make<TurnTableLayer>();
    m_wheel->setName("TurnTableLayer");
    m_wheel->show(this);
    m_wheel->setZ(kWheelZ);
    m_wheel->setVisible(false);
}

void CMainScene::onBoundsTouch() {
    if (m_wheel->visible() || !claimMenu())
        return;
    m_wheel->setVisible(true);
    Node* layer = addTouchBlocker(m_wheel, "backLayerForTurnTableLayer", 1);
    const auto close = [this, layer] {
        if (m_wheel->getIsTableROtating())
            return;
        m_wheel->setVisible(false);
        onHide();
        textures().removeUnused();
        layer->remove();
    };
    // Unlike other close buttons it must outlast a tap, which a turning wheel refuses.
    addButton(layer, kCloseButtonPicture, perVec2(0.85f, 0.7f, layer), close, kWheelCloseZ);
}

void CMainScene::updateCanGainReward() {
    if (m_wheelBadge)
        m_wheelBadge->setVisible(CGlobalData::getInstance().canTurnTableFree() ||
                                 CAdsDelegate::getInstance().isRewardedAdLoaded());
}
