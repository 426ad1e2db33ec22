// EventSystem: turns the frame's pointer events into presses, clicks and drags of interface
// components. Each event is hit-tested canvas by canvas: the screen canvases from the top-most
// down, then the world-space panels nearest first; the first hit wins, so a press reaches one
// control only (scene colliders get what is left). Depends on input, ui/Canvas, ui/PointerHandler.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class EventSystem {
public:
    // Pixels a pointer must move while down before it drags instead of tapping.
    static constexpr float kDragThreshold = 10.0f;

    // Handles and marks every event of Input::Events() (the canvases must be laid out).
    static void Process();
    // The top-most graphic under a screen point, across all canvases.
    static bool RaycastAll(Vec2 screenPosition, RaycastResult& hit);
    // The component a press on `object` reaches: the first one from it upwards that takes
    // presses (null when none does).
    static Component* PressHandlerOf(GameObject* object);
    // Forgets presses and drags in progress.
    static void Reset();
};

}  // namespace engine
