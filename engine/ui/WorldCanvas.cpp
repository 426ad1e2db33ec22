/*
 * Keeps one registry of enabled world canvases and turns it into two matching lists sorted far to
 * near. Enabling a component registers it; disabling or destroying it takes it out of every list.
 * ProjectAll runs Project on each usable entry, which stores a pixel origin, scale and depth on
 * the Canvas, then sorts those that are shown. Raycast reads that stored projection, so a press is
 * tested against the last projected placement. Layout has to come first, because Project reads the
 * canvas size.
 */
#include "engine/ui/WorldCanvas.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Display.h"
#include "engine/resources/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The pointers do not own their objects. Entry i of panels and entry i of farToNear belong to the
// same object, so both lists must change together.
struct PanelRegistry {
    std::vector<WorldCanvas*> all;
    std::vector<Canvas*> farToNear;
    std::vector<WorldCanvas*> panels;  // beside farToNear
};

// A function-local static is built on first use, so the registry exists whenever the first
// component enables.
PanelRegistry& Panels() {
    static PanelRegistry registry;
    return registry;
}

}  // namespace

WorldCanvas::~WorldCanvas() { Unregister(); }

void WorldCanvas::OnEnable() {
    if (registered_) return;
    registered_ = true;
    Panels().all.push_back(this);
}

void WorldCanvas::OnDisable() { Unregister(); }

// Reached from both OnDisable and the destructor; the flag turns the second call into a no-op.
void WorldCanvas::Unregister() {
    if (!registered_) return;
    registered_ = false;
    auto& all = Panels().all;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // A canvas going away must not stay in the drawn list until the next projection.
    PanelRegistry& r = Panels();
    // Walks backwards so that an erase does not shift entries still to be visited. The canvas is
    // removed by index, which avoids looking it up while the object is being torn down.
    for (size_t i = r.panels.size(); i-- > 0;) {
        if (r.panels[i] != this) continue;
        r.panels.erase(r.panels.begin() + static_cast<std::ptrdiff_t>(i));
        r.farToNear.erase(r.farToNear.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

Canvas* WorldCanvas::canvas() const {
    // Asked for every panel on every press and frame: found once.
    if (Canvas* c = canvas_.get()) return c;
    // A missing canvas is not remembered as missing: the handle stays empty and the next call
    // searches again.
    canvas_ = gameObject().GetComponent<Canvas>();
    return canvas_.get();
}

bool WorldCanvas::Project(const Camera* camera) {
    if (!camera) return Project(nullptr, ScreenProjection{});
    return Project(camera, camera->Projection());
}

bool WorldCanvas::Project(const Camera* camera, const ScreenProjection& projection) {
    Canvas* c = canvas();
    if (!c) return false;
    const float h = static_cast<float>(Display::height());
    if (!camera || h <= 0) {
        // The old projection is overwritten as not visible, so Raycast cannot hit the panel where
        // it last stood.
        c->SetProjection({}, 0, false);
        return false;
    }
    const Transform& t = transform();
    const Vec3 world = t.position();
    const Vec3 screen = projection.WorldToScreenPoint(world);
    const float depth = screen.z;
    // Rejects points at or in front of the near plane, including those behind the camera, before
    // the division by depth below.
    if (depth <= camera->nearClipPlane) {
        c->SetProjection({}, depth, false);
        return false;
    }
    // Pixels per world unit at this depth: the view's height covers 2 z tan(fov / 2).
    const float tanHalf = std::tan(camera->fieldOfView() * kDeg2Rad * 0.5f);
    // With h 1080, a 60 degree view and depth 10, the view is 2 * 10 * 0.577 = 11.55 units high,
    // giving about 93.5 pixels per unit. At unitScale 0.01 and object scale 1, one canvas unit is
    // then about 0.94 pixels.
    const float perUnit = h / (2.0f * depth * tanHalf);
    // Only the y scale counts, and its sign is dropped, so a mirrored object keeps a positive
    // size.
    const float scale = unitScale * std::fabs(t.lossyScale().y) * perUnit;
    const auto* rt = gameObject().GetComponent<RectTransform>();
    const Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    const Vec2 size = c->size();
    CanvasPixels px;
    px.scale = scale;
    px.originX = screen.x - pivot.x * size.x * scale;
    // Subtracting from h flips y to count down from the top, and adding the pivot's share reaches
    // the panel's bottom edge. With h 1080, screen.y 600, pivot 0.5 and a panel 200 pixels high,
    // that is 480 + 100 = 580.
    px.originY = (h - screen.y) + pivot.y * size.y * scale;
    if (screenMargin >= 0) {
        const float w = static_cast<float>(Display::width());
        const float width = size.x * scale;
        if (width + 2 * screenMargin <= w) {
            // The test above keeps the lower bound from exceeding the upper, which std::clamp
            // requires. For w 1920, margin 20 and width 400, the left edge stays within 20 to
            // 1500.
            px.originX = std::clamp(px.originX, screenMargin, w - screenMargin - width);
        } else {
            px.originX = (w - width) * 0.5f;  // wider than the screen: centred
        }
    }
    c->SetProjection(px, depth, scale > 0);
    return scale > 0;
}

// Adds at most one hit, the graphic the canvas reports under the pointer. The hit's distance is
// the canvas's camera depth, while its depth field comes from the graphic.
void WorldCanvas::Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) {
    const Canvas* c = canvas();
    if (!c || !c->worldSpace() || !c->projectedVisible()) return;
    Graphic* g = c->GraphicAt(c->ScreenToCanvas(event.position));
    if (!g) return;
    RaycastResult hit;
    hit.graphic = g;
    hit.distance = c->depth();
    hit.screenPosition = event.position;
    hit.depth = g->depth();
    hit.sortingLayer = c->sortingLayer;
    hit.sortingOrder = c->sortingOrder;
    results.push_back(hit);
}

void WorldCanvas::ProjectAll() {
    PanelRegistry& r = Panels();
    r.panels.clear();
    const Camera* camera = Camera::Main();
    // Taken once, so all panels of this pass share the same view.
    const ScreenProjection projection = camera ? camera->Projection() : ScreenProjection{};
    for (WorldCanvas* w : r.all) {
        if (!w->isActiveAndEnabled()) continue;
        Canvas* c = w->canvas();
        if (!c || !c->isActiveAndEnabled() || !c->worldSpace()) continue;
        if (w->Project(camera, projection)) r.panels.push_back(w);
    }
    // Far first; equal depths keep their canvases' own order.
    std::stable_sort(r.panels.begin(), r.panels.end(), [](WorldCanvas* a, WorldCanvas* b) {
        const Canvas* ca = a->canvas();
        const Canvas* cb = b->canvas();
        // Larger depth sorts first. On a tie the lower layer, then the lower order, comes first
        // and is drawn beneath; a full tie keeps registration order.
        if (ca->depth() != cb->depth()) return ca->depth() > cb->depth();
        if (ca->sortingLayer != cb->sortingLayer) return ca->sortingLayer < cb->sortingLayer;
        return ca->sortingOrder < cb->sortingOrder;
    });
    // Rebuilt from the sorted panels, which restores the index match between the two lists.
    r.farToNear.clear();
    for (WorldCanvas* w : r.panels) r.farToNear.push_back(w->canvas());
}

// Both getters return the registry's own vectors, so disabling a panel while walking one shifts
// its entries.
const std::vector<Canvas*>& WorldCanvas::FarToNear() { return Panels().farToNear; }
const std::vector<WorldCanvas*>& WorldCanvas::PanelsFarToNear() { return Panels().panels; }

void WorldCanvas::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    ReadField(fields, "unitScale", unitScale);
    ReadField(fields, "screenMargin", screenMargin);
}

void WorldCanvas::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    fields["unitScale"] = unitScale;
    fields["screenMargin"] = screenMargin;
}

}  // namespace engine
