/*
 * Plays music and effects through SDL_mixer. Music streams from file bytes kept in a member, while
 * effects are decoded once and cached by name. Each channel remembers the id of the effect last
 * started on it, which is how `stopEffect` finds its sound.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <cmath>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// At 44100 samples a second, one buffer holds about 23 milliseconds of sound.
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;
/// Cutting a loop off dead would click.
constexpr int kFadeOutMilliseconds = 40;

// The stream reads the bytes in place without copying them, so they must outlive it.
SDL_RWops* streamOf(const Bytes& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

void logDamaged(std::string_view name) {
    logError("cannot play " + std::string(name) + ": " + Mix_GetError());
}

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

Mixer::Mixer() : m_open(Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
    if (m_open)
        Mix_AllocateChannels(kChannels);
    else
        logInfo(std::string("playing without sound: ") + Mix_GetError());
}

Mixer::~Mixer() {
    // Sounds are freed before the device closes; left to the members' own destructors, they would
    // be freed after it.
    m_music.reset();
    m_effects.clear();
    if (m_open)
        Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playMusic(std::string_view name, bool loop) {
    // The old music still reads from `m_musicFile`, so it must go before those bytes are replaced.
    m_music.reset();
    auto file = files().read(name);
    if (!file)
        return;
    m_musicFile = std::move(*file);
    m_music.reset(Mix_LoadMUS_RW(streamOf(m_musicFile), SDL_TRUE));
    if (!m_music || Mix_PlayMusic(m_music.get(), loop ? kForever : 1) != 0)
        logDamaged(name);
}

void Mixer::setMusicPaused(bool paused) {
    if (paused)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

void Mixer::setVolumes(float music, float effects) {
    Mix_VolumeMusic(mixerVolume(music));
    Mix_MasterVolume(mixerVolume(effects));
}

Mix_Chunk* Mixer::loadEffect(std::string_view name) {
    if (const auto loaded = m_effects.find(name); loaded != m_effects.end())
        return loaded->second.get();
    const auto file = files().read(name);
    Chunk chunk(file ? Mix_LoadWAV_RW(streamOf(*file), SDL_TRUE) : nullptr, &Mix_FreeChunk);
    if (file && !chunk)
        logDamaged(name);
    // A failed load is stored as null, so later calls neither read the file again nor log the
    // error again.
    return m_effects.emplace(name, std::move(chunk)).first->second.get();
}

void Mixer::playEffect(std::string_view name, bool loop, EffectId id) {
    Mix_Chunk* chunk = loadEffect(name);
    if (!chunk)
        return;
    // Here the number counts repeats, so 0 plays once, unlike the 1 for music. With all channels
    // busy the result is -1 and the effect is dropped.
    if (const int channel = Mix_PlayChannel(kAnyChannel, chunk, loop ? kForever : 0); channel >= 0)
        m_channelEffects.at(channel) = id;
}

void Mixer::stopEffect(EffectId id) {
    // A channel's id is overwritten when it is reused, so a late stop cannot hit a newer effect.
    for (int channel = 0; channel < kChannels; ++channel)
        if (m_channelEffects.at(channel) == id)
            Mix_FadeOutChannel(channel, kFadeOutMilliseconds);
}

} // namespace engine
