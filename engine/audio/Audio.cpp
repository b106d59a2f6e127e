/*
 * Keeps the state of music and effects and passes each change on to a mixer if a device is open.
 * The state is updated with or without a mixer, so questions such as `isLooping` get the same
 * answers in silence.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"

#include <algorithm>

namespace engine {
namespace {

/// A sound that is not there is reported even when there is no device to load it for.
bool checkExists(std::string_view name) {
    const bool exists = files().exists(name);
    if (!exists)
        files().reportMissing(name);
    return exists;
}

} // namespace

// Defined here because destroying the `unique_ptr` needs the complete `Mixer`, which the header
// only declares.
Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::openDevice() {
    close();
    auto mixer = std::make_unique<Mixer>();
    if (!mixer->isOpen())
        return false;
    // Kept only once it is open, so a non-null `m_mixer` means there is a device.
    m_mixer = std::move(mixer);
    m_mixer->setVolumes(m_musicVolume, m_effectsVolume);
    return true;
}

void Audio::close() {
    // `m_lastEffect` is not reset, so an id from before closing cannot name a newer effect.
    m_mixer.reset();
    m_music = MusicState::None;
    m_musicVolume = 1.0f;
    m_effectsVolume = 1.0f;
    m_loopedEffects.clear();
}

void Audio::playMusic(std::string_view name, bool loop) {
    m_music = checkExists(name) ? MusicState::Playing : MusicState::None;
    // Called for a missing file too, because the mixer lets go of the old music before it reads
    // the new.
    if (m_mixer)
        m_mixer->playMusic(name, loop);
}

void Audio::pauseMusic() {
    if (m_music != MusicState::Playing)
        return;
    m_music = MusicState::Paused;
    if (m_mixer)
        m_mixer->setMusicPaused(true);
}

void Audio::resumeMusic() {
    // Only paused music resumes; without this, music that was never started would count as
    // playing.
    if (m_music != MusicState::Paused)
        return;
    m_music = MusicState::Playing;
    if (m_mixer)
        m_mixer->setMusicPaused(false);
}

bool Audio::isMusicPlaying() const {
    return m_music == MusicState::Playing;
}

void Audio::setMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_mixer)
        m_mixer->setVolumes(m_musicVolume, m_effectsVolume);
}

void Audio::preloadEffect(std::string_view name) {
    if (checkExists(name) && m_mixer)
        m_mixer->loadEffect(name);
}

EffectId Audio::playEffect(std::string_view name, bool loop) {
    logInfo("sound " + std::string(name));
    // Incremented first, so the first id is 1 and 0 stays free.
    const EffectId id = ++m_lastEffect;
    if (loop)
        m_loopedEffects.emplace(id, name);
    if (checkExists(name) && m_mixer)
        m_mixer->playEffect(name, loop, id);
    if (m_effectObserver)
        m_effectObserver(name);
    return id;
}

void Audio::stopEffect(EffectId id) {
    m_loopedEffects.erase(id);
    if (m_mixer)
        m_mixer->stopEffect(id);
}

void Audio::stopLoopedEffects() {
    // `stopEffect` erases the entry, so the loop takes the first one anew each time instead of
    // holding an iterator.
    while (!m_loopedEffects.empty())
        stopEffect(m_loopedEffects.begin()->first);
}

bool Audio::isLooping(std::string_view name) const {
    return std::ranges::any_of(m_loopedEffects, [name](const auto& effect) { return effect.second == name; });
}

void Audio::setEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_mixer)
        m_mixer->setVolumes(m_musicVolume, m_effectsVolume);
}

void Audio::setEffectObserver(EffectObserver observer) {
    m_effectObserver = std::move(observer);
}

Audio& audio() {
    static Audio instance;
    return instance;
}

} // namespace engine
