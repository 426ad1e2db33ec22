/*
 * Lays out, draws and hit-tests one canvas from a flattened copy of its hierarchy. Rebuild is the
 * entry point: when the subtree stamp differs, BuildNodes and Collect refill nodes_, a
 * parents-first array of plain pointers, and LayOut then walks it once, filling graphics_ and
 * recording the inputs that InputsChanged later compares. Emit and GraphicAt only read the result
 * of the last pass, so they lag behind the objects until Rebuild runs again. Enabled canvases
 * share one registry, from which Sorted returns an ordered copy.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Display.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldCanvas.h"

namespace engine {
namespace {

// Holds plain pointers without owning them: an entry lives from OnEnable to Unregister, which the
// destructor also calls. The function-local static is built on first use.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}
uint64_t g_seq = 0;

}  // namespace

Canvas::~Canvas() { Unregister(); }

void Canvas::OnEnable() {
    if (registered_) return;
    registered_ = true;
    // Grows with each enabling, so a canvas that is disabled and enabled again moves behind its
    // equals in the sort and thus draws over them.
    enableSeq_ = ++g_seq;
    Registry().push_back(this);
}

void Canvas::OnDisable() { Unregister(); }

// Reached from both OnDisable and the destructor; the flag makes the second call do nothing. The
// cached object and graphic pointers are dropped here because nothing refreshes them while the
// canvas is off.
void Canvas::Unregister() {
    if (!registered_) return;
    registered_ = false;
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    graphics_.clear();
    nodes_.clear();
    nodeGraphics_.clear();
    structureStamp_ = 0;
}

std::vector<Canvas*> Canvas::Sorted() {
    std::vector<Canvas*> out = Registry();
    // The layer outranks the order: layer 0 with order 5 comes before layer 1 with order 0. The
    // enable number settles ties, so two registered canvases never compare equal.
    const auto before = [](const Canvas* a, const Canvas* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableSeq_ < b->enableSeq_;
    };
    // Asked several times a frame; the list often is in order already.
    if (!std::is_sorted(out.begin(), out.end(), before)) {
        std::stable_sort(out.begin(), out.end(), before);
    }
    return out;
}

CanvasPixels Canvas::Pixels() const {
    if (worldSpace_) return projection_;
    // Rows count down from the top of the screen, so the bottom-left origin of a screen canvas is
    // column 0 at row height.
    return {scale_, 0, static_cast<float>(Display::height())};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPixels) const {
    const CanvasPixels px = Pixels();
    if (px.scale <= 0) return {};
    // Turns the upward y into a row counted from the top. On a screen canvas of height 1000 and
    // scale 2, y 200 is row 800 and gives (1000 - 800) / 2 = 100 units.
    const float row = static_cast<float>(Display::height()) - screenPixels.y;
    return {(screenPixels.x - px.originX) / px.scale, (px.originY - row) / px.scale};
}

Graphic* Canvas::GraphicAt(Vec2 point) const {
    if (worldSpace_ && !visible_) return nullptr;
    Graphic* best = nullptr;
    for (Graphic* g : graphics_) {
        if (g->depth() == -1 || !g->raycastTarget || !g->blocksRaycasts()) continue;
        if (g->clipped() && !g->clip().Overlaps(g->worldRect())) continue;  // culled
        if (!g->worldRect().Contains(point) || !g->IsRaycastLocationValid(point)) continue;
        // Depth decides, not the order of the list, and a graphic hidden under another one is
        // still tested.
        if (!best || g->depth() > best->depth()) best = g;
    }
    return best;
}

// Only stores the values: Pixels, Emit and GraphicAt pick them up without a new layout, which lets
// the camera move cheaply.
void Canvas::SetProjection(const CanvasPixels& px, float depth, bool visible) {
    projection_ = px;
    depth_ = depth;
    visible_ = visible;
}

bool Canvas::Rebuild() {
    const float w = static_cast<float>(Display::width());
    const float h = static_cast<float>(Display::height());
    const Vec2 screen{w, h};
    const auto* world = gameObject().GetComponent<WorldCanvas>();
    worldSpace_ = world && world->enabled();
    const auto* scaler = worldSpace_ ? nullptr : gameObject().GetComponent<CanvasScaler>();
    const float scale = scaler ? scaler->ScaleFor(w, h) : 1.0f;
    // The stamp is compared first because nodes_ holds plain pointers: InputsChanged may follow
    // them only while the hierarchy is still the one they were collected from.
    if (structureStamp_ != gameObject().subtreeStamp()) {
        BuildNodes();
    } else if (screen == laidOutScreen_ && scale == scale_ && !InputsChanged()) {
        return false;
    }
    laidOutScreen_ = screen;
    scale_ = scale;
    // A screen of 1500 by 3000 pixels at scale 2 gives 750 by 1500 canvas units.
    size_ = {w / scale_, h / scale_};
    if (worldSpace_) {
        // Its own rectangle, whatever the screen.
        const auto* rt = gameObject().GetComponent<RectTransform>();
        size_ = rt ? rt->sizeDelta : Vec2{100, 100};
    }
    LayOut();
    ++layoutCount_;
    return true;
}

void Canvas::BuildNodes() {
    structureStamp_ = gameObject().subtreeStamp();
    nodes_.clear();
    nodeGraphics_.clear();
    Collect(gameObject(), -1);
}

// Adds the object and then its children depth first, so every parent stands before its
// descendants. The canvas object itself comes in with parent -1 and skips the active test.
void Canvas::Collect(GameObject& object, int parent) {
    if (parent >= 0 && (!object.activeSelf() || object.destroyed())) return;
    Node node;
    node.object = &object;
    node.parent = parent;
    node.graphicsBegin = static_cast<int>(nodeGraphics_.size());
    // The one place the component types are told apart; each frame uses the typed pointers.
    for (const auto& c : object.components()) {
        Component* comp = c.get();
        // Returning before the node is stored leaves out the whole nested subtree. Graphics
        // already pushed for this object fall into no node's range, since the parent's range is
        // closed and the next one begins after them.
        if (parent >= 0 && dynamic_cast<Canvas*>(comp)) return;  // a nested canvas draws itself
        if (!node.rt) {
            if (auto* rt = dynamic_cast<RectTransform*>(comp)) {
                node.rt = rt;
                continue;
            }
        }
        if (!comp->enabled()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(comp)) {
            node.group = g;
        } else if (dynamic_cast<RectMask*>(comp)) {
            node.masks = true;
        } else if (auto* l = dynamic_cast<LayoutGroup*>(comp)) {
            node.layout = l;
        } else if (auto* f = dynamic_cast<ContentSizeFitter*>(comp)) {
            node.fitter = f;
        } else if (auto* g2 = dynamic_cast<Graphic*>(comp)) {
            // Graphics on the canvas object itself are not collected, so they are neither drawn
            // nor hit by this canvas.
            if (parent >= 0) nodeGraphics_.push_back(g2);
            if (auto* t = dynamic_cast<Text*>(comp); t && !node.text) node.text = t;
        }
    }
    node.graphicsEnd = static_cast<int>(nodeGraphics_.size());
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back(node);
    for (const auto& child : object.ownedChildren()) Collect(*child, index);
    // Indexed afresh because the recursion may have moved the vector's storage. For a root with
    // children 1 and 3, and node 2 below 1, the ends are 4, 3, 3 and 4; hopping from 1 to its end
    // lands on sibling 3.
    nodes_[static_cast<size_t>(index)].end = static_cast<int>(nodes_.size());
}

Canvas::Inputs Canvas::Read(const Node& node) const {
    Inputs in;
    // The root's own transform places nothing inside the canvas (a panel in the scene moves
    // with it every frame without a new layout).
    if (node.parent >= 0) {
        const Transform& t = node.object->transform();
        in.position = t.localPosition;
        in.scale = t.localScale;
        in.rotation = t.localRotation;
    }
    if (const RectTransform* rt = node.rt) {
        in.anchorMin = rt->anchorMin;
        in.anchorMax = rt->anchorMax;
        in.pivot = rt->pivot;
        in.anchored = rt->anchoredPosition;
        in.size = rt->sizeDelta;
    }
    if (const CanvasGroup* g = node.group) {
        in.alpha = g->alpha;
        in.blocks = g->blocksRaycasts;
    }
    return in;
}

// The comparison is exact, so the smallest change in one field brings a full pass; there is no
// partial layout.
bool Canvas::InputsChanged() const {
    for (const Node& node : nodes_) {
        if (!(Read(node) == node.inputs)) return true;
    }
    return false;
}

// Works out a size without writing it. Without a fitter that is the plain sizeDelta; with one, a
// layout group is asked first and a label only if there is no group, and just the axes set to
// PreferredSize are replaced.
Vec2 Canvas::Preferred(int index, Vec2 available) {
    const Node& node = nodes_[static_cast<size_t>(index)];
    Vec2 size = node.rt ? node.rt->sizeDelta : Vec2{};
    if (!node.fitter) return size;
    Vec2 want = size;
    if (node.layout) {
        std::vector<Vec2> sizes;
        // Visits direct children only, since each step jumps over a child's descendants. Nested
        // fitters are resolved by the recursion before the group sums them up.
        for (int c = index + 1; c < node.end; c = nodes_[static_cast<size_t>(c)].end) {
            sizes.push_back(Preferred(c, available));
        }
        want = node.layout->PreferredSize(sizes, available);
    } else if (node.text && TextMetrics::Available()) {
        const Text& t = *node.text;
        // When the width itself is fitted, the text is measured unwrapped, because wrapping would
        // need the width that is being looked for.
        const bool wrapWidth = node.fitter->horizontalFit != ContentSizeFitter::Fit::PreferredSize;
        want = TextMetrics::Size(t.text, t.fontSize, t.bold, t.wrap && wrapWidth, size.x);
    }
    if (node.fitter->horizontalFit == ContentSizeFitter::Fit::PreferredSize) size.x = want.x;
    if (node.fitter->verticalFit == ContentSizeFitter::Fit::PreferredSize) size.y = want.y;
    return size;
}

void Canvas::LayOut() {
    graphics_.clear();
    if (nodes_.empty()) return;
    struct Inherited {
        float alpha = 1.0f;
        bool blocks = true;
        bool clipped = false;
        UiRect clip;
    };
    std::vector<Inherited> inherited(nodes_.size());
    std::vector<RectTransform*> children;
    // One forward walk is enough: by the time a node is reached, its parent's frame, rectangle and
    // inherited state are final.
    for (size_t i = 0; i < nodes_.size(); ++i) {
        Node& node = nodes_[i];
        Inherited in;
        UiRect world;
        if (node.parent < 0) {
            node.frame = {};
            node.rect = world = {0, 0, size_.x, size_.y};
            if (node.rt) node.rt->StoreLayout(node.frame, node.frame, node.rect, world);
        } else {
            const Node& parent = nodes_[static_cast<size_t>(node.parent)];
            in = inherited[static_cast<size_t>(node.parent)];
            if (node.fitter && node.rt) {
                // The size fitted before the rectangle is placed (and before a parent group
                // has read it: groups arrange their children below, in this same pass).
                node.rt->sizeDelta =
                    Preferred(static_cast<int>(i), {parent.rect.width(), parent.rect.height()});
            }
            RectTransform::Place(node.rt, node.object->transform(), parent.frame, parent.rect,
                                 node.frame, node.rect, world);
            if (node.rt) node.rt->StoreLayout(parent.frame, node.frame, node.rect, world);
        }
        if (node.group) {
            // Opacity multiplies on the way down: a group of 0.5 inside another of 0.5 gives 0.25.
            // Blocking is switched off by one group and cannot be switched on again below it.
            in.alpha *= node.group->alpha;
            in.blocks = in.blocks && node.group->blocksRaycasts;
        }
        if (node.masks) {
            // Nested masks narrow the clip to their common area. As this runs before the graphics
            // are filled in, a mask also clips the graphics on its own object.
            in.clip = in.clipped ? in.clip.Intersect(world) : world;
            in.clipped = true;
        }
        inherited[i] = in;
        // Must come before the children's turn in this loop, as they are placed from the positions
        // Arrange writes.
        if (node.layout) {
            // Children keep their own preferred sizes; the group writes where they go.
            children.clear();
            for (int c = static_cast<int>(i) + 1; c < node.end;
                 c = nodes_[static_cast<size_t>(c)].end) {
                Node& child = nodes_[static_cast<size_t>(c)];
                if (!child.rt) continue;
                // Fitted sizes are written first so that Arrange sees them and not those of an
                // earlier pass.
                if (child.fitter)
                    child.rt->sizeDelta = Preferred(c, {node.rect.width(), node.rect.height()});
                children.push_back(child.rt);
            }
            node.layout->Arrange(children, node.rect);
        }
        // The upright box with the turned one's centre, for drawing turned graphics.
        UiRect draw = world;
        if (node.frame.turned()) {
            const Vec2 c = node.frame.Map({(node.rect.xMin + node.rect.xMax) * 0.5f,
                                           (node.rect.yMin + node.rect.yMax) * 0.5f});
            // Half the scaled width: 100 units at sx -2 give 100, so the box is 200 wide. The
            // absolute value keeps a mirrored graphic from getting swapped edges.
            const float hw = node.rect.width() * std::fabs(node.frame.sx) * 0.5f;
            const float hh = node.rect.height() * std::fabs(node.frame.sy) * 0.5f;
            draw = {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
        }
        for (int k = node.graphicsBegin; k < node.graphicsEnd; ++k) {
            Graphic* g = nodeGraphics_[static_cast<size_t>(k)];
            // Taken before the push, so the number equals the graphic's index in graphics_, which
            // was emptied at the start of the pass.
            g->depth_ = static_cast<int>(graphics_.size());
            g->world_ = world;
            g->draw_ = draw;
            g->angle_ = node.frame.turned() ? node.frame.angle : 0.0f;
            g->clipped_ = in.clipped;
            g->clip_ = in.clip;
            g->alpha_ = in.alpha;
            g->blocks_ = in.blocks;
            g->canvas_ = this;
            g->rect_ = node.rt;
            graphics_.push_back(g);
        }
    }
    // What the pass read, after the groups and fitters wrote theirs.
    for (Node& node : nodes_) node.inputs = Read(node);
}

void Canvas::Emit(DrawList& list) const {
    if (worldSpace_ && !visible_) return;
    const CanvasPixels px = Pixels();
    for (const Graphic* g : graphics_) {
        // Fully clipped graphics are culled.
        if (g->clipped() && !g->clip().Overlaps(g->worldRect())) continue;
        g->Emit(list, px);
    }
}

void Canvas::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    ReadField(fields, "sortingOrder", sortingOrder);
    ReadField(fields, "sortingLayer", sortingLayer);
}

void Canvas::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    fields["sortingOrder"] = sortingOrder;
    fields["sortingLayer"] = sortingLayer;
}

}  // namespace engine
