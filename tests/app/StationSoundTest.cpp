// The station's sounds in a booted game: full volume by the part of the line the camera looks
// at, a quarter far from it, and the effects volume of the settings on top.
#include <gtest/gtest.h>

#include "app/GameFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "framework/window/SoundNames.h"
#include "model/factory/FactoryInfo.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"
#include "scene/camera/CameraViewMgr.h"
#include "scene/camera/StationSound.h"

namespace catline::test {
namespace {

class StationSoundTest : public GameFixture {
protected:
    void SetUp() override {
        engine::Display::Reset();
        BootToMain();
        host->RunSeconds(1.0);
        ASSERT_TRUE(CameraViewMgr::Instance().m_camera);
    }
    void TearDown() override {
        GameFixture::TearDown();
        engine::Display::Reset();
    }
};

TEST_F(StationSoundTest, FarFromTheViewTheStationIsQuieter) {
    FactoryInfo* line = FactoryMgr::Instance().GetCurrentFactory();
    ASSERT_NE(line, nullptr);
    for (auto& floor : line->FloorDic()) {
        floor->State = FloorState::Unlock;
        floor->SetLevel(std::max(1, floor->Level()));
    }
    Send::SendMsg(SendType::FloorUnlock);
    // The first carriage stands at z 0, the tenth 73 units down the line.
    const engine::Vec3 first{4.3f, -40.0f, 0.0f}, tenth{4.3f, -40.0f, -73.35f};
    EXPECT_FLOAT_EQ(StationSound::Loudness(first), 1.0f);
    EXPECT_FLOAT_EQ(StationSound::Loudness(tenth), StationSound::kFarLoudness);

    // A finger drags the view to the far end of the line.
    const engine::Vec2 start{270, 480};
    engine::Input::Push({engine::PointerPhase::Down, 0, start});
    host->Step();
    for (int i = 1; i <= 5; ++i) {
        engine::Input::Push({engine::PointerPhase::Move, 0, start + engine::Vec2{0, -800.0f * i}});
        host->Step();
    }
    engine::Input::Push({engine::PointerPhase::Up, 0, start + engine::Vec2{0, -4000}});
    host->RunSeconds(1.0);
    EXPECT_FLOAT_EQ(StationSound::Loudness(first), StationSound::kFarLoudness);
    EXPECT_GT(StationSound::Loudness(tenth), 0.8f);

    engine::AudioMixer::Main().TakeStarted();
    StationSound::Play(sounds::Horn, first);
    const std::vector<engine::AudioMixer::Play> plays = engine::AudioMixer::Main().TakeStarted();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].name, "horn");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.3f * StationSound::kFarLoudness);
}

}  // namespace
}  // namespace catline::test
