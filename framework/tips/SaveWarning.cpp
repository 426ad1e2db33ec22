/*
 * Shows and hides one line of text on the system canvas. No pointer to it is kept: each call looks
 * the object up by name under the canvas, and Set builds it when it is first to be shown, then
 * only switches it active or inactive. Without a UI root or system canvas the calls do nothing and
 * Shown is false.
 */
#include "framework/tips/SaveWarning.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/Util.h"

namespace catline {
namespace {

constexpr int kFontSize = 24;
constexpr engine::Color kColor{1.0f, 0.45f, 0.4f, 1.0f};

engine::GameObject* Find() {
    if (!UIRootTwoD::HasInstance() || !UIRootTwoD::Instance().systemCanvas) return nullptr;
    engine::Transform* found =
        UIRootTwoD::Instance().systemCanvas->transform().Find(SaveWarning::kObjectName);
    return found ? &found->gameObject() : nullptr;
}

engine::GameObject* Make() {
    if (!UIRootTwoD::HasInstance() || !UIRootTwoD::Instance().systemCanvas) return nullptr;
    engine::Scene* scene = engine::Scene::Active();
    if (!scene) return nullptr;
    engine::GameObject& object = scene->CreateGameObject(
        SaveWarning::kObjectName, &UIRootTwoD::Instance().systemCanvas->transform());
    auto& rt = object.AddComponent<engine::RectTransform>();
    // A line under the currency bar, left of the clock, out of the way; it takes no taps.
    rt.anchorMin = {0.0f, 1.0f};
    rt.anchorMax = {0.6f, 1.0f};
    rt.pivot = {0.0f, 1.0f};
    rt.anchoredPosition = {24.0f, -96.0f};
    // With the anchors spanning 0 to 0.6, a width delta of 0 keeps the line at 60% of the canvas:
    // 600 wide on a canvas of 1000, shifted right by 24.
    rt.sizeDelta = {0.0f, 36.0f};
    auto& text = object.AddComponent<engine::Text>();
    text.fontSize = kFontSize;
    text.color = kColor;
    text.bold = true;
    text.alignment = engine::TextAnchor::MiddleLeft;
    text.shadowColor = {0.0f, 0.0f, 0.0f, 0.7f};
    text.raycastTarget = false;
    Util::SetText(&text, SaveWarning::kText);
    return &object;
}

}  // namespace

void SaveWarning::Set(bool shown) {
    engine::GameObject* object = Find();
    // Hiding a line that was never made creates nothing. Make can also return null, and the
    // request is not remembered, so a later Set(true) has to repeat it.
    if (!object && shown) object = Make();
    if (object) object->SetActive(shown);
}

bool SaveWarning::Shown() {
    const engine::GameObject* object = Find();
    return object && object->activeSelf();
}

}  // namespace catline
