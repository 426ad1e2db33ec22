/*
 * Carries a pivot between canvases through screen pixels: x 100 at scale 2 is pixel 200, which is
 * x 50 on a screen canvas of scale 4.
 */
#include "engine/ui/CanvasPosition.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas* CanvasOf(const GameObject& object) { return object.GetComponentInParent<Canvas>(); }

Vec2 ScreenPositionOf(const RectTransform& rt) {
    const Canvas* canvas = rt.HasOwner() ? CanvasOf(rt.gameObject()) : nullptr;
    // Outside a canvas, units count as pixels.
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    return rt.worldPivot() * scale;
}

Vec2 CanvasPositionOf(const RectTransform& rt, const Canvas& target) {
    return target.ScreenToCanvas(ScreenPositionOf(rt));
}

}  // namespace engine
