// The day light and the game clock: the brightness through the day, the clock text over a
// whole game day (never ":60"), the stored hour and a stored hour that is not one.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/camera/Light.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "framework/save/LocalSave.h"
#include "scene/light/LightProxy.h"
#include "support/FreshGame.h"
#include "support/MsgRecorder.h"

namespace catline {
namespace {

class LightProxyTest : public testing::FreshGame {
protected:
    LightProxy& MakeLight() {
        engine::GameObject& go = scene_.CreateGameObject("Directional Light");
        light = &go.AddComponent<engine::Light>();
        light->color = {1.0f, 0.95f, 0.86f, 1};
        light->ambient = {0.48f, 0.48f, 0.52f, 1};
        return *LightProxy::Attach(&scene_);
    }
    // A frame with its fixed steps, as the game host runs it.
    void Step() {
        engine::Time::BeginFrame(engine::Time::kFixedStep);
        for (int i = 0; i < engine::Time::fixedStepsThisFrame(); ++i) scene_.FixedUpdate();
        scene_.Update();
        scene_.EndFrame();
    }
    engine::Light* light = nullptr;
};

TEST_F(LightProxyTest, BrightnessFollowsTheHourOfTheDay) {
    const struct {
        float hours, brightness;
    } cases[] = {{0, 0.2f}, {3.5f, 0.2f}, {4, 0.2f},  {6, 0.6f},      {7.5f, 0.9f}, {8, 1},
                 {12, 1},   {16, 1},      {19, 0.6f}, {21.25f, 0.3f}, {22, 0.2f},   {23.9f, 0.2f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(LightProxy::Brightness(c.hours), c.brightness, 1e-5f) << c.hours;
    }
}

TEST_F(LightProxyTest, ClockTextFloorsTheMinuteAndReadsTwelveAtNoonAndMidnight) {
    const struct {
        int hour;
        float seconds;
        const char* text;
    } cases[] = {
        {12, 0.0f, "12:00 PM"},   {12, 3.9f, "12:23 PM"},  {0, 0.0f, "12:00 AM"},
        {0, 9.99f, "12:59 AM"},   {23, 9.95f, "11:59 PM"},  // 59.7 minutes: rounding would read
                                                            // "11:60 PM"
        {11, 9.917f, "11:59 AM"}, {13, 0.84f, "01:05 PM"}, {9, 5.0f, "09:30 AM"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LightProxy::ClockText(c.hour, c.seconds), c.text) << c.hour << " " << c.seconds;
    }
}

TEST_F(LightProxyTest, AWholeGameDayNeverShowsMinuteSixtyAndEndsWhereItBegan) {
    engine::Prefs::SetInt(LightProxy::GAME_TIME, 7);
    LightProxy& proxy = MakeLight();
    testing::MsgRecorder times(SendType::RefreshTime);
    const std::regex format("(0[1-9]|1[0-2]):[0-5][0-9] (AM|PM)");
    std::string last;
    int changes = 0, hourChanges = 0, lastHour = proxy.m_gametime;
    float darkest = 1, brightest = 0;
    // 24 game hours of 10 s, at 60 frames a second, and one frame more.
    for (int frame = 0; frame <= 24 * 10 * 60; ++frame) {
        Step();
        if (times.calls.empty()) continue;  // the first frame may run no fixed step
        const std::string text = times.last()[0].AsText();
        ASSERT_TRUE(std::regex_match(text, format)) << text << " at frame " << frame;
        ASSERT_EQ(text.find(":60"), std::string::npos);
        if (text != last) ++changes;
        last = text;
        if (proxy.m_gametime != lastHour) {
            ++hourChanges;
            lastHour = proxy.m_gametime;
            EXPECT_EQ(engine::Prefs::GetInt(LightProxy::GAME_TIME, -1), proxy.m_gametime);
        }
        darkest = std::min(darkest, light->color.r);
        brightest = std::max(brightest, light->color.r);
    }
    EXPECT_EQ(hourChanges, 24);
    EXPECT_EQ(proxy.m_gametime, 7);
    EXPECT_GE(changes, 24 * 60);  // every game minute shows
    // The light's value is the brightness: full by day, a fifth at night.
    EXPECT_NEAR(brightest, 1.0f, 1e-3f);
    EXPECT_NEAR(darkest, 0.2f, 1e-3f);
}

TEST_F(LightProxyTest, NightIsDimAndBlueAndTheHourIsKeptAcrossRuns) {
    engine::Prefs::SetInt(LightProxy::GAME_TIME, 23);
    LightProxy& proxy = MakeLight();
    Step();
    EXPECT_EQ(proxy.m_gametime, 23);
    EXPECT_NEAR(proxy.brightness(), 0.2f, 1e-5f);
    EXPECT_NEAR(std::max({light->color.r, light->color.g, light->color.b}), 0.2f, 1e-4f);
    EXPECT_GT(light->ambient.b, light->ambient.r + 0.15f);
    EXPECT_EQ(proxy.clockText(), "11:00 PM");
    // Midnight passes and is stored at once; a new light starts there with no minutes.
    for (int i = 0; i < 10 * 60 + 30; ++i) Step();
    EXPECT_EQ(proxy.m_gametime, 0);
    EXPECT_EQ(engine::Prefs::GetInt(LightProxy::GAME_TIME, -1), 0);
    scene_.Clear();
    LightProxy& again = MakeLight();
    EXPECT_EQ(again.m_gametime, 0);
    EXPECT_FLOAT_EQ(again.curTime, 0.0f);
}

TEST_F(LightProxyTest, AStoredHourOutsideTheDayFallsBackToNoonWithALogLine) {
    for (int stored : {24, -1, 99, 1 << 30}) {
        scene_.Clear();
        engine::Prefs::SetInt(LightProxy::GAME_TIME, stored);
        engine::LogCapture log;
        LightProxy& proxy = MakeLight();
        EXPECT_EQ(proxy.m_gametime, 12) << stored;
        EXPECT_TRUE(log.HasExact(
            engine::LogLevel::Error,
            "Stored GAME_TIME " + std::to_string(stored) + " is not an hour of the day, using 12"));
        EXPECT_NEAR(proxy.brightness(), 1.0f, 1e-5f);
    }
    // A value of another type reads as absent (the store logs it): noon.
    scene_.Clear();
    engine::Prefs::SetString(LightProxy::GAME_TIME, "evening");
    engine::LogCapture log;
    EXPECT_EQ(MakeLight().m_gametime, 12);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "GAME_TIME"));
    // No light in the scene: nothing to attach to.
    scene_.Clear();
    EXPECT_EQ(LightProxy::Attach(&scene_), nullptr);
}

}  // namespace
}  // namespace catline
