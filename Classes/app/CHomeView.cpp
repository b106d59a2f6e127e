#include "Classes/app/CHomeView.h"

#include "Classes/bridge/CAdsDelegate.h"
#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/flow/Flow.h"
#include "Classes/guiTwo/vktUIProgressBar.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"
#include "engine/scene/ShaderWarmUp.h"

namespace {

constexpr const char* kBackground = "jiazaijiemian_1.png";
constexpr const char* kLogo = "logo.png";
constexpr const char* kBarTimer = "updateBar1";
constexpr float kPercentPerFrame = 2;

void recordLaunch() {
    auto& data = CGlobalData::getInstance();
    data.m_isChinese = isChinese();
    if (data.getGx6() == 1) {
        data.setGx6(2);
        data.setGx6Lv(data.getLevel());
    }
    if (const int launch = data.getChushi(); launch == 0 || launch == 1)
        data.setChushi(launch + 1);
    // A rating prompt that the last run never showed does not greet the player in this one.
    if (data.getPfWc() == 0 && data.getPfKy() == kRatingDue)
        data.setPfKy(kRatingNotDue);
    data.setCreatTj(1);
}

void startSound() {
    // Started even when switched off, so that the switch has something to resume.
    audio().playMusic("bgm.mp3", true);
    if (!vktUiGlobalData::getInstance().getmEnableMusic())
        audio().pauseMusic();
    for (const char* effect : {"music/xguang.wav", "music/paomo.wav", "music/shower.wav", "music/chuifeng.wav"})
        audio().preloadEffect(effect);
}

} // namespace

CHomeView::CHomeView() {
    setTopTouchEnabled(true);
    addPictures();
    add(make<engine::ShaderWarmUp>());
    timers().everyFrame(kBarTimer, [this] { updateBar1(); });
    recordLaunch();
    startSound();
}

CHomeView::~CHomeView() {
    textures().removeUnused();
    vkt_RemoveTexture(kBackground, true);
}

void CHomeView::decodePicturesAhead() {
    textures().decodeAhead(kBackground);
    textures().decodeAhead(kLogo);
}

void CHomeView::addPictures() {
    Sprite* background = addCentered(this, make<Sprite>(textures().frame(kBackground)));
    if (background->frame() && CPlatformDelegate::getInstance().isDeviceIPhoneX())
        background->setScale(height() / background->height());

    addSprite(this, kLogo, perVec2(0.5f, 0.759375f * uiScaleY()));

    const Vec2 barPosition(width() / 2, 50 * uiScaleY());
    addSprite(this, "jiazaijiemian_2_3.png", barPosition);
    m_bar = add(createFillBar("jiazaijiemian_2_4.png"));
    m_bar->setPosition(barPosition);
}

void CHomeView::updateBar1() {
    m_bar->setPercent(m_bar->percent() + kPercentPerFrame);
    if (m_bar->percent() < 100)
        return;
    timers().cancel(kBarTimer);
    loadResEnd_callBack();
}

void CHomeView::loadResEnd_callBack() {
    CAdsDelegate::getInstance().startLoadAds();
    CPlatformDelegate::getInstance().setBannerIsAtTop(true);
    CGlobalData::getInstance().setBannerVisible(true);
    openHome();
}
