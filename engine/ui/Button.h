// Button: a control that runs its listeners when tapped (press and release over it) and tints
// its graphic while pressed or disabled. Depends on ui/PointerHandler and ui/Graphic.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/Color.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;

class Button : public Component, public PointerHandler {
    ENGINE_COMPONENT(Button)
public:
    bool interactable = true;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    Button() = default;
    // Listeners are runtime bindings of their object; a clone starts without any.
    Button(const Button& other)
        : Component(other),
          PointerHandler(other),
          interactable(other.interactable),
          normalColor(other.normalColor),
          pressedColor(other.pressedColor),
          disabledColor(other.disabledColor) {}

    void AddListener(std::function<void()> listener) { onClick_.push_back(std::move(listener)); }
    void RemoveAllListeners() { onClick_.clear(); }
    size_t ListenerCount() const { return onClick_.size(); }
    // Interactable here and in every canvas group above, and active.
    bool IsInteractable() const;
    // Runs the listeners as a tap would; false when the button does not take taps now.
    bool Press();

    // Called for every tap that ran a button's listeners (the sound player hooks in here).
    static inline std::function<void(Button&)> onAnyClick;
    // Called for a tap on a shown button that does not take taps now (greyed out: most often
    // a price the player cannot pay yet).
    static inline std::function<void(Button&)> onRefusedClick;

    bool HandlesPress() const override { return true; }
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;
    void OnDisable() override;

    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

private:
    Graphic* Target() const;
    void ApplyTint(bool pressed);
    std::vector<std::function<void()>> onClick_;
};

}  // namespace engine
