#include "Classes/mycode/vktUiGlobalData.h"

namespace {

constexpr const char* kPackagedFont = "fonts/jianti.ttf";
constexpr const char* kSystemFont = "DengXian";

} // namespace

vktUiGlobalData::vktUiGlobalData()
    : fontName(files().exists(kPackagedFont) ? kPackagedFont : kSystemFont),
      m_musicOn(store().getBool(kMusicSwitchKey, true)), m_effectsOn(store().getBool(kEffectSwitchKey, true)) {}
