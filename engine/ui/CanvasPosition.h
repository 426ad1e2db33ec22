// CanvasPosition: the unit convention between the scene and the interface, and where an
// interface object stands on the screen and in any other canvas. Depends on ui/Canvas.
//
// Units: the scene is in world units (metres). A screen canvas is in canvas units: the
// reference pixels of its scaler (750 across for the game's canvases), y up, origin at the
// bottom left. Distances the game gives in world units for interface effects (a fly-in's
// radius or speed) are kCanvasUnitsPerWorldUnit canvas units each. Positions cross between
// layers as screen pixels (origin bottom left), which every canvas converts with its own scale.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class RectTransform;
class GameObject;

inline constexpr float kCanvasUnitsPerWorldUnit = 100.0f;

// The canvas an interface object is drawn by (the nearest one above it), or null.
Canvas* CanvasOf(const GameObject& object);
// The screen pixel of an interface object's pivot after the last layout.
Vec2 ScreenPositionOf(const RectTransform& rt);
// That pivot in the units of another canvas (which may have a different scale).
Vec2 CanvasPositionOf(const RectTransform& rt, const Canvas& target);

}  // namespace engine
