/*
 * Tests the sound engine against the real SDL mixer, asking the mixer itself what plays. SDL's
 * dummy driver stands in for a sound card, and an unknown driver name for a machine without one.
 * Each test has to open the device first, because the fixture only sets the asset folder.
 */
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "tests/support/FileContents.h"
#include "tests/support/TemporaryDirectory.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace {

constexpr const char* kWater = "music/shower.wav";

class AudioTest : public testing::Test {
protected:
    AudioTest() { engine::files().setAssetRoot(SALON_ASSET_DIR); }

    bool openDevice(const char* driver) {
        // SDL reads this variable when its audio starts, so it has to be set before the device is
        // opened.
        setenv("SDL_AUDIODRIVER", driver, 1);
        return m_audio.openDevice();
    }

    /// Stopped effects fade out first.
    static bool settlesAt(int channels) {
        // Polls every 10 milliseconds, for 5 seconds at most, and stops as soon as the number
        // fits.
        for (int tries = 0; tries < 500 && Mix_Playing(-1) != channels; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Mix_Playing(-1) == channels;
    }

    engine::Audio m_audio;
};

TEST_F(AudioTest, EffectsOverlapAndAStaleIdStopsNothing) {
    ASSERT_TRUE(openDevice("dummy"));
    const engine::EffectId first = m_audio.playEffect(kWater, true);
    m_audio.playEffect(kWater, true);
    EXPECT_EQ(Mix_Playing(-1), 2);
    m_audio.stopEffect(first);
    EXPECT_TRUE(settlesAt(1));

    // The new effect takes channel 0, which the first one has left. The old id must not reach it,
    // or a late stop would silence a stranger.
    m_audio.playEffect(kWater, true);
    m_audio.stopEffect(first);
    m_audio.stopEffect(0);
    EXPECT_EQ(Mix_FadingChannel(0), MIX_NO_FADING);
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(AudioTest, MusicPausesAndKeepsItsVolume) {
    ASSERT_TRUE(openDevice("dummy"));
    m_audio.setMusicVolume(0.5f);
    m_audio.playMusic("bgm.mp3", true);
    EXPECT_TRUE(Mix_PlayingMusic());
    // Half of the engine's range from 0 to 1 is half of the mixer's maximum.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    m_audio.pauseMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    m_audio.resumeMusic();
    EXPECT_FALSE(Mix_PausedMusic());
}

TEST_F(AudioTest, DamagedFilesPlayNothing) {
    const TemporaryDirectory folder;
    ASSERT_TRUE(openDevice("dummy"));
    // One file is empty, the other begins like a WAV file but holds no sound.
    for (const std::string contents : {"", "RIFF garbage"}) {
        const std::string file = folder.path() / (contents + ".wav");
        writeFile(file, contents);
        m_audio.playEffect(file);
        m_audio.playMusic(file, true);
    }
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(AudioTest, WithoutADeviceItIsSilentButStillMissesFiles) {
    EXPECT_FALSE(openDevice("no-such-driver"));
    m_audio.playMusic("bgm.mp3", true);
    m_audio.stopEffect(m_audio.playEffect("music/gone.wav", true));
    // The music counts as playing although nothing is heard, so callers need no special case for a
    // silent machine.
    EXPECT_TRUE(m_audio.isMusicPlaying());
    EXPECT_THAT(engine::files().missing(), testing::ElementsAre("music/gone.wav"));
}

} // namespace
