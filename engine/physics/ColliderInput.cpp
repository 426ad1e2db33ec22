/*
 * Turns the frame's pointer events into down, up and click calls on the handlers beside a
 * collider. A Down that hits a collider is stored under its pointer id; a Move can only take away
 * its right to click, and the Up ends it. The up call therefore goes to the collider that was
 * pressed, wherever the pointer is by then. Handlers may disable or destroy colliders, so a press
 * holds a weak reference and the collider is checked again between calls.
 */
#include "engine/physics/ColliderInput.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

struct Press {
    Weak<BoxCollider> collider;
    Vec2 pressPosition;
    // Once cleared it stays so: a pointer that strays past the threshold and comes back gives no
    // click.
    bool eligibleForClick = true;
};

struct State {
    ColliderInput::ScreenRay screenRay;
    std::map<int, Press> presses;
};

State& S() {
    static State state;
    return state;
}

// Calls `fn` on every press handler of the collider's object.
template <class Fn>
void ForHandlers(BoxCollider& collider, Fn fn) {
    if (!collider.HasOwner()) return;
    const auto& components = collider.gameObject().components();
    // A handler may change the component list, so the loop goes by index and reads the size anew
    // each round.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        auto* h = dynamic_cast<ColliderPointerHandler*>(c);
        if (h && c->isActiveAndEnabled()) fn(*h);
        if (!collider.HasOwner() || i >= components.size()) break;
    }
}

// After Physics::Reset a collider can be enabled yet no longer registered, so both are asked.
bool Usable(BoxCollider& c) { return c.isActiveAndEnabled() && c.registered(); }

}  // namespace

void ColliderInput::SetScreenRay(ScreenRay screenRay) { S().screenRay = std::move(screenRay); }
bool ColliderInput::HasScreenRay() { return static_cast<bool>(S().screenRay); }

BoxCollider* ColliderInput::ColliderAt(Vec2 screen) {
    Ray ray;
    if (!S().screenRay || !S().screenRay(screen, ray)) return nullptr;
    RaycastHit hit;
    // The cast keeps its defaults: no distance limit, and triggers are passed through.
    return Physics::Raycast(ray, hit) ? hit.collider : nullptr;
}

void ColliderInput::Process() {
    State& s = S();
    for (const PointerEvent& event : Input::Events()) {
        const ColliderPointerEvent data{event.pointerId, event.position, nullptr};
        switch (event.phase) {
            case PointerPhase::Down: {
                // A press whose Up never came is dropped here, even if the interface takes the new
                // one; the next Up would otherwise go to the old collider.
                s.presses.erase(event.pointerId);
                if (event.usedByUi) break;
                BoxCollider* hit = ColliderAt(event.position);
                if (!hit) break;
                // Stored before the handlers run, so a handler that calls Reset drops this press
                // too.
                s.presses[event.pointerId] = Press{hit, event.position, true};
                ColliderPointerEvent e = data;
                e.collider = hit;
                ForHandlers(*hit, [&](ColliderPointerHandler& h) { h.OnColliderDown(e); });
                break;
            }
            case PointerPhase::Move: {
                auto it = s.presses.find(event.pointerId);
                if (it != s.presses.end() && (event.position - it->second.pressPosition).Length() >=
                                                 EventSystem::kDragThreshold) {
                    it->second.eligibleForClick = false;
                }
                break;
            }
            case PointerPhase::Up: {
                auto it = s.presses.find(event.pointerId);
                if (it == s.presses.end()) break;
                // Copied and erased before any handler runs, since a handler may call Reset and
                // invalidate the iterator.
                const Press press = it->second;
                s.presses.erase(it);
                BoxCollider* pressed = press.collider.get();
                if (!pressed || !Usable(*pressed)) break;
                ColliderPointerEvent e = data;
                e.collider = pressed;
                // Settled before the up handlers run, so nothing they move or switch off changes
                // the answer. The distance is measured again because a pointer can jump without a
                // Move.
                const bool click =
                    press.eligibleForClick && !event.usedByUi &&
                    (event.position - press.pressPosition).Length() < EventSystem::kDragThreshold &&
                    ColliderAt(event.position) == pressed;
                ForHandlers(*pressed, [&](ColliderPointerHandler& h) { h.OnColliderUp(e); });
                if (click && press.collider.get() && Usable(*pressed)) {
                    ForHandlers(*pressed, [&](ColliderPointerHandler& h) { h.OnColliderClick(e); });
                }
                break;
            }
        }
    }
}

// Stores no press. True means the down was delivered, even if a handler then disabled the collider
// and cut the rest short.
bool ColliderInput::PressAndRelease(BoxCollider& collider, Vec2 screen, int pointerId) {
    if (!Usable(collider)) return false;
    Weak<BoxCollider> weak(&collider);
    const ColliderPointerEvent e{pointerId, screen, &collider};
    ForHandlers(collider, [&](ColliderPointerHandler& h) { h.OnColliderDown(e); });
    if (!weak.get() || !Usable(collider)) return true;
    ForHandlers(collider, [&](ColliderPointerHandler& h) { h.OnColliderUp(e); });
    if (!weak.get() || !Usable(collider)) return true;
    ForHandlers(collider, [&](ColliderPointerHandler& h) { h.OnColliderClick(e); });
    return true;
}

void ColliderInput::Reset(bool keepScreenRay) {
    S().presses.clear();
    if (!keepScreenRay) S().screenRay = nullptr;
}

}  // namespace engine
