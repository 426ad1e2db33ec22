// Slider: a horizontal control whose value (0 to 1) follows a press or a drag along it, in
// whole steps; it fills its "Fill" image and moves its "Handle" child to the value.
// Depends on ui/PointerHandler, ui/Image and ui/RectTransform.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/PointerHandler.h"

namespace engine {

class Slider : public Component, public PointerHandler {
    ENGINE_COMPONENT(Slider)
public:
    bool interactable = true;
    // The value moves in 1/steps (20: five per cent); 0 for any value.
    int steps = 20;

    Slider() = default;
    // Listeners are runtime bindings of their object; a clone starts without any.
    Slider(const Slider& other)
        : Component(other),
          PointerHandler(other),
          interactable(other.interactable),
          steps(other.steps),
          value_(other.value_) {}

    float value() const { return value_; }
    // Sets the value (clamped, in steps) and shows it; listeners hear of it only when asked.
    void SetValue(float value, bool notify = false);
    // Called with the new value whenever a press or a drag changes it.
    void AddListener(std::function<void(float)> listener) {
        onChange_.push_back(std::move(listener));
    }
    void RemoveAllListeners() { onChange_.clear(); }

    bool HandlesPress() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

private:
    void FollowPointer(const PointerEventData& data);
    void Show();
    float value_ = 1.0f;
    std::vector<std::function<void(float)>> onChange_;
};

}  // namespace engine
