/*
 * Sets up the background and the top bar with its counter for the scenes that derive from it, and
 * keeps the bar clear of the banner. The banner's notification leads to onBannerShow, and the
 * constructor calls the same code itself for a banner that is already up. The bar is only ever
 * lowered for a banner, not raised again.
 */
#include "Classes/minigames/MiniGameScene.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/minigames/MiniGameKind.h"
#include "Classes/mycode/DigitLabel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/LoadingCover.h"
#include "Classes/progress/CGlobalData.h"

#include <algorithm>

namespace {

/// How far the top bar reaches into the window; the rest of it waits above for tall screens and banners.
constexpr float kTopBarReach = 125;
constexpr float kTopBarShareBelowBanner = 0.52f;
constexpr float kBannerSlideSeconds = 0.3f;

} // namespace

MiniGameScene::MiniGameScene(const char* counterIcon, const char* bannerNotification, int topBarZ) {
    const CPlatformDelegate& platform = CPlatformDelegate::getInstance();
    fillTallScreen(*addSprite(this, "minigame/common/minigameSelBg.jpg", windowCenter()));

    const float scale = CGlobalData::getInstance().getScaleForSp();
    // In a window 1280 high, with both scales at 1, the bar's lower edge is at 1155 before the
    // device's own term is added.
    const float bottom =
        height() - kTopBarReach * uiScaleY() * scale + static_cast<float>(platform.isDeviceIPhoneXSh());
    m_topBar = addSprite(this, "minigame/common/x_bg_2.png", {width() / 2, bottom}, topBarZ);
    // Anchored at the middle of its lower edge, so the bar's y means that edge here and in
    // onBannerShow.
    m_topBar->setAnchor({0.5f, 0});
    m_topBar->setScale(scale);

    addSprite(m_topBar, counterIcon, uiOffset(220, 80));
    m_counter = m_topBar->add(make<GlyphLabel>("", digitFont("minigame/common/x_t_1.png")));
    m_counter->setName("counter");
    // Anchored at its left edge, so that longer numbers grow to the right, away from the icon.
    m_counter->setAnchor({0, 0.5f});
    m_counter->setPosition(uiOffset(300, 80));

    setTopTouchEnabled(true);
    observe(bannerNotification, [this] { onBannerShow(); });
    // Has to come after the bar is built and placed, as onBannerShow reads its position and
    // height.
    showBannerUp();
}

void MiniGameScene::onkeyBack() {
    // The flag is set by the first call, so a second press cannot pop the scene below as well.
    if (!std::exchange(m_leaving, true))
        director().popScene();
}

void MiniGameScene::showOnCounter(int number) {
    m_counter->setText(toStr(number));
}

void MiniGameScene::onBannerShow() {
    const float banner = CPlatformDelegate::getInstance().getBannerHeight();
    if (banner <= 0)
        return;
    const Vec2 now = m_topBar->position();
    // With a window 1280 high, a banner of 100 and a bar of 200, this is 1280 - (100 + 104) =
    // 1076. A bar already lower than the result stays where it is.
    const float belowBanner = height() - (banner + kTopBarShareBelowBanner * m_topBar->height());
    // An earlier slide would otherwise go on pulling the bar towards its old target.
    m_topBar->stopActions();
    m_topBar->run(act::moveTo(kBannerSlideSeconds, {now.x, std::min(belowBanner, now.y)}));
}

void MiniGameScene::showBannerUp() {
    if (CPlatformDelegate::getInstance().getIsBannerShow())
        onBannerShow();
}

bool MiniGameScene::top_touchBegin(const Touch& touch) {
    addTapSparkle(touch);
    return false;
}

vktUISpriteEx* addMiniGameButton(Node* parent, const char* caption, Vec2 position, Callback click) {
    vktUISpriteEx* button = addTouchSprite(parent, "minigame/common/x_bt_3.png", position, std::move(click));
    addCentered(button, vkt_CreateSprite(inPlayersLanguage(caption)));
    return button;
}
