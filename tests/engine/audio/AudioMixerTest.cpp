// The mixer's side of sound: what reaches the backend, what is recorded for the driver, loops
// that go on, silent plays that never start, and a backend that comes late.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/resources/AudioClip.h"
#include "support/BuildPaths.h"

namespace engine {
namespace {

std::shared_ptr<const AudioClip> FixtureClip(const std::string& name) {
    std::ifstream in(std::filesystem::path(CATLINE_FIXTURES) / "sound" / (name + ".ogg"),
                     std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return AudioClip::Decode("sound/" + name, bytes.str());
}

// Writes down what it is asked to play.
class RecordingAudioBackend : public AudioBackend {
public:
    std::vector<std::string> calls;
    void PlayLoop(int source, const std::shared_ptr<const AudioClip>& clip, float v) override {
        calls.push_back("loop " + std::to_string(source) + " " + clip->name() + " " + Num(v));
        looping.insert(source);
    }
    void PlayOnce(int source, const std::shared_ptr<const AudioClip>& clip, float v) override {
        calls.push_back("once " + std::to_string(source) + " " + clip->name() + " " + Num(v));
    }
    void SetVolume(int source, float v) override {
        calls.push_back("volume " + std::to_string(source) + " " + Num(v));
    }
    void Stop(int source) override {
        calls.push_back("stop " + std::to_string(source));
        looping.erase(source);
    }
    // Loops it took and has not stopped; effects end at once.
    bool IsPlaying(int source) const override { return looping.count(source) > 0; }
    std::set<int> looping;

private:
    static std::string Num(float v) { return std::to_string(static_cast<int>(v * 100 + 0.5f)); }
};

TEST(AudioMixerTest, PlaysReachTheBackendAndAreRecordedWithTheirVolumes) {
    AudioMixer mixer;
    const int music = mixer.CreateSource(), effects = mixer.CreateSource();
    auto blip = FixtureClip("blip");
    ASSERT_NE(blip, nullptr);
    // Loops set before a device opened sound once it does.
    mixer.PlayLoop(music, blip);
    RecordingAudioBackend backend;
    mixer.SetBackend(&backend);
    mixer.SetVolume(effects, 0.5f);
    mixer.PlayOnce(effects, blip);
    mixer.PlayOnce(effects, blip, 0.4f);  // far away: quieter
    mixer.PlayLoop(music, blip);          // the same loop again goes on
    EXPECT_EQ(backend.calls,
              (std::vector<std::string>{"loop 1 sound/blip 100", "volume 2 50",
                                        "once 2 sound/blip 50", "once 2 sound/blip 20"}));
    const std::vector<AudioMixer::Play> plays = mixer.TakeStarted();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].name, "blip");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.2f);
    EXPECT_TRUE(mixer.TakeStarted().empty());
    EXPECT_EQ(mixer.AudibleLoop(), "blip");
    EXPECT_TRUE(mixer.IsPlaying(music));
    EXPECT_EQ(mixer.playsStarted(), 3);

    // A silent channel starts nothing and its loop is not heard.
    backend.calls.clear();
    mixer.SetVolume(effects, 0.0f);
    mixer.PlayOnce(effects, blip);
    mixer.SetVolume(music, 0.0f);
    EXPECT_EQ(mixer.AudibleLoop(), "");
    EXPECT_TRUE(mixer.TakeStarted().empty());
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"volume 2 0", "volume 1 0"}));
    mixer.Stop(music);
    EXPECT_FALSE(mixer.IsPlaying(music));
    mixer.DestroySource(effects);
    mixer.PlayOnce(effects, blip);  // a source that is gone plays nothing
    EXPECT_TRUE(mixer.TakeStarted().empty());
    mixer.SetBackend(nullptr);
}

TEST(AudioMixerTest, WithoutADumpOnlyTheLatestPlaysAreKept) {
    AudioMixer mixer;
    const int effects = mixer.CreateSource();
    auto blip = FixtureClip("blip");
    for (size_t i = 0; i < AudioMixer::kMaxRecorded + 10; ++i) mixer.PlayOnce(effects, blip);
    EXPECT_EQ(mixer.TakeStarted().size(), AudioMixer::kMaxRecorded);
}

}  // namespace
}  // namespace engine
