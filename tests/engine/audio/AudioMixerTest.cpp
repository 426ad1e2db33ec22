// The mixer: one-shot voices end, looping voices wrap, volumes scale, stopped sources fall silent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/resources/AudioClip.h"

namespace engine {
namespace {

// A 16-bit mono WAV of `n` samples of the constant value `v` at 44100 Hz.
std::shared_ptr<const AudioClip> Constant(int n, int16_t v) {
    std::string data;
    for (int i = 0; i < n; ++i) data.append(reinterpret_cast<const char*>(&v), 2);
    auto u32 = [](uint32_t x) { return std::string(reinterpret_cast<const char*>(&x), 4); };
    auto u16 = [](uint16_t x) { return std::string(reinterpret_cast<const char*>(&x), 2); };
    const std::string wav = "RIFF" + u32(36 + data.size()) + "WAVEfmt " + u32(16) + u16(1) +
                            u16(1) + u32(44100) + u32(88200) + u16(2) + u16(16) + "data" +
                            u32(data.size()) + data;
    return AudioClip::Decode("const", wav);
}

TEST(AudioMixerTest, VoicesMixEndAndLoop) {
    AudioMixer mixer;
    const int music = mixer.CreateSource(), effects = mixer.CreateSource();
    auto clip = Constant(100, 10000);
    ASSERT_NE(clip, nullptr);
    mixer.SetVolume(effects, 0.5f);
    mixer.PlayOnce(effects, clip);
    mixer.PlayOnce(effects, clip);  // overlapping
    mixer.PlayLoop(music, clip);
    std::vector<int16_t> out(2 * 150);
    mixer.Mix(out.data(), 150);
    EXPECT_NEAR(out[0], 20000, 2);        // 10000 * (0.5 + 0.5 + 1)
    EXPECT_NEAR(out[2 * 120], 10000, 2);  // the one-shots ended, the loop wrapped
    EXPECT_EQ(mixer.activeVoices(), 1u);
    EXPECT_TRUE(mixer.IsPlaying(music));
    EXPECT_FALSE(mixer.IsPlaying(effects));
    mixer.SetVolume(music, 0.0f);
    mixer.Mix(out.data(), 150);
    EXPECT_EQ(out[10], 0);
    mixer.Stop(music);
    EXPECT_EQ(mixer.activeVoices(), 0u);
    EXPECT_EQ(mixer.playsStarted(), 3);
}

}  // namespace
}  // namespace engine
