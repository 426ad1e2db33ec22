// Sound through SDL2_mixer on SDL's disk audio driver: every shipped file decodes and plays,
// the recording holds sound and never reaches full scale; a paused device starts nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/sdl/SdlAudioDevice.h"
#include "engine/log/Log.h"
#include "engine/resources/Assets.h"
#include "engine/resources/AudioClip.h"
#include "support/BuildPaths.h"
#include "support/OggDamage.h"
#include "support/PcmCheck.h"
#include "support/TempDir.h"

namespace engine {
namespace {

class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoot(CATLINE_ASSETS);
        AudioClip::ClearCache();
        AudioMixer::Main().Reset();
        recording_ = dir_.path() / "out.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording_.c_str(), 1);
        // A millisecond a buffer: the recording runs faster than real time.
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    void TearDown() override {
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioMixer::Main().Reset();
    }
    static bool WaitUntilQuiet(int source) {
        for (int i = 0; i < 2000 && AudioMixer::Main().IsPlaying(source); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return !AudioMixer::Main().IsPlaying(source);
    }

    catline::test::TempDir dir_;
    std::filesystem::path recording_;
};

TEST_F(SdlAudioDeviceTest, EveryShippedSoundDecodesAndPlaysBelowFullScale) {
    SdlAudioDevice device;
    ASSERT_TRUE(device.Open());
    AudioMixer& mixer = AudioMixer::Main();
    const int effects = mixer.CreateSource(), music = mixer.CreateSource();
    LogCapture log;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Root() / "sound")) {
        if (entry.path().extension() != ".ogg") continue;
        const std::string name = "sound/" + entry.path().stem().string();
        auto clip = AudioClip::Load(name);
        ASSERT_NE(clip, nullptr) << name;
        ++files;
        if (clip->length() > 10.0f) {
            // A music loop: a few seconds of it.
            mixer.PlayLoop(music, clip);
            EXPECT_TRUE(mixer.IsPlaying(music));
            EXPECT_EQ(mixer.AudibleLoop(), entry.path().stem().string());
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            mixer.Stop(music);
        } else {
            mixer.PlayOnce(effects, clip);
            EXPECT_TRUE(mixer.IsPlaying(effects)) << name;
            EXPECT_TRUE(WaitUntilQuiet(effects)) << name;
        }
    }
    EXPECT_GE(files, 15);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    // Nothing starts while the window is put away.
    device.Pause(true);
    mixer.PlayOnce(effects, AudioClip::Load("sound/click"));
    EXPECT_FALSE(mixer.IsPlaying(effects));
    device.Close();

    const catline::test::PcmLevels levels = catline::test::MeasurePcm(recording_);
    EXPECT_GT(levels.loudSeconds, 3.0);
    EXPECT_GT(levels.peak, 32768 / 4);
    EXPECT_EQ(levels.fullScale, 0u);
    EXPECT_LT(levels.peak, 32767);
}

// No sound card (a server, CI): one information line, and the game's plays are still counted.
TEST_F(SdlAudioDeviceTest, WithoutADeviceTheGameIsSilentWithoutAnError) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    LogCapture log;
    SdlAudioDevice device;
    EXPECT_FALSE(device.Open());
    EXPECT_TRUE(log.Has(LogLevel::Info, "Audio: no sound device, playing silently"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(AudioMixer::Main().backend(), nullptr);
    AudioMixer& mixer = AudioMixer::Main();
    const int effects = mixer.CreateSource();
    mixer.PlayOnce(effects, AudioClip::Load("sound/click"));
    EXPECT_EQ(mixer.TakeStarted().size(), 1u);
    device.Pause(true);  // minimised without a device: nothing to do, nothing goes wrong
    device.Pause(false);
}

// Whole, checksummed pages whose codec setup is garbage: the clip loads, the decoder refuses
// it, says so once, and it stays silent however often the game asks.
TEST_F(SdlAudioDeviceTest, AClipThatDoesNotDecodeIsSaidOnceAndPlaysNothing) {
    const std::string bytes =
        catline::test::UndecodableOgg(AudioClip::Load("sound/click")->bytes());
    ASSERT_FALSE(bytes.empty());
    auto broken = AudioClip::Decode("sound/broken", bytes);
    ASSERT_NE(broken, nullptr);

    SdlAudioDevice device;
    ASSERT_TRUE(device.Open());
    AudioMixer& mixer = AudioMixer::Main();
    const int effects = mixer.CreateSource(), music = mixer.CreateSource();
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        mixer.PlayOnce(effects, broken);
        mixer.PlayLoop(music, broken);
        // Set as the music, yet nothing is heard: the driver reports no music.
        EXPECT_EQ(mixer.AudibleLoop(), "");
        mixer.Stop(music);
    }
    EXPECT_FALSE(device.IsPlaying(effects));
    EXPECT_FALSE(device.IsPlaying(music));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);  // once as an effect, once as music
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Audio sound/broken: does not decode"));
}

}  // namespace
}  // namespace engine
