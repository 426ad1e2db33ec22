/*
 * Routes each pointer event to interface components. Process hit-tests the event, climbs from the
 * hit object to the components that take presses and drags, and remembers them per pointer at the
 * press, so later moves and the release go to the same ones even when the pointer has left them.
 * Every event is marked with whether the interface used it. The wheel is handled before the
 * pointer events and uses the same hit test and climb. Hit tests read the last layout, so the
 * canvases must be laid out first.
 */
#include "engine/ui/EventSystem.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/WorldCanvas.h"

namespace engine {
namespace {

struct PointerPress {
    // Held weakly, because the component may be destroyed between press and release; get() is
    // checked for null before each use.
    Weak<Component> press;  // receives down, up and click
    Weak<Component> drag;   // receives the drag once it starts
    Vec2 pressPosition;
    Vec2 lastPosition;
    bool dragging = false;
    bool eligibleForClick = true;
    bool world = false;  // pressed on a panel in the scene
};

// Keyed by pointer id, so several fingers can press and drag independently.
std::map<int, PointerPress>& Presses() {
    static std::map<int, PointerPress> presses;
    return presses;
}

PointerHandler* AsHandler(Component* c) { return dynamic_cast<PointerHandler*>(c); }

enum class Handles { Press, Drag, Scroll };

// The first component from `object` upwards that handles that kind of event.
Component* FindHandler(GameObject* object, Handles kind) {
    // A handler that does not take this kind of event is passed over and the climb goes on. A
    // press on a button inside a scrolling list can thus find the button for the tap and the list
    // for the drag.
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            PointerHandler* h = AsHandler(c.get());
            if (!h || !c->isActiveAndEnabled()) continue;
            const bool takes = kind == Handles::Press  ? h->HandlesPress()
                               : kind == Handles::Drag ? h->HandlesDrag()
                                                       : h->HandlesScroll();
            if (takes) return c.get();
        }
    }
    return nullptr;
}
Component* FindHandler(GameObject* object, bool drag) {
    return FindHandler(object, drag ? Handles::Drag : Handles::Press);
}

// The mouse wheel scrolls the list under the pointer; anywhere else it zooms, as a pinch.
void ProcessWheel() {
    const float steps = Input::PendingWheel();
    if (steps == 0.0f) return;
    Input::TakeWheel();
    PointerEventData data;
    data.position = data.pressPosition = Input::PendingWheelPosition();
    RaycastResult hit;
    if (EventSystem::RaycastAll(data.position, hit)) {
        if (Component* c = FindHandler(&hit.graphic->gameObject(), Handles::Scroll)) {
            AsHandler(c)->OnScroll(data, steps);
            return;
        }
    }
    // Reached both when nothing was hit and when nothing from the hit object upwards scrolls.
    Input::Pinch(steps * Input::kPinchPerStep);
}

}  // namespace

// The top-most graphic under the point: the screen canvases from the top-most down, then the
// panels in the scene, nearest first.
static bool RaycastTop(Vec2 screenPosition, RaycastResult& hit);

bool EventSystem::RaycastAll(Vec2 screenPosition, RaycastResult& hit) {
    if (!RaycastTop(screenPosition, hit)) return false;
    Graphic* top = hit.graphic;
    if (!top->yieldsToControls) return true;
    // Look under it: an interactable control there takes the press.
    top->raycastTarget = false;
    RaycastResult under;
    const bool found = RaycastTop(screenPosition, under);
    top->raycastTarget = true;
    if (!found) return true;
    Component* handler = FindHandler(&under.graphic->gameObject(), Handles::Press);
    const auto* button = dynamic_cast<Button*>(handler);
    // A button that is not interactable does not win the press; a handler of another type does
    // without that test. In the remaining cases the upper graphic stays the hit.
    if (handler && (!button || button->IsInteractable())) hit = under;
    return true;
}

static bool RaycastTop(Vec2 screenPosition, RaycastResult& hit) {
    std::vector<Canvas*> canvases = Canvas::Sorted();
    std::vector<RaycastResult> results;
    PointerEventData data;
    data.position = screenPosition;
    auto test = [&](Canvas* canvas) {
        auto* raycaster = canvas->gameObject().GetComponent<BaseRaycaster>();
        // A canvas without an active raycaster lets the pointer through to the canvases below.
        if (!raycaster || !raycaster->isActiveAndEnabled()) return false;
        results.clear();
        raycaster->Raycast(data, results);
        if (results.empty() || !results.front().graphic) return false;
        hit = results.front();
        return true;
    };
    // The screen canvases from the top-most down, then the panels in the scene, nearest first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        // World-space canvases are left to the second loop, which orders them by distance instead
        // of sorting order.
        if (!(*it)->worldSpace() && test(*it)) return true;
    }
    const std::vector<WorldCanvas*>& world = WorldCanvas::PanelsFarToNear();
    for (auto it = world.rbegin(); it != world.rend(); ++it) {
        results.clear();
        (*it)->Raycast(data, results);
        if (!results.empty() && results.front().graphic) {
            hit = results.front();
            return true;
        }
    }
    return false;
}

void EventSystem::Process() {
    ProcessWheel();
    for (PointerEvent& event : Input::Events()) {
        // Creates an entry for a pointer not seen before. A move without a press therefore has no
        // handlers, and only the hit test decides whether the interface used it.
        PointerPress& state = Presses()[event.pointerId];
        PointerEventData data;
        data.pointerId = event.pointerId;
        data.position = event.position;
        data.pressPosition = state.pressPosition;
        // Must be taken before the cases below overwrite lastPosition.
        data.delta = event.position - state.lastPosition;
        RaycastResult hit;
        const bool hitSomething = RaycastAll(event.position, hit);
        GameObject* hitObject = hitSomething ? &hit.graphic->gameObject() : nullptr;
        switch (event.phase) {
            case PointerPhase::Down: {
                // Drops whatever an earlier press of this pointer left behind. The press position
                // and delta in data came from that old state, so they are set again below.
                state = PointerPress{};
                state.pressPosition = state.lastPosition = event.position;
                data.pressPosition = event.position;
                data.delta = {};
                state.world =
                    hitSomething && hit.graphic->canvas() && hit.graphic->canvas()->worldSpace();
                event.overWorldPanel = state.world;
                state.press = FindHandler(hitObject, false);
                state.drag = FindHandler(hitObject, true);
                if (Component* c = state.press.get()) AsHandler(c)->OnPointerDown(data);
                event.usedByUi = hitSomething;
                break;
            }
            case PointerPhase::Move: {
                state.lastPosition = event.position;
                // A panel in the scene moves with the view being dragged: no tap after that.
                if (state.world &&
                    (event.position - state.pressPosition).Length() >= kDragThreshold) {
                    // Stays false until the next press, even if the pointer returns. The distance
                    // is straight from the press point: 6 pixels across and 8 up make 10, which
                    // reaches the threshold.
                    state.eligibleForClick = false;
                }
                if (!state.dragging && state.drag.get() &&
                    (event.position - state.pressPosition).Length() >= kDragThreshold) {
                    state.dragging = true;
                    state.eligibleForClick = false;
                    AsHandler(state.drag.get())->OnBeginDrag(data);
                }
                if (state.dragging) {
                    // The move that starts a drag sends OnBeginDrag and then OnDrag. The component
                    // is fetched again because the first call may have destroyed it.
                    if (Component* c = state.drag.get()) AsHandler(c)->OnDrag(data);
                }
                // A held control or drag keeps the pointer for the interface even when it is over
                // nothing.
                event.usedByUi = state.press.get() || state.drag.get() || hitSomething;
                break;
            }
            case PointerPhase::Up: {
                state.lastPosition = event.position;
                Component* press = state.press.get();
                if (press) AsHandler(press)->OnPointerUp(data);
                // A tap: released over the same control it pressed, without a drag between.
                if (press && state.eligibleForClick && FindHandler(hitObject, false) == press) {
                    // OnPointerUp comes before the click, and the weak reference is read again in
                    // case that call destroyed the component.
                    if (Component* c = state.press.get()) AsHandler(c)->OnPointerClick(data);
                }
                if (state.dragging) {
                    // Starting a drag clears eligibleForClick, so one release sends a click or the
                    // end of a drag, not both.
                    if (Component* c = state.drag.get()) AsHandler(c)->OnEndDrag(data);
                }
                event.usedByUi = press || state.dragging || hitSomething;
                // Erased last, since state refers to this entry.
                Presses().erase(event.pointerId);
                break;
            }
        }
    }
}

Component* EventSystem::PressHandlerOf(GameObject* object) { return FindHandler(object, false); }

// The components involved get no release or end-of-drag call.
void EventSystem::Reset() { Presses().clear(); }

}  // namespace engine
