#pragma once

#include "Classes/mycode/Prelude.h"

#include <string>

inline constexpr const char* kButtonSound = "music/sub_button.wav";
inline constexpr const char* kRewardSound = "music/sjhz.mp3";
inline constexpr const char* kPayoutSound = "music/jsjl.mp3";
inline constexpr const char* kErrorSound = "music/error.mp3";

/// Plays while the effect switch is on. A name without a dot gets ".wav".
void vkt_PlayEffect(const std::string& name, bool loop = false);

/// The same for an effect that is stopped later with `audio().stopEffect`. 0 while the switch is off.
[[nodiscard]] EffectId startEffect(const std::string& name, bool loop);

/// Plays whatever the music switch says.
void vkt_PlayBgMusic(const std::string& name, bool loop);

// Volumes run from 0 to 1. The setters also store them.
void vkt_SetBgMusicValume(float volume);
float vkt_GetBgMusicValume();
void vkt_SetEffectValume(float volume);
float vkt_GetEffectValume();
