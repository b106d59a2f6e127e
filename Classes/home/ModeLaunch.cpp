// The home menu's four mode buttons, and the way from each into its scene.
#include "Classes/home/CMainScene.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/customer/CHair.h"
#include "Classes/flow/Flow.h"
#include "Classes/guiTwo/MySpritel.h"
#include "Classes/home/HomeLayers.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/SalonPreload.h"
#include "Classes/progress/CGlobalData.h"

namespace {

struct ModeButtonLook {
    const char* picture;
    Vec2 offset; ///< from the window's centre
    float scale;
    const char* label;
    Vec2 chineseLabelOffset; ///< from the button's centre
    Vec2 englishLabelOffset;
};

constexpr ModeButtonLook kColorMixingLook{"sy/ys_61_bt_1.png", {149, 285}, 1, "sy_61_t_1.png", {-19, -8}, {-8, -8}};
constexpr ModeButtonLook kFreeStylingLook{"sy/ys_61_bt_2.png", {-140, 117}, 0.9f,
                                          "sy_61_t_2.png",     {-72, -60},  {-72, -37}};
constexpr ModeButtonLook kLevelLook{kLevelButtonPicture, {140, -185}, 0.9f, "sy_61_t_3.png", {-49, 49}, {-26, 32}};
constexpr ModeButtonLook kDressUpLook{"sy/ys_61_bt_4.png", {-165, -400}, 1, "sy_61_t_4.png", {-21, -85}, {-37, -86}};

Sprite* decorate(Node* button, const char* picture, Vec2 offset, int z = 0) {
    return addSprite(button, picture, perVec2Center(button) + offset, z);
}

Node* addModeButton(Node* scene, const ModeButtonLook& look, MySpritel::Click click) {
    constexpr int kAboveDecorations = 1;
    Node* button = addButton(scene, look.picture, windowCenter() + look.offset, std::move(click));
    button->setScale(look.scale);
    const bool chinese = CGlobalData::getInstance().m_isChinese;
    decorate(button, look.label, chinese ? look.chineseLabelOffset : look.englishLabelOffset, kAboveDecorations);
    return button;
}

void addDrippingDye(Node* button) {
    constexpr float kFall = 170;
    constexpr int kFaint = 50;
    Sprite* drop = decorate(button, "sy/ys_61_pic_1_1.png", {-109, 65});
    drop->setOpacity(kFaint);
    drop->run(act::loop({act::together({act::fadeIn(0.3f), act::moveBy(2, {0, -kFall})}), act::moveBy(0, {0, kFall}),
                         act::fadeTo(0, kFaint)}));
}

void addSwayingDress(Node* button) {
    Sprite* dress = decorate(button, "sy/ys_61_pic_4.png", {-24, -67});
    dress->setAnchor({0.5f, 0});
    dress->run(act::loop({act::rotateBy(2, 5), act::rotateBy(4, -10), act::rotateBy(2, 5)}));
    decorate(button, "sy/ys_61_pic_5.png", {-55, -30});
}

TexturePreloadList dressUpPreloadList() {
    constexpr int kFirstHairstyleIcons = 7;
    TexturePreloadList list = customerPreloadList();
    list.insert(list.begin(), "home/pz_t_7.png");
    list.insert(list.end(), {"hz/mote_1.png", "hz/mote_2.png"});
    for (int icon = 0; icon < kFirstHairstyleIcons; ++icon)
        list.push_back(format("view/mr_%d.png", icon));
    list.insert(list.end(), {"home/shouye_fenlei_2.png", "home/shouye_fenlei_2_1.png", "home/shouye_fenlei_3.png",
                             "home/shouye_fenlei_4.png", "home/shouye_fenlei_5.png"});
    return list;
}

TexturePreloadList preloadListFor(GameEntryMode mode) {
    if (mode == GameEntryMode::ColorMixing)
        return {"peise/peisejiemian_1_1.png", "peise/peisejiemian_1_16.png", "peise/peisejiemian_1_17.png",
                "peise/peisejiemian_1_3.png", "peise/peisejiemian_1_2.png",  "peise/peisejiemian_1_4.png",
                "peise/peisejiemian_bg_1.jpg"};
    return mode == GameEntryMode::DressUp ? dressUpPreloadList() : prepareFirstSalonVisit();
}

} // namespace

void CMainScene::addModeButtons() {
    const auto launching = [this](GameEntryMode mode) {
        return [this, mode] {
            if (claimMenu())
                startMode(mode);
        };
    };
    addDrippingDye(addModeButton(this, kColorMixingLook, launching(GameEntryMode::ColorMixing)));
    decorate(addModeButton(this, kFreeStylingLook, [this] { startSalon(true); }), "sy/ys_61_pic_3.png", {5, 42});
    const Node* level = addModeButton(this, kLevelLook, [this] { startSalon(false); });
    m_levelButtonCenter = level->localToWindow({0, 0}) + perVec2Center(level);
    addSwayingDress(addModeButton(this, kDressUpLook, launching(GameEntryMode::DressUp)));
}

void CMainScene::startSalon(bool freeStyling) {
    if (!claimMenu())
        return;
    chooseSalonPlay(freeStyling);
    startMode(GameEntryMode::Salon);
}

void CMainScene::startTutorial() {
    m_busy = true;
    chooseSalonPlay(false);
    loadGameRes(GameEntryMode::Salon);
}

void CMainScene::startMode(GameEntryMode mode) {
    if (!CPlatformDelegate::getInstance().isFullAdFinished()) {
        loadGameRes(mode);
        return;
    }
    CGlobalData& data = CGlobalData::getInstance();
    data.m_waitFullAd = true;
    data.setShowInterstitialAd(guarded(this, [this, mode] {
        if (CGlobalData::getInstance().m_waitFullAd)
            loadGameRes(mode);
    }));
}

void CMainScene::loadGameRes(GameEntryMode mode) {
    CHair::setNeedRemoveTexture(false);
    add(LoadingDlg::create(preloadListFor(mode)), kLoadingZ)->setLoadResCallBack([mode] { loadResEnd_callBack(mode); });
}

void CMainScene::loadResEnd_callBack(GameEntryMode mode) {
    CHair::setNeedRemoveTexture(true);
    CPlatformDelegate::getInstance().setBannerShowCall(nullptr);
    switch (mode) {
    case GameEntryMode::Salon:
        return openSalon();
    case GameEntryMode::DressUp:
        return openDressUp();
    case GameEntryMode::ColorMixing:
        return openColorMixing();
    }
}
