// TapTarget: where a player would tap a control of the interface (on a screen canvas or on a
// panel in the scene) and whether that tap would reach it: drawn, on the screen, and the
// top-most control at its centre. The driver's `tap-on` and the button sweep share it.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace catline::driver {

struct TapAim {
    // Empty when a tap at `screen` reaches the control; else why not ("not drawn: scale 0",
    // "covered by Win_ShopWindow/ModalPanel/Mask").
    std::string reason;
    // The control reached takes taps now (a greyed-out button is reached but does nothing).
    bool interactable = true;
    // The control's centre in screen pixels, origin at the bottom left (as Input takes it).
    engine::Vec2 screen;
    // The reason is that a list's mask hides it (scrolled out of its view).
    bool scrolledOut = false;
};

// Lays the interface out and aims at the button on `control` (the caller checks it has one).
TapAim AimTap(engine::GameObject& control);

// The object's path as `press` names it: from its window ("Win_ShopWindow/Root/btnBuy") when
// it lies in one, else from its root object.
std::string ObjectPath(const engine::GameObject& object);

}  // namespace catline::driver
