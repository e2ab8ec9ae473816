/*
 * Runs the sound code against SDL_mixer with a driver that makes no sound. The fixture opens the
 * device and puts an `Audio` on top; tests start and stop sounds through that, then ask SDL_mixer
 * itself what its channels hold. Sounds are decoded for real, so bad files in the assets are found
 * here.
 */
#include "engine/audio/Mixer.h"
#include "tests/support/GameTest.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <span>

namespace fs = std::filesystem;

namespace velvetine {
namespace {

/// The real mixer, on a driver that needs no sound card.
class AudioTest : public GameTest {
protected:
    static std::unique_ptr<AudioDevice> openWithDriver(const char* driver) {
        // Override priority makes the choice win over an environment variable that names another
        // driver.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        return openMixer();
    }

    // Channel -1 stands for all of them, and the result is the number that are playing.
    static int channelsPlaying() { return Mix_Playing(-1); }

    // Declared before `sound`, which is built on it and is destroyed first.
    std::unique_ptr<AudioDevice> device = openWithDriver("dummy");
    Audio sound{*device};
};

TEST_F(AudioTest, EverySoundDecodesAndIsNeitherSilentNorClipped) {
    int sounds = 0;
    for (const auto& entry : fs::directory_iterator(Session::Options().assets)) {
        if (entry.path().extension() != ".mp3") {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        ++sounds;
        // Emptying the channels makes the next effect land on channel 0, where its decoded data is
        // then read.
        sound.stopAllEffects();
        sound.playEffect(entry.path().filename().string());
        const Mix_Chunk* chunk = Mix_GetChunk(0);
        ASSERT_NE(chunk, nullptr);
        int peak = 0;
        // The length is in bytes and a sample takes two. Widening to int lets even -32768 have an
        // absolute value.
        for (const int sample :
             std::span(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / 2)) {
            peak = std::max(peak, std::abs(sample));
        }
        EXPECT_GT(peak, 1000);
        EXPECT_LT(peak, 29205) << "that is -1 dBFS";
        sound.releaseUnused();
    }
    // Without this, a wrong or empty folder would pass.
    EXPECT_GT(sounds, 100);
}

TEST_F(AudioTest, AnOldIdNeverStopsTheEffectThatTookItsChannel) {
    const EffectId first = sound.playLoop("Shower.mp3");
    sound.stopEffect(first);
    // The new loop takes the channel that the first one left, so stopping by the old id, or by 0,
    // must not reach it.
    const EffectId second = sound.playLoop("hair dryer.mp3");
    sound.releaseUnused();
    sound.stopEffect(first);
    sound.stopEffect(0);
    EXPECT_EQ(channelsPlaying(), 1);
    EXPECT_THAT(sound.playingLoops(), testing::ElementsAre("hair dryer.mp3"));
    sound.stopEffect(second);
    EXPECT_EQ(channelsPlaying(), 0);
}

TEST_F(AudioTest, VolumesHoldForWhatPlaysAndWhatStartsLater) {
    sound.playLoop("Shower.mp3");
    // One loop starts before the change and one after, so both channels must report silence.
    sound.setEffectsVolume(0);
    sound.setMusicVolume(0);
    sound.playLoop("hair dryer.mp3");
    sound.playMusic("main screen.mp3");
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    EXPECT_EQ(Mix_Volume(1, -1), 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_NE(Mix_PlayingMusic(), 0);
}

TEST_F(AudioTest, AnUndecodableSoundIsReportedAndNoDeviceIsOnlyAWarning) {
    assetFaultsExpected = true;
    // A picture is a file that exists but holds no sound, so it is the decoding that fails.
    sound.playLoop("Setting_done.png");
    EXPECT_TRUE(logged(*game, "\"Setting_done.png\": the sound cannot be decoded"));
    EXPECT_THAT(sound.playingLoops(), testing::IsEmpty());

    device.reset();
    const auto silent = openWithDriver("no such driver");
    EXPECT_TRUE(logged(*game, "no sound device"));
    // Playing without a device still hands out an id other than 0, so callers get the same kind of
    // answer either way.
    EXPECT_NE(Audio(*silent).playEffect("Shower.mp3"), 0U);
}

} // namespace
} // namespace velvetine
