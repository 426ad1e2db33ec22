/*
 * Shows canvases as flat panels in the scene by giving each a pixel origin and scale worked out
 * from its object's position. Enabled components sit in one shared registry; ProjectAll walks it,
 * calls Project on the usable ones and leaves those shown sorted far to near for drawing. Project
 * can also slide a panel inside the side margins and, through ClearShift, off the rectangles
 * published with SetKeepOut. Canvases must be laid out beforehand, since their size feeds the
 * placement. Raycast answers from the state the last projection left in the Canvas.
 */
#include "engine/ui/WorldCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Display.h"
#include "engine/resources/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The pointers are borrowed, so a component has to leave the lists before it dies. Entry i of
// farToNear is the canvas of entry i of panels, and both must change together. The map is ordered,
// so KeepOut joins the sources in the same order each time and Project can compare the result with
// its memo.
struct PanelRegistry {
    std::vector<WorldCanvas*> all;
    std::vector<Canvas*> farToNear;
    std::vector<WorldCanvas*> panels;  // beside farToNear
    std::map<int, std::vector<PixelRect>> keepOut;
};

// Pixels kept between a moved panel and what it keeps off.
constexpr float kKeepOutGap = 4.0f;

// Rectangles that merely touch do not overlap: one ending at x 10 and one starting at x 10 are
// apart.
bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

float OverlapArea(const PixelRect& a, const PixelRect& b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0.0f;
}

PanelRegistry& Panels() {
    static PanelRegistry registry;
    return registry;
}

}  // namespace

// Covers a component destroyed while still enabled; after OnDisable the registered_ flag makes
// this a no-op.
WorldCanvas::~WorldCanvas() { Unregister(); }

void WorldCanvas::OnEnable() {
    if (registered_) return;
    registered_ = true;
    Panels().all.push_back(this);
}

void WorldCanvas::OnDisable() { Unregister(); }

void WorldCanvas::Unregister() {
    if (!registered_) return;
    registered_ = false;
    auto& all = Panels().all;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // A canvas going away must not stay in the drawn list until the next projection.
    PanelRegistry& r = Panels();
    // Going backwards keeps the indices still to be visited valid after an erase. The pointer
    // comparison avoids calling canvas() on an object that may be half destroyed.
    for (size_t i = r.panels.size(); i-- > 0;) {
        if (r.panels[i] != this) continue;
        r.panels.erase(r.panels.begin() + static_cast<std::ptrdiff_t>(i));
        r.farToNear.erase(r.farToNear.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

Canvas* WorldCanvas::canvas() const {
    // Asked for every panel on every press and frame: found once.
    if (Canvas* c = canvas_.get()) return c;
    // A failed search is not remembered, so a Canvas added to the object later is still found.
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
        c->SetProjection({}, 0, false);
        return false;
    }
    const Transform& t = transform();
    const Vec3 world = t.position();
    const Vec3 screen = projection.WorldToScreenPoint(world);
    const float depth = screen.z;
    // Behind or too close to the camera. With a positive near plane this also keeps the division
    // by depth below away from zero.
    if (depth <= camera->nearClipPlane) {
        c->SetProjection({}, depth, false);
        return false;
    }
    // Pixels per world unit at this depth: the view's height covers 2 z tan(fov / 2).
    const float tanHalf = std::tan(camera->fieldOfView() * kDeg2Rad * 0.5f);
    // With a view 1080 pixels high, a 60 degree field of view and depth 10, one world unit is
    // about 93.5 pixels; at unitScale 0.01 and object scale 1, a canvas unit is then about 0.94
    // pixels.
    const float perUnit = h / (2.0f * depth * tanHalf);
    const float scale = unitScale * std::fabs(t.lossyScale().y) * perUnit;
    const auto* rt = gameObject().GetComponent<RectTransform>();
    const Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    const Vec2 size = c->size();
    CanvasPixels px;
    px.scale = scale;
    px.originX = screen.x - pivot.x * size.x * scale;
    // The screen point counts y from the bottom and CanvasPixels from the top, hence h - y. The
    // origin is the panel's bottom left corner: for point (500, 300) on a screen 1080 high, a
    // centred 200 x 100 panel at scale 1 gets origin (400, 830) and its top edge at 730.
    px.originY = (h - screen.y) + pivot.y * size.y * scale;
    if (screenMargin >= 0) {
        const float w = static_cast<float>(Display::width());
        const float width = size.x * scale;
        if (width + 2 * screenMargin <= w) {
            // The test above keeps the clamp's lower bound at or below its upper one. On a screen
            // 1000 wide with margin 10, a panel 300 wide may start from 10 to 690. Height is not
            // limited here.
            px.originX = std::clamp(px.originX, screenMargin, w - screenMargin - width);
        } else {
            px.originX = (w - width) * 0.5f;  // wider than the screen: centred
        }
    }
    screenRect_ = {px.originX, px.originY - size.y * scale, size.x * scale, size.y * scale};
    shift_ = {};
    if (avoidKeepOut && scale > 0) {
        // Over something off the screen, or so near the camera that it would fill it: such a
        // panel is not pulled in, it is not shown.
        const float w = static_cast<float>(Display::width());
        const PixelRect& r = screenRect_;
        if (r.x + r.w <= 0 || r.x >= w || r.y + r.h <= 0 || r.y >= h || r.w > w) {
            c->SetProjection(px, depth, false);
            return false;
        }
        // Asking for the sources below its own keeps a panel from dodging the rectangle it
        // published itself.
        std::vector<PixelRect> keepOut = KeepOut(keepOutSource);
        const float margin = std::max(0.0f, screenMargin);
        // Compared with the rectangle before any keep-out shift, which is why the shift is added
        // to screenRect_ only afterwards. A panel moving by a fraction of a pixel is searched
        // afresh.
        if (!memo_.valid || memo_.rect != screenRect_ || memo_.screenW != w || memo_.screenH != h ||
            memo_.margin != margin || memo_.keepOut != keepOut) {
            memo_.shift = ClearShift(screenRect_, keepOut, w, h, margin);
            memo_ = {true, screenRect_, w, h, margin, std::move(keepOut), memo_.shift};
        }
        shift_ = memo_.shift;
        px.originX += shift_.x;
        px.originY += shift_.y;
        screenRect_.x += shift_.x;
        screenRect_.y += shift_.y;
    }
    c->SetProjection(px, depth, scale > 0);
    return scale > 0;
}

void WorldCanvas::Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) {
    const Canvas* c = canvas();
    if (!c || !c->worldSpace() || !c->projectedVisible()) return;
    // Gives at most one hit per panel, the graphic under the pointer; the hit's distance is the
    // panel's depth from the camera.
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
    // Taken once and shared by every panel of this pass.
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
        // On equal depth the lower layer, then the lower order, comes first and so is drawn
        // underneath. Full ties keep the order in which the components were enabled.
        if (ca->depth() != cb->depth()) return ca->depth() > cb->depth();
        if (ca->sortingLayer != cb->sortingLayer) return ca->sortingLayer < cb->sortingLayer;
        return ca->sortingOrder < cb->sortingOrder;
    });
    r.farToNear.clear();
    // Rebuilt after the sort, which reorders panels alone; this restores the matching indices.
    for (WorldCanvas* w : r.panels) r.farToNear.push_back(w->canvas());
}

// A list stays in force over later frames until its source publishes again; an empty one lifts it.
void WorldCanvas::SetKeepOut(int source, std::vector<PixelRect> rects) {
    Panels().keepOut[source] = std::move(rects);
}

std::vector<PixelRect> WorldCanvas::KeepOut(int below) {
    std::vector<PixelRect> all;
    for (const auto& [source, rects] : Panels().keepOut) {
        if (below < 0 || source < below) all.insert(all.end(), rects.begin(), rects.end());
    }
    return all;
}

// Tries the place nearest to the wanted one first, then searches outwards from it. Every candidate
// is pulled inside the screen before it is judged, so the answer respects the margin wherever the
// panel fits.
Vec2 WorldCanvas::ClearShift(const PixelRect& rect, const std::vector<PixelRect>& keepOut,
                             float screenW, float screenH, float margin) {
    // Inside the screen where it fits (else centred on that axis).
    auto inside = [&](PixelRect r) {
        r.x = r.w + 2 * margin <= screenW ? std::clamp(r.x, margin, screenW - margin - r.w)
                                          : (screenW - r.w) * 0.5f;
        r.y = r.h + 2 * margin <= screenH ? std::clamp(r.y, margin, screenH - margin - r.h)
                                          : (screenH - r.h) * 0.5f;
        return r;
    };
    auto covered = [&](const PixelRect& r) {
        float area = 0;
        // Ground under two overlapping rectangles counts twice; the sum serves for comparing
        // places and for telling whether one is clear.
        for (const PixelRect& k : keepOut) area += OverlapArea(r, k);
        return area;
    };
    const PixelRect start = inside(rect);
    if (covered(start) <= 0) return {start.x - rect.x, start.y - rect.y};
    // Breadth first: step off each rectangle still covered, to any of its four sides, a few
    // steps deep; the clear place nearest the panel's own wins.
    std::vector<PixelRect> frontier{start};
    PixelRect best = start;
    float bestCover = covered(start);
    float bestDistance = std::numeric_limits<float>::max();
    bool clear = false;
    // Three rounds of at most 256 places each bound the work when many rectangles crowd together.
    for (int depth = 0; depth < 3 && !frontier.empty(); ++depth) {
        std::vector<PixelRect> next;
        for (const PixelRect& c : frontier) {
            for (const PixelRect& k : keepOut) {
                if (!Overlap(c, k)) continue;
                // For a panel 100 wide at x 250 over a rectangle from 300 to 340, the sideways
                // moves are x 196 and x 344, each leaving the 4 pixel gap.
                const PixelRect moves[] = {
                    {k.x - kKeepOutGap - c.w, c.y, c.w, c.h},
                    {k.x + k.w + kKeepOutGap, c.y, c.w, c.h},
                    {c.x, k.y - kKeepOutGap - c.h, c.w, c.h},
                    {c.x, k.y + k.h + kKeepOutGap, c.w, c.h},
                };
                for (const PixelRect& m : moves) {
                    // Pulling a move back inside can put it over the same rectangle again, so its
                    // cover is measured after this.
                    const PixelRect r = inside(m);
                    const float dx = r.x - rect.x, dy = r.y - rect.y;
                    const float distance = dx * dx + dy * dy;
                    const float cover = covered(r);
                    if (cover <= 0) {
                        // The first clear place beats any covered one whatever its distance; after
                        // that only a nearer clear one replaces it.
                        if (!clear || distance < bestDistance) {
                            best = r;
                            bestDistance = distance;
                            clear = true;
                        }
                    } else if (!clear && (cover < bestCover ||
                                          (cover == bestCover && distance < bestDistance))) {
                        best = r;
                        bestCover = cover;
                        bestDistance = distance;
                    }
                    // A place farther than a clear one found already leads nowhere better;
                    // the same place reached twice is searched once.
                    if (cover > 0 && next.size() < 256 && (!clear || distance < bestDistance) &&
                        std::find(next.begin(), next.end(), r) == next.end()) {
                        next.push_back(r);
                    }
                }
            }
        }
        frontier = std::move(next);
    }
    // Measured from the rectangle passed in, not from start, so the pull inside the screen is part
    // of the move.
    return {best.x - rect.x, best.y - rect.y};
}

const std::vector<Canvas*>& WorldCanvas::FarToNear() { return Panels().farToNear; }
const std::vector<WorldCanvas*>& WorldCanvas::PanelsFarToNear() { return Panels().panels; }

void WorldCanvas::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    // keepOutSource is not among the stored fields, here or in Write; it is set from code.
    ReadField(fields, "unitScale", unitScale);
    ReadField(fields, "screenMargin", screenMargin);
    ReadField(fields, "avoidKeepOut", avoidKeepOut);
}

void WorldCanvas::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    fields["unitScale"] = unitScale;
    fields["screenMargin"] = screenMargin;
    fields["avoidKeepOut"] = avoidKeepOut;
}

}  // namespace engine
