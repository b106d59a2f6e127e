#pragma once

#include "Classes/mycode/Prelude.h"
#include "Classes/mycode/Singleton.h"

#include <string>

inline constexpr const char* kMusicSwitchKey = "enableMusic";
inline constexpr const char* kEffectSwitchKey = "enableMusicEff";

/// The window that the layout is drawn for. The UI scale factors stretch it to the real one.
inline constexpr Size kDesignSize{720, 1280};

/// The settings that the widgets and the screens share.
class vktUiGlobalData final : public CSingleton<vktUiGlobalData> {
public:
    vktUiGlobalData();

    std::string fontName;
    float fontSize = 30;
    Rgb fontColor = kBlack;
    /// Given to a sound's name that has no extension.
    std::string soundSuffix = ".wav";
    /// Factors for offsets in design pixels.
    float uiScaleX = 1;
    float uiScaleY = 1;

    // The switches are read from the store once. Whoever changes one also stores it.
    bool getmEnableMusic() const { return m_musicOn; }
    void setmEnableMusic(bool on) { m_musicOn = on; }
    bool getmEnableMusicEff() const { return m_effectsOn; }
    void setmEnableMusicEff(bool on) { m_effectsOn = on; }

private:
    bool m_musicOn;
    bool m_effectsOn;
};

inline float uiScaleX() {
    return vktUiGlobalData::getInstance().uiScaleX;
}

inline float uiScaleY() {
    return vktUiGlobalData::getInstance().uiScaleY;
}

/// An offset in design pixels, multiplied by the UI scale factors.
inline Vec2 uiOffset(float x, float y) {
    return {x * uiScaleX(), y * uiScaleY()};
}
