/*
 * Passes sounds and volumes on to the audio engine. Effects all go through startEffect, which
 * checks the effect switch; music has no such check. The volume getters ask the engine, not the
 * stored values.
 */
#include "Classes/mycode/Sound.h"

#include "Classes/mycode/vktUiGlobalData.h"

#include <tuple>

namespace {

std::string soundFile(const std::string& name) {
    // A dot anywhere in the path counts as an extension, even one in a folder name.
    return name.find('.') == std::string::npos ? name + vktUiGlobalData::getInstance().soundSuffix : name;
}

} // namespace

void vkt_PlayEffect(const std::string& name, bool loop) {
    // The id is dropped, so a looping effect that must be stopped by its id has to be started with
    // startEffect.
    std::ignore = startEffect(name, loop);
}

EffectId startEffect(const std::string& name, bool loop) {
    return vktUiGlobalData::getInstance().getmEnableMusicEff() ? audio().playEffect(soundFile(name), loop) : 0;
}

void vkt_PlayBgMusic(const std::string& name, bool loop) {
    audio().playMusic(soundFile(name), loop);
}

void vkt_SetBgMusicValume(float volume) {
    audio().setMusicVolume(volume);
    store().setFloat("bgValume", volume);
}

float vkt_GetBgMusicValume() {
    return audio().musicVolume();
}

void vkt_SetEffectValume(float volume) {
    audio().setEffectsVolume(volume);
    store().setFloat("effectValume", volume);
}

float vkt_GetEffectValume() {
    return audio().effectsVolume();
}
