#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Mixer;

/// Names one playing of an effect. Ids are never reused, and 0 names none.
using EffectId = unsigned;

/// Background music and sound effects. Without an audio device it keeps the same state in silence.
class Audio final {
public:
    using EffectObserver = std::function<void(std::string_view name)>;

    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// False when there is no device to play on.
    bool openDevice();
    /// Stops and forgets everything, and lets go of the device.
    void close();

    void playMusic(std::string_view name, bool loop);
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;
    /// Volumes run from 0 to 1.
    void setMusicVolume(float volume);
    float musicVolume() const { return m_musicVolume; }

    void preloadEffect(std::string_view name);
    EffectId playEffect(std::string_view name, bool loop = false);
    /// Harmless for an effect that has ended.
    void stopEffect(EffectId id);
    void stopLoopedEffects();
    bool isLooping(std::string_view name) const;
    void setEffectsVolume(float volume);
    float effectsVolume() const { return m_effectsVolume; }

    /// The observer hears of every effect that starts, with or without a device.
    void setEffectObserver(EffectObserver observer);

private:
    enum class MusicState { None, Playing, Paused };

    std::unique_ptr<Mixer> m_mixer;
    MusicState m_music = MusicState::None;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
    EffectId m_lastEffect = 0;
    std::map<EffectId, std::string> m_loopedEffects;
    EffectObserver m_effectObserver;
};

Audio& audio();

} // namespace engine
