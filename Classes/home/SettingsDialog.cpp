// The switches for sounds and music, and the ways to rate the game and to write to us.
#include "Classes/home/CMainScene.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/guiTwo/MySpritel.h"
#include "Classes/guiTwo/TouchBlocker.h"
#include "Classes/home/HomeLayers.h"
#include "Classes/mycode/Tools.h"
#include "Classes/shop/CloseButton.h"

namespace {

bool effectsOn() {
    return vktUiGlobalData::getInstance().getmEnableMusicEff();
}

// Changes the flag that effectsOn reads, the stored setting and the audible volume together, so
// that the picture, the saved choice and the sound agree.
void switchEffects(bool on) {
    vktUiGlobalData::getInstance().setmEnableMusicEff(on);
    store().setBool(kEffectSwitchKey, on);
    audio().setEffectsVolume(on ? 1 : 0);
}

bool musicOn() {
    return vktUiGlobalData::getInstance().getmEnableMusic();
}

void switchMusic(bool on) {
    vktUiGlobalData::getInstance().setmEnableMusic(on);
    store().setBool(kMusicSwitchKey, on);
    audio().setMusicVolume(on ? 1 : 0);
    // Music is paused as well as muted, so turning it on again has to resume it besides restoring
    // the volume.
    if (on)
        audio().resumeMusic();
    else
        audio().pauseMusic();
}

// What differs between the two switches. Plain function pointers let the entries be constants, and
// addSwitch builds either one from them.
struct Switch {
    const char* name;
    const char* knobName; ///< tubiao: "icon"
    const char* knobPicture;
    const char* caption;
    float side; ///< -1 left, 1 right
    bool (*isOn)();
    void (*turn)(bool on);
};

constexpr Switch kEffectSwitch{
    "musicBtnEff", "tubiaoEff", "set/tankuang_shezhi_2_3.png", "tankuang_shezhi_1_5.png", -1, effectsOn, switchEffects};
constexpr Switch kMusicSwitch{"musicBtn", "tubiao",   "set/tankuang_shezhi_2_5.png", "tankuang_shezhi_1_6.png", 1,
                              musicOn,    switchMusic};

// Builds caption, track and knob around the panel's middle. The sign of side mirrors the offsets:
// the caption lies 130 to the left for -1 and 130 to the right for 1.
void addSwitch(Node* panel, const Switch& setting) {
    constexpr const char* kOnPicture = "set/tankuang_shezhi_2_4.png";
    constexpr const char* kOffPicture = "set/tankuang_shezhi_2_1.png";
    const Vec2 middle = perVec2Center(panel);
    addSprite(panel, setting.caption, middle + Vec2(130 * setting.side, 155));
    MySpritel* track = addQuietButton(panel, kOnPicture, middle + Vec2(125 * setting.side, 80));
    track->setName(setting.name);
    // guan is "off" and kai "on"; the knob covers the one that does not apply.
    addSprite(track, "tankuang_shezhi_2_2.png", perVec2Center(track) + Vec2(-35, 0))->setName("guan");
    addSprite(track, "tankuang_shezhi_2_2_1.png", perVec2Center(track) + Vec2(35, 0))->setName("kai");
    // The knob is a child of the panel, not of the track, so its place must be worked out from the
    // track's position.
    Sprite* knob = panel->add(vkt_CreateSprite(setting.knobPicture));
    knob->setName(setting.knobName);

    // Reads the setting afresh through isOn, so one function serves for the first display and for
    // later taps. It captures copies, because the button calls it long after addSwitch has
    // returned.
    const auto showState = [setting, track, knob] {
        track->setFrame(vkt_GetSpriteFrame(setting.isOn() ? kOnPicture : kOffPicture));
        // For the right-hand switch, whose track is 125 right of the middle, the knob stands at 80
        // when on and at 170 when off.
        knob->setPosition(track->position() + Vec2(setting.isOn() ? -45 : 45, -5));
    };
    showState();
    track->setCallback([setting, showState] {
        // The setting changes before the click is played, so switching the effects on is heard and
        // switching them off is silent.
        setting.turn(!setting.isOn());
        vkt_PlayEffect(kButtonSound);
        showState();
    });
}

} // namespace

void CMainScene::showSet() {
    Node* layer = addTouchBlocker(this, kProspectsLayerName, kSettingsZ, kMaskColor);
    Node* panel = addQuietButton(layer, "duihuan/jinbi/tankuang_duihuan_1_2.png", perVec2Center(layer) + Vec2(0, 75));
    const Vec2 middle = perVec2Center(panel);
    // Shared by the close button and the rating button, so both leave the dialog in the same way.
    const auto close = [this, layer] {
        onHide();
        layer->remove();
    };
    addCloseButton(*panel, {0.925f, 0.865f}, close);
    addSprite(panel, "set/tankuang_shezhi_2_6.png", middle + Vec2(0, 105));
    addSprite(panel, "tankuang_shezhi_1_1.png", middle + Vec2(0, 270));
    addSwitch(panel, kEffectSwitch);
    addSwitch(panel, kMusicSwitch);

    // The dialog closes with or without a network; the rating step follows only when there is one.
    addButton(panel, "set/tankuang_shezhi_1_3.png", middle + Vec2(-103, -215), [this, close] {
        close();
        if (CPlatformDelegate::getInstance().isNetworkConnected())
            pingfenGuolv();
    });
    // Unlike rating, writing a mail leaves the settings layer in place.
    addButton(panel, "set/tankuang_shezhi_1_2.png", middle + Vec2(103, -215), [this] {
        onHide();
        CPlatformDelegate::getInstance().doSendEmail();
    });
}
