// Input: the pointer events of one frame, from the window or from the automation driver. The
// mouse is one finger (id 0), touches are fingers 1 and up; the wheel gives a pinch.
// Positions are screen pixels with the origin at the bottom left. Depends on core math.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PointerPhase : unsigned char { Down, Move, Up };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    int pointerId = 0;
    Vec2 position;
    // Set once the interface took the event, so the scene can leave it alone.
    bool usedByUi = false;
    // The press landed on a panel in the scene: colliders leave it alone, but a drag of the
    // view may still start on it.
    bool overWorldPanel = false;
};

// Collects the events of the current frame; EndFrame drops them.
class Input {
public:
    static void Push(PointerEvent event);
    // A tap: down and up at the same point.
    static void Tap(Vec2 position, int pointerId = 0);
    // Wheel steps (positive: away from the user) become a pinch of kPinchPerStep pixels each
    // (the change of the distance between two fingers).
    static void Wheel(float steps);
    static constexpr float kPinchPerStep = 20.0f;
    // The mouse wheel turned with the pointer at `position`: the interface's input step scrolls
    // the list under the pointer with it, or else makes it a pinch as above.
    static void Wheel(float steps, Vec2 position);
    // The wheel of this frame still waiting for the interface (0 when none, or once taken).
    static float PendingWheel() { return s_wheel; }
    static Vec2 PendingWheelPosition() { return s_wheelAt; }
    static void TakeWheel() { s_wheel = 0.0f; }
    // A pinch of `pixels` this frame, as the driver or a test gives it.
    static void Pinch(float pixels) { s_pinch += pixels; }

    static std::vector<PointerEvent>& Events();
    // Pinch of this frame: positive spreads (zoom in), negative closes.
    static float PinchDelta() { return s_pinch; }
    static bool PointerDown(int pointerId = 0);
    static Vec2 PointerPosition(int pointerId = 0);
    // Pointers held down now (the mouse counts as one finger).
    static int TouchCount();
    // Ids of the held pointers, lowest first.
    static std::vector<int> DownPointers();
    // Whether this frame's events hold a press or a release of the pointer; `ignoreUi`
    // leaves out presses the interface took (a press on a panel in the scene still counts).
    static bool WentDown(int pointerId, bool ignoreUi = false);
    static bool WentUp(int pointerId);

    // The back key (Escape, or a phone's back button) went down this frame.
    static void PressBack() { s_back = true; }
    static bool BackPressed() { return s_back; }

    static void EndFrame();
    static void Reset();

private:
    static inline float s_pinch = 0.0f;
    static inline float s_wheel = 0.0f;
    static inline Vec2 s_wheelAt{};
    static inline bool s_back = false;
};

}  // namespace engine
