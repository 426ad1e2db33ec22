/*
 * Turns a pointer position into at most one hit. The canvas comes from the component's own object,
 * positions off the screen are rejected, and the single graphic the canvas returns for the point
 * is appended to the caller's results.
 */
#include "framework/window/VelmoGraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Display.h"

namespace catline {

void VelmoGraphicRaycaster::Awake() { canvas_ = gameObject().GetComponent<engine::Canvas>(); }

void VelmoGraphicRaycaster::Raycast(const engine::PointerEventData& event,
                                    std::vector<engine::RaycastResult>& results) {
    // Repeats the lookup for a canvas that was not there yet when Awake ran.
    if (!canvas_) canvas_ = gameObject().GetComponent<engine::Canvas>();
    if (!canvas_) return;
    const std::vector<engine::Graphic*>& graphics = canvas_->graphics();
    if (graphics.empty()) return;
    // One display, no camera: the pointer must lie on the screen.
    const float w = static_cast<float>(engine::Display::width());
    const float h = static_cast<float>(engine::Display::height());
    const engine::Vec2 viewport{event.position.x / w, event.position.y / h};
    if (viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) return;
    engine::Graphic* best = canvas_->GraphicAt(canvas_->ScreenToCanvas(event.position));
    if (!best) return;
    if (ignoreReversedGraphics) {
        // The graphic's local z axis in world space. Turned 180 degrees about y it gives -1,
        // edge-on it gives 0; both end the test, and no graphic underneath is tried instead.
        const engine::Vec3 forward = best->transform().rotation().Rotate({0, 0, 1});
        if (engine::Dot(forward, {0, 0, 1}) <= 0.0f) return;
    }
    engine::RaycastResult hit;
    hit.graphic = best;
    hit.distance = 0;
    hit.screenPosition = event.position;
    hit.depth = best->depth();
    hit.sortingLayer = canvas_->sortingLayer;
    hit.sortingOrder = canvas_->sortingOrder;
    results.push_back(hit);
}

}  // namespace catline
