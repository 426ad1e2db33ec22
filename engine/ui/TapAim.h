// TapAim: where a player would tap a control of the interface (a button or a slider, on a
// screen canvas or on a panel in the scene) and whether that tap would reach it: drawn, on the
// screen, and the top-most control at that point. The driver's `tap-on`, the button sweep and
// the window tests tap through it. Depends on core, platform, ui/Canvas, ui/EventSystem,
// ui/Button, ui/Slider.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct TapAim {
    // Empty when a tap at `screen` reaches the control; else why not ("not drawn: scale 0",
    // "covered by" and then the `cover`'s path).
    std::string reason;
    // The control reached takes taps now (a greyed-out button is reached but does nothing).
    bool interactable = true;
    // The point aimed at in screen pixels, origin at the bottom left (as Input takes it).
    Vec2 screen;
    // The reason is that a list's mask hides it (scrolled out of its view).
    bool scrolledOut = false;
    // What would take the tap instead, when something covers the control.
    GameObject* cover = nullptr;
};

// Lays the interface out and aims at the button or slider on `control`: a button at its centre,
// a slider at its handle (the middle of its track when it has none) or, given `fraction`, at
// that fraction of its track from the left (0 to 1).
TapAim AimTap(GameObject& control, std::optional<float> fraction = std::nullopt);

// The object's path as scripts name it: from its window ("Win_ShopWindow/Root/btnBuy") when it
// lies in one, else from its root object.
std::string ObjectPath(const GameObject& object);

}  // namespace engine
