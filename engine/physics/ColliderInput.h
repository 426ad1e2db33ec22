// ColliderInput: presses and releases on scene colliders, after the interface had its chance:
// a press the interface did not take goes to the nearest collider under the pointer; a
// release over the same collider, without a drag between, is a click. Depends on input,
// physics and core.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

class BoxCollider;

// What a collider's press handler receives.
struct ColliderPointerEvent {
    int pointerId = 0;
    Vec2 position;  // screen pixels, origin bottom left
    BoxCollider* collider = nullptr;
};

// Mixed into a component on the collider's own object to receive its presses.
class ColliderPointerHandler {
public:
    virtual ~ColliderPointerHandler() = default;
    virtual void OnColliderDown(const ColliderPointerEvent&) {}
    virtual void OnColliderUp(const ColliderPointerEvent&) {}
    virtual void OnColliderClick(const ColliderPointerEvent&) {}
};

class ColliderInput {
public:
    // The camera's screen ray; false when there is no camera.
    using ScreenRay = std::function<bool(Vec2 screen, Ray& ray)>;
    static void SetScreenRay(ScreenRay screenRay);
    static bool HasScreenRay();

    // Handles the frame's pointer events the interface left alone (run after the interface).
    static void Process();
    // Presses and releases on this collider as a finger would, skipping the ray cast; false
    // when the collider is not enabled on an active object.
    static bool PressAndRelease(BoxCollider& collider, Vec2 screen = {}, int pointerId = 0);
    // The collider a press at this screen point would reach (the interface not consulted).
    static BoxCollider* ColliderAt(Vec2 screen);
    // Forgets presses in progress (and the screen ray when asked).
    static void Reset(bool keepScreenRay = true);
};

}  // namespace engine
