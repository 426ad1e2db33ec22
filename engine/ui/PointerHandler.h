// PointerHandler: what an interface component implements to receive presses, clicks and drags
// from the event system, and the data that comes with each. RaycastResult and BaseRaycaster:
// the hit-test contract of a canvas. Depends on core.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Graphic;
class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // screen pixels, origin bottom left
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // pixels moved since the last event of this pointer
};

// Mixed into components that take pointer events; the event system walks up from the hit
// graphic to the first object whose component handles the kind of event.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool HandlesPress() const { return false; }
    virtual bool HandlesDrag() const { return false; }
    virtual bool HandlesScroll() const { return false; }
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    // The mouse wheel over it: steps away from the user are positive.
    virtual void OnScroll(const PointerEventData&, float /*steps*/) {}
};

struct RaycastResult {
    Graphic* graphic = nullptr;
    float distance = 0;
    Vec2 screenPosition;
    int depth = -1;
    int sortingLayer = 0;
    int sortingOrder = 0;
};

// Hit-tests the graphics of the canvas on the same object.
class BaseRaycaster : public Component {
public:
    BaseRaycaster() = default;
    BaseRaycaster(const BaseRaycaster& other) : Component(other) {}
    virtual void Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) = 0;
};

}  // namespace engine
