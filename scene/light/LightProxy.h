// LightProxy: the scene light that follows the game clock (24 game hours of 10 s each): bright
// by day, dim and blue by night, the hour kept in the save, and the clock text published for
// the currency bar.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"
#include "framework/bus/MsgValue.h"

namespace engine {
class Camera;
class Light;
class Scene;
}  // namespace engine

namespace catline {

class LightProxy : public engine::Behaviour {
    ENGINE_COMPONENT(LightProxy)
public:
    static constexpr const char* GAME_TIME = "GAME_TIME";
    static constexpr int kDefaultHour = 12;
    static constexpr float HOUR_INTERVAL = 10.0f;
    static constexpr float MAX_Brightness = 1.0f;
    static constexpr float MIN_Brightness = 0.2f;

    int m_gametime = kDefaultHour;
    float curTime = 0.0f;
    bool isFixedTime = false;
    float H = 0, S = 0, V = 1;

    LightProxy() = default;
    LightProxy(const LightProxy& other) : Behaviour(other) {}
    ~LightProxy() override;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

    // The night music plays from kNightFrom o'clock until kNightTo, the day music otherwise.
    static constexpr int kNightFrom = 21;
    static constexpr int kNightTo = 6;
    static bool IsNight(int hour);
    // Starts the hour `hour` (0 to 23) now and stores it.
    void SetHour(int hour);

    // Brightness at `hours` into the day (0 to 24).
    static float Brightness(float hours);
    // "hh:mm AM": the hour of the 12-hour clock (0 to 11) and the minute floored, so the
    // minute never reads 60.
    static std::string ClockText(int gameHour, float secondsIntoHour);
    float brightness() const { return Brightness(hours()); }
    float hours() const { return static_cast<float>(m_gametime) + curTime / HOUR_INTERVAL; }
    int minute() const { return MinuteOf(curTime); }
    // The whole minutes of the game clock (0 to 59) this far into the hour.
    static int MinuteOf(float secondsIntoHour);
    const std::string& clockText() const { return text_; }

    // The proxy on the scene's light, added when the light has none; null without a light.
    static LightProxy* Attach(const engine::Scene* scene = nullptr);
    // The proxy of the scene's light, or null.
    static LightProxy* Find(const engine::Scene* scene = nullptr);

private:
    void PlayMusicOfHour();
    void Apply();
    void OnFixedTime(MsgArgs args);

    engine::Light* light_ = nullptr;
    engine::Color dayAmbient_;
    engine::Weak<engine::Camera> camera_;
    engine::Color daySky_;
    std::string text_;
};

}  // namespace catline
