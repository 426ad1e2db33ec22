/*
 * Turns pointer events into clicks and tints the Graphic on the same object to show the state. A
 * click goes through Press, which runs the button's own listeners before the shared onAnyClick
 * hook, or else may reach onRefusedClick.
 */
#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace engine {

Graphic* Button::Target() const {
    return HasOwner() ? gameObject().GetComponent<Graphic>() : nullptr;
}

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && GroupsAllowInteraction(transform());
}

void Button::ApplyTint(bool pressed) {
    if (Graphic* g = Target()) {
        // The disabled color wins over the pressed one.
        g->tint = !interactable ? disabledColor : pressed ? pressedColor : normalColor;
    }
}

bool Button::Press() {
    if (!IsInteractable()) return false;
    // Listeners may add or remove listeners: run a copy.
    const std::vector<std::function<void()>> listeners = onClick_;
    for (const auto& listener : listeners) {
        // Calling an empty std::function would throw, so empty listeners are skipped.
        if (listener) listener();
    }
    if (onAnyClick) onAnyClick(*this);
    return true;
}

void Button::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) ApplyTint(true);
}

// No interactability check here, so a button blocked while held still loses its pressed color.
void Button::OnPointerUp(const PointerEventData&) { ApplyTint(false); }

void Button::OnPointerClick(const PointerEventData&) {
    // A refusal is reported only while the button is active and enabled, so the cause is its own
    // flag or a group.
    if (!Press() && isActiveAndEnabled() && onRefusedClick) onRefusedClick(*this);
}

void Button::OnDisable() { ApplyTint(false); }

void Button::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    ReadField(fields, "interactable", interactable);
    ReadField(fields, "normalColor", normalColor);
    ReadField(fields, "pressedColor", pressedColor);
    ReadField(fields, "disabledColor", disabledColor);
}

void Button::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    fields["interactable"] = interactable;
}

}  // namespace engine
