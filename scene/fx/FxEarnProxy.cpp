#include "scene/fx/FxEarnProxy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldCanvas.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/ObjectPool.h"
#include "model/boost/BoostMgr.h"

namespace catline {
namespace {

// Shared by all effects. It goes up only on entering InUse and down only on leaving it, so Finish
// followed by OnDestroy counts once.
int g_inUse = 0;

constexpr engine::Vec2 kPanelSize{420, 150};
constexpr int kFontSize = 52;
constexpr engine::Color kGold{1.0f, 0.84f, 0.25f, 1.0f};
constexpr engine::Color kShadow{0.32f, 0.2f, 0.02f, 0.85f};

engine::Text& AddLabel(engine::GameObject& object, engine::Color color) {
    auto& rt = object.GetComponent<engine::RectTransform>()
                   ? *object.GetComponent<engine::RectTransform>()
                   : object.AddComponent<engine::RectTransform>();
    rt.SetStretch();
    auto& text = object.AddComponent<engine::Text>();
    text.fontSize = kFontSize;
    text.bold = true;
    text.wrap = false;
    text.color = color;
    text.raycastTarget = false;
    return text;
}

// From the start of the state it shows (an effect template may carry an animator).
void Restart(engine::Animator* anim) {
    if (!anim) return;
    const std::string state = anim->CurrentStateName();
    if (!state.empty()) anim->Play(state);
}

// The multiplier as a plain number: "3", "1.5".
std::string Plain(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

}  // namespace

FxLifeProxy::~FxLifeProxy() = default;

void FxLifeProxy::Begin() {
    // Begin on an effect that is still running restarts its age without counting it again.
    if (State != ItemState::InUse) ++g_inUse;
    State = ItemState::InUse;
    age = 0;
    // Applies the starting pose at once, so a reused object does not appear in the pose its last
    // life ended with.
    Step(0);
}

void FxLifeProxy::Update() {
    if (State != ItemState::InUse) return;
    age += engine::Time::deltaTime();
    // A late frame is held to the end of the life: an age of 2.03 still steps with 2.0, so the
    // final pose is exact.
    Step(std::min(age, kLifeSeconds));
    if (age >= kLifeSeconds) Finish();
}

void FxLifeProxy::Finish() {
    if (State == ItemState::InUse) --g_inUse;
    // Set before recycling, so that an OnDestroy that follows does not lower the count a second
    // time.
    State = ItemState::None;
    ObjectPool::Instance().Recycle(gameObject(), true);
}

void FxLifeProxy::OnDestroy() {
    if (State == ItemState::InUse) --g_inUse;
    State = ItemState::None;
}

int FxLifeProxy::InUseCount() { return g_inUse; }

void FxEarnProxy::Awake() {
    engine::GameObject& root = gameObject();
    animEarn = root.GetComponent<engine::Animator>();
    engine::Transform* label = root.transform().Find("Text");
    if (!root.GetComponent<engine::Canvas>()) {
        // A bare template: make it a small panel in the scene, pinned at its bottom middle.
        auto* rt = root.GetComponent<engine::RectTransform>();
        if (!rt) rt = &root.AddComponent<engine::RectTransform>();
        rt->sizeDelta = kPanelSize;
        rt->pivot = {0.5f, 0.0f};
        root.AddComponent<engine::Canvas>().sortingOrder = 10;
        // It rises clear of the buttons, the prices and the markers rather than over them.
        root.AddComponent<engine::WorldCanvas>().avoidKeepOut = true;
    }
    if (!label) label = &root.CreateChild("Text").transform();
    engine::Text* text = label->gameObject().GetComponent<engine::Text>();
    if (!text) {
        text = &AddLabel(label->gameObject(), kGold);
        // A dark shadow just below and to the right keeps the gold legible on sand and grass.
        text->shadowColor = kShadow;
        text->shadowOffset = {3, -3};
    }
    txtEarn = text;
}

void FxEarnProxy::SetLabel(const std::string& value) {
    if (engine::Text* t = txtEarn.get()) t->SetText(value);
}

const std::string& FxEarnProxy::text() const {
    // The function returns a reference, so the fallback must outlive the call.
    static const std::string empty;
    const engine::Text* t = txtEarn.get();
    return t ? t->text : empty;
}

void FxEarnProxy::SetData(double gain, engine::GameObject* floorView) {
    FloorView = floorView;
    Restart(animEarn.get());
    gain_ = gain;
    ShowGain();
    gameObject().SetActive(true);
    start_ = transform().position();
    Begin();
}

void FxEarnProxy::AddGain(double gain) {
    gain_ += gain;
    ShowGain();
}

void FxEarnProxy::ShowGain() {
    std::string value = "+" + ToolMgr::Instance().ACNum(gain_, false, 3);
    const float mul = BoostMgr::Instance().TotalMul;
    if (mul > 1.0f) value += "\nx" + Plain(mul);
    SetLabel(value);
}

void FxEarnProxy::Show(const std::string& value, engine::Vec3 world) {
    // A reused text may still point to the carriage of its previous use.
    FloorView = nullptr;
    Restart(animEarn.get());
    SetLabel(value);
    transform().SetPosition(world);
    gameObject().SetActive(true);
    start_ = world;
    Begin();
}

void FxEarnProxy::Step(float t) {
    // Rises fast, then drifts. Without its animation it also pops in over the first tenth of a
    // second and fades over the last 0.7 s.
    const float k = t / kLifeSeconds;
    // Eases out: halfway, at t = 1, k is 0.5 and the rise is 1.4 * 0.75 = 1.05; at t = 2 it
    // reaches the full 1.4.
    const float rise = kRise * (1.0f - (1.0f - k) * (1.0f - k));
    transform().SetPosition(start_ + engine::Vec3{0, rise, 0});
    const engine::Animator* anim = animEarn.get();
    // With a controller present, scale and fade are left to the animation, and only the position
    // is set here.
    if (anim && anim->controller()) return;
    const float pop = std::min(1.0f, 0.6f + 4.0f * t);
    transform().localScale = {pop, pop, pop};
    // Full until 1.3 s, half at 1.65 s and zero at 2 s.
    const float alpha = std::clamp((kLifeSeconds - t) / 0.7f, 0.0f, 1.0f);
    if (engine::Text* text = txtEarn.get()) text->color.a = kGold.a * alpha;
}

}  // namespace catline
