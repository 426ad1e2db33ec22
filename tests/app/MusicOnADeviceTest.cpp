// On a sound device (SDL's dummy driver decodes and mixes like a real one), `dump audio` names
// the music only while it is heard: a damaged music file logs once, plays nothing, and the
// game goes on with no music reported.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "ScriptOnGame.h"
#include "engine/audio/sdl/SdlAudioDevice.h"
#include "engine/log/Log.h"
#include "engine/resources/AudioClip.h"
#include "framework/state/GameStateMgr.h"
#include "support/BuildPaths.h"
#include "support/OggDamage.h"
#include "support/TempDir.h"

namespace catline::test {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class MusicOnADevice : public GameFixture {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override {
        GameFixture::TearDown();
        device.Close();
        engine::AudioClip::ClearCache();
    }
    // Boots on a copy of the shipped assets whose day music holds `music`, with the device
    // open, and plays a few seconds of the day.
    driver::Json MusicAfterStart(const std::string& music) {
        std::filesystem::copy(CATLINE_ASSETS, assets.path(),
                              std::filesystem::copy_options::recursive);
        std::ofstream(assets.path() / "sound" / "music_day.ogg", std::ios::binary) << music;
        engine::AudioClip::ClearCache();
        EXPECT_TRUE(device.Open());
        GameConfig config;
        config.assetsDir = assets.str();
        config.seed = 1;
        BootToMain(config);
        host->RunSeconds(3.0);
        const std::vector<driver::Json> lines = RunOnGame(*host, "game-hour 12\ndump audio\n");
        EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
        return lines.size() > 2 ? lines[2]["audio"]["music"] : driver::Json("no dump");
    }

    TempDir assets;
    engine::SdlAudioDevice device;
};

TEST_F(MusicOnADevice, TheShippedDayMusicIsHeardAndNamed) {
    engine::LogCapture log;
    EXPECT_EQ(
        MusicAfterStart(ReadAll(std::filesystem::path(CATLINE_ASSETS) / "sound" / "music_day.ogg")),
        "music_day");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// Whole pages the decoder refuses: said once, nothing heard, no music named.
TEST_F(MusicOnADevice, AMusicFileThatDoesNotDecodeIsNotNamed) {
    const std::string spoilt =
        UndecodableOgg(ReadAll(std::filesystem::path(CATLINE_ASSETS) / "sound" / "music_day.ogg"));
    ASSERT_FALSE(spoilt.empty());
    engine::LogCapture log;
    EXPECT_EQ(MusicAfterStart(spoilt), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Audio sound/music_day: does not decode"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Cut short: the game's own check refuses it before the device sees it.
TEST_F(MusicOnADevice, AMusicFileCutShortIsNotNamed) {
    const std::string whole =
        ReadAll(std::filesystem::path(CATLINE_ASSETS) / "sound" / "music_day.ogg");
    engine::LogCapture log;
    EXPECT_EQ(MusicAfterStart(whole.substr(0, whole.size() / 2)), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Audio sound/music_day: cut short"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Failed Load_Music from Sound/music_day"));
}

}  // namespace
}  // namespace catline::test
