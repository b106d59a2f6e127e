#pragma once

#include "engine/audio/Audio.h"
#include "engine/files/Files.h"

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <string>

namespace engine {

/// An open audio device with the sounds loaded for it.
class Mixer final {
public:
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    bool isOpen() const { return m_open; }

    void playMusic(std::string_view name, bool loop);
    void setMusicPaused(bool paused);
    void setVolumes(float music, float effects);

    /// Null for a file that is missing or damaged.
    Mix_Chunk* loadEffect(std::string_view name);
    void playEffect(std::string_view name, bool loop, EffectId id);
    void stopEffect(EffectId id);

private:
    static constexpr int kChannels = 24;

    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
    using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

    bool m_open = false;
    /// Music is decoded as it plays, so its file stays in memory.
    Bytes m_musicFile;
    Music m_music{nullptr, &Mix_FreeMusic};
    std::map<std::string, Chunk, std::less<>> m_effects;
    std::array<EffectId, kChannels> m_channelEffects{};
};

} // namespace engine
