/*
 * Runs a 24-hour game clock and derives from it the light's colour, the ambient, the camera's
 * background and the choice of music. Awake restores the saved hour and records the scene's
 * daytime colours, which Apply then blends towards night, so it must run before the first Apply.
 * Update moves the clock on, while FixedUpdate turns it into text and broadcasts it. Only the hour
 * is saved, so a restart begins at the top of that hour.
 */
#include "scene/light/LightProxy.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/Light.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/window/SoundMgr.h"
#include "framework/window/SoundNames.h"

namespace catline {
namespace {

// All three parts run from 0 to 1 for ordinary colours; the hue is a fraction of the full circle,
// not degrees.
struct Hsv {
    float h = 0, s = 0, v = 0;
};

// The largest channel picks the third of the colour circle and the other two place the hue within
// it. Pure blue gives (0 - 0) / 1 + 4 = 4, and 4 / 6 is a hue of about 0.67. Alpha is dropped.
Hsv ToHsv(const engine::Color& c) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    const float d = mx - mn;
    Hsv out{0, mx > 0 ? d / mx : 0, mx};
    // A grey has no spread between channels, so it leaves with hue 0 before the divisions by d.
    if (d <= 0) return out;
    if (mx == c.r) {
        // Adding 6 before the remainder keeps reds that lean to blue from going negative: (1, 0,
        // 0.5) gives 5.5 rather than -0.5.
        out.h = std::fmod((c.g - c.b) / d + 6.0f, 6.0f);
    } else if (mx == c.g) {
        out.h = (c.b - c.r) / d + 2.0f;
    } else {
        out.h = (c.r - c.g) / d + 4.0f;
    }
    out.h /= 6.0f;
    return out;
}

// The hue is split into sixths: i is the sector and f the way through it. Hue 0.5 at full s and v
// gives k = 3, so i = 3 and f = 0, which makes (0, 1, 1), cyan. Hue 1 wraps to 0, and alpha is set
// to 1.
engine::Color FromHsv(float h, float s, float v) {
    const float k = std::fmod(h, 1.0f) * 6.0f;
    const int i = static_cast<int>(k) % 6;
    const float f = k - std::floor(k);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

// The ambient of the night: the day's, dimmer in red and green, so the station turns blue
// without losing the cats and the numbers.
engine::Color NightOf(const engine::Color& day) {
    return {day.r * 0.72f, day.g * 0.8f, std::min(1.0f, day.b * 1.2f), day.a};
}

// The meadow seen where no mesh covers the screen dims with the light.
engine::Color NightSky(const engine::Color& day) {
    return {day.r * 0.36f, day.g * 0.44f, day.b * 0.72f, day.a};
}

// Linear from night at t = 0 to day at t = 1; the alpha is the day's throughout.
engine::Color Mix(const engine::Color& night, const engine::Color& day, float t) {
    return {night.r + (day.r - night.r) * t, night.g + (day.g - night.g) * t,
            night.b + (day.b - night.b) * t, day.a};
}

std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

LightProxy::~LightProxy() = default;

void LightProxy::Awake() {
    int stored = LocalSave::GetInt(GAME_TIME, kDefaultHour);
    // A bad stored hour is replaced in memory only; the save keeps it until the hour next changes.
    if (stored < 0 || stored > 23) {
        engine::Log::Error("Stored GAME_TIME " + std::to_string(stored) +
                           " is not an hour of the day, using " + std::to_string(kDefaultHour));
        stored = kDefaultHour;
    }
    m_gametime = stored;
    curTime = 0;
    light_ = gameObject().GetComponent<engine::Light>();
    if (light_) {
        // The light's own colours must be read before Apply first overwrites them. Read later,
        // they would already be dimmed, and each blend would darken them further. Apply uses H and
        // S but takes its value from the clock, not from V.
        const Hsv hsv = ToHsv(light_->color);
        H = hsv.h;
        S = hsv.s;
        V = hsv.v;
        dayAmbient_ = light_->ambient;
    }
    if (engine::Camera* camera = engine::Camera::Main()) {
        camera_ = camera;
        daySky_ = camera->backgroundColor;
    }
    text_ = ClockText(m_gametime, curTime);
    PlayMusicOfHour();
    Send::RegisterMsg(SendType::FixedTime, BroadcastCallBack::Of<&LightProxy::OnFixedTime>(this));
    Apply();
}

void LightProxy::OnDestroy() {
    Send::UnregisterMsg(SendType::FixedTime, BroadcastCallBack::Of<&LightProxy::OnFixedTime>(this));
}

// Nothing sends it in this game; a bool argument stops (true) or restarts the clock.
void LightProxy::OnFixedTime(MsgArgs args) {
    // Only an explicit false restarts the clock; no argument, or one of another kind, stops it.
    isFixedTime = args.empty() || args[0].kind() != MsgKind::Bool || args[0].AsBool();
}

void LightProxy::Apply() {
    if (!light_) return;
    const float b = brightness();
    light_->color = FromHsv(H, S, b);
    // Maps the brightness range onto 0 to 1 for the blend: brightness 0.6 gives (0.6 - 0.2) / 0.8
    // = 0.5, halfway between night and day.
    const float day = (b - MIN_Brightness) / (MAX_Brightness - MIN_Brightness);
    light_->ambient = Mix(NightOf(dayAmbient_), dayAmbient_, day);
    if (engine::Camera* camera = camera_.get()) {
        camera->backgroundColor = Mix(NightSky(daySky_), daySky_, day);
    }
}

void LightProxy::Update() {
    // Comes before the isFixedTime check, so a stopped clock still keeps the light in step with
    // its hour.
    Apply();
    if (isFixedTime) return;
    curTime += engine::Time::deltaTime();
    if (curTime >= HOUR_INTERVAL) {
        // Time past the hour's end is dropped, so one frame moves the clock by one hour at most,
        // however long it was.
        curTime = 0;
        m_gametime = (m_gametime + 1) % 24;
        LocalSave::SetInt(GAME_TIME, m_gametime);
        PlayMusicOfHour();
    }
}

void LightProxy::FixedUpdate() {
    text_ = ClockText(m_gametime, curTime);
    Send::SendMsg(SendType::RefreshTime, {MsgValue(text_)});
}

void LightProxy::SetHour(int hour) {
    // The double remainder brings any hour into 0 to 23, negatives included: -1 becomes 23 and 25
    // becomes 1.
    m_gametime = ((hour % 24) + 24) % 24;
    curTime = 0;
    LocalSave::SetInt(GAME_TIME, m_gametime);
    Apply();
    PlayMusicOfHour();
    // The clock shows the new hour at once, not at the next fixed step (a frame may have none).
    FixedUpdate();
}

// The two tests are joined with "or" because the night runs across midnight: hours 21 to 23 and 0
// to 5 are night, 6 is day.
bool LightProxy::IsNight(int hour) { return hour >= kNightFrom || hour < kNightTo; }

void LightProxy::PlayMusicOfHour() {
    // The loop already playing goes on; only a change of day and night starts the other.
    SoundMgr::Instance().PlayMusic(IsNight(m_gametime) ? sounds::MusicNight : sounds::MusicDay);
}

// Flat by day and by night, with straight ramps from 4 to 8 and from 16 to 22. Hour 6 gives 0.2 +
// 0.8 * 2 / 4 = 0.6, and hour 19 gives 1 - 0.8 * 3 / 6 = 0.6.
float LightProxy::Brightness(float x) {
    if (x >= 8.0f && x <= 16.0f) return MAX_Brightness;
    if (x >= 22.0f || x <= 4.0f) return MIN_Brightness;
    if (x < 8.0f) return MIN_Brightness + (MAX_Brightness - MIN_Brightness) * (x - 4.0f) / 4.0f;
    return MAX_Brightness - (MAX_Brightness - MIN_Brightness) * (x - 16.0f) / 6.0f;
}

// With a 10 s hour, 4.99 s is 29.94 minutes and reads 29. The clamp holds a full 10 s at 59.
int LightProxy::MinuteOf(float secondsIntoHour) {
    return std::clamp(static_cast<int>(std::floor(secondsIntoHour / HOUR_INTERVAL * 60.0f)), 0, 59);
}

// Hour 13 at 5 s reads "01:30 PM", and hour 0 at 0 s reads "12:00 AM".
std::string LightProxy::ClockText(int gameHour, float secondsIntoHour) {
    // A 12-hour clock reads 12 at midnight and at noon, never 00.
    const int hour = ((gameHour % 12) + 12) % 12;
    return TwoDigits(hour == 0 ? 12 : hour) + ":" + TwoDigits(MinuteOf(secondsIntoHour)) + " " +
           (((gameHour % 24) + 24) % 24 < 12 ? "AM" : "PM");
}

LightProxy* LightProxy::Find(const engine::Scene* scene) {
    engine::Light* light = engine::Light::Main(scene);
    return light ? light->gameObject().GetComponent<LightProxy>() : nullptr;
}

// Returns a proxy already on the light instead of adding another, so repeated calls never put two
// clocks on one light.
LightProxy* LightProxy::Attach(const engine::Scene* scene) {
    engine::Light* light = engine::Light::Main(scene);
    if (!light) return nullptr;
    if (auto* proxy = light->gameObject().GetComponent<LightProxy>()) return proxy;
    return &light->gameObject().AddComponent<LightProxy>();
}

}  // namespace catline
