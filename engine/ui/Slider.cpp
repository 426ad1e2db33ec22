/*
 * Turns a pointer position into a value from 0 to 1 and mirrors it in two optional children.
 * Presses and drags both go through FollowPointer, which maps the point into the slider's own
 * frame and calls SetValue; that rounds, stores, shows and then notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasPosition.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetValue(float value, bool notify) {
    float v = std::clamp(value, 0.0f, 1.0f);
    // With 20 steps, 0.43 becomes 8.6, rounds to 9 and gives 0.45. The change is judged after
    // this, so a drag within one step notifies nobody.
    if (steps > 0) v = std::round(v * static_cast<float>(steps)) / static_cast<float>(steps);
    const bool changed = v != value_;
    value_ = v;
    Show();
    if (!notify || !changed) return;
    // Iterating over a copy lets a listener add or remove listeners without invalidating the loop;
    // such changes count from the next notification.
    const std::vector<std::function<void(float)>> listeners = onChange_;
    for (const auto& listener : listeners) {
        if (listener) listener(value_);
    }
}

void Slider::Show() {
    if (Transform* fill = transform().Find("Fill")) {
        if (auto* image = fill->gameObject().GetComponent<Image>()) image->SetFillAmount(value_);
    }
    if (Transform* handle = transform().Find("Handle")) {
        if (auto* rt = handle->gameObject().GetComponent<RectTransform>()) {
            // Both anchors take the value, so the handle's anchor sits at that fraction of the
            // slider's width.
            rt->anchorMin.x = rt->anchorMax.x = value_;
        }
    }
}

void Slider::FollowPointer(const PointerEventData& data) {
    if (!interactable || !isActiveAndEnabled() || !GroupsAllowInteraction(transform())) return;
    const auto* rt = gameObject().GetComponent<RectTransform>();
    const Canvas* canvas = CanvasOf(gameObject());
    if (!rt || !canvas || rt->rect().width() <= 0) return;
    const Vec2 local = rt->CanvasToLocal(canvas->ScreenToCanvas(data.position));
    // Own coordinates start at the pivot, hence the subtraction: with xMin -100 and width 200, a
    // local x of -40 gives 0.3. Points beyond the ends are clamped by SetValue.
    SetValue((local.x - rt->rect().xMin) / rt->rect().width(), true);
}

void Slider::OnPointerDown(const PointerEventData& data) { FollowPointer(data); }
void Slider::OnDrag(const PointerEventData& data) { FollowPointer(data); }

void Slider::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    ReadField(fields, "interactable", interactable);
    ReadField(fields, "steps", steps);
    ReadField(fields, "value", value_);
    value_ = std::clamp(value_, 0.0f, 1.0f);
}

void Slider::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    fields["interactable"] = interactable;
    fields["steps"] = steps;
    fields["value"] = value_;
}

}  // namespace engine
