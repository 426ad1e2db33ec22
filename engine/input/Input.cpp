/*
 * Keeps pointer input in two function-local statics: a queue of this frame's events and a map with
 * the last known state of each pointer id. Push feeds both. WentDown and WentUp scan the queue,
 * while the questions about held pointers and positions read the map. EndFrame empties the queue
 * but leaves the map, so a finger held across frames still counts as down; code that reads a
 * frame's events must run before it.
 */
#include "engine/input/Input.h"

#include <map>

namespace engine {
namespace {

struct PointerState {
    bool down = false;
    Vec2 position;
};

std::vector<PointerEvent>& Queue() {
    static std::vector<PointerEvent> events;
    return events;
}

std::map<int, PointerState>& States() {
    static std::map<int, PointerState> states;
    return states;
}

}  // namespace

// A Move changes only the position, so a pointer that moves before any press gets an entry with
// down still false.
void Input::Push(PointerEvent event) {
    PointerState& s = States()[event.pointerId];
    s.position = event.position;
    if (event.phase == PointerPhase::Down) s.down = true;
    if (event.phase == PointerPhase::Up) s.down = false;
    Queue().push_back(event);
}

// Both events land in one frame: WentDown and WentUp are both true, yet PointerDown is already
// false.
void Input::Tap(Vec2 position, int pointerId) {
    Push({PointerPhase::Down, pointerId, position});
    Push({PointerPhase::Up, pointerId, position});
}

void Input::Wheel(float steps) { s_pinch += steps * kPinchPerStep; }

// Steps add up within a frame; the last position wins.
void Input::Wheel(float steps, Vec2 position) {
    s_wheel += steps;
    s_wheelAt = position;
}

std::vector<PointerEvent>& Input::Events() { return Queue(); }

bool Input::PointerDown(int pointerId) {
    auto it = States().find(pointerId);
    return it != States().end() && it->second.down;
}

Vec2 Input::PointerPosition(int pointerId) {
    auto it = States().find(pointerId);
    return it == States().end() ? Vec2{} : it->second.position;
}

int Input::TouchCount() {
    int n = 0;
    for (const auto& [id, state] : States()) n += state.down;
    return n;
}

std::vector<int> Input::DownPointers() {
    std::vector<int> ids;
    for (const auto& [id, state] : States()) {
        if (state.down) ids.push_back(id);
    }
    return ids;
}

bool Input::WentDown(int pointerId, bool ignoreUi) {
    for (const PointerEvent& e : Queue()) {
        if (e.pointerId == pointerId && e.phase == PointerPhase::Down &&
            !(ignoreUi && e.usedByUi && !e.overWorldPanel))
            return true;
    }
    return false;
}

bool Input::WentUp(int pointerId) {
    for (const PointerEvent& e : Queue()) {
        if (e.pointerId == pointerId && e.phase == PointerPhase::Up) return true;
    }
    return false;
}

void Input::EndFrame() {
    Queue().clear();
    s_pinch = 0.0f;
    s_wheel = 0.0f;
    s_back = false;
}

// Also forgets held pointers and their positions, which EndFrame keeps.
void Input::Reset() {
    EndFrame();
    States().clear();
}

}  // namespace engine
