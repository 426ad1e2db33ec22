#include "engine/ui/Canvas.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Display.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {
namespace {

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
    enableSeq_ = ++g_seq;
    Registry().push_back(this);
}

void Canvas::OnDisable() { Unregister(); }

void Canvas::Unregister() {
    if (!registered_) return;
    registered_ = false;
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    graphics_.clear();
}

std::vector<Canvas*> Canvas::Sorted() {
    std::vector<Canvas*> out = Registry();
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableSeq_ < b->enableSeq_;
    });
    return out;
}

CanvasPixels Canvas::Pixels() const { return {scale_, static_cast<float>(Display::height())}; }

void Canvas::Rebuild() {
    graphics_.clear();
    const float w = static_cast<float>(Display::width());
    const float h = static_cast<float>(Display::height());
    const auto* scaler = gameObject().GetComponent<CanvasScaler>();
    scale_ = scaler ? scaler->ScaleFor(w, h) : 1.0f;
    size_ = {w / scale_, h / scale_};
    const RectTransform::Frame root;
    const UiRect rect{0, 0, size_.x, size_.y};
    if (auto* rt = gameObject().GetComponent<RectTransform>())
        rt->StoreLayout(root, root, rect, rect);
    Inherited inherited;
    for (const auto& c : gameObject().components()) {
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) {
            inherited.alpha *= g->alpha;
            inherited.blocks = inherited.blocks && g->blocksRaycasts;
        }
    }
    for (const auto& child : gameObject().ownedChildren()) Visit(*child, root, rect, inherited);
}

void Canvas::Visit(GameObject& object, const RectTransform::Frame& parentFrame,
                   const UiRect& parentRect, const Inherited& parentInherited) {
    if (!object.activeSelf() || object.destroyed()) return;
    RectTransform* rt = nullptr;
    const CanvasGroup* group = nullptr;
    bool masks = false;
    bool nestedCanvas = false;
    for (const auto& c : object.components()) {
        Component* comp = c.get();
        if (!rt) rt = dynamic_cast<RectTransform*>(comp);
        if (auto* g = dynamic_cast<CanvasGroup*>(comp); g && g->enabled()) group = g;
        if (dynamic_cast<RectMask*>(comp) && comp->enabled()) masks = true;
        if (dynamic_cast<Canvas*>(comp)) nestedCanvas = true;
    }
    if (nestedCanvas) return;  // draws itself
    RectTransform::Frame frame;
    UiRect rect, world;
    RectTransform::Place(rt, object.transform(), parentFrame, parentRect, frame, rect, world);
    if (rt) rt->StoreLayout(parentFrame, frame, rect, world);
    Inherited inherited = parentInherited;
    if (group) {
        inherited.alpha *= group->alpha;
        inherited.blocks = inherited.blocks && group->blocksRaycasts;
    }
    if (masks) {
        inherited.clip = inherited.clipped ? inherited.clip.Intersect(world) : world;
        inherited.clipped = true;
    }
    for (const auto& c : object.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->enabled()) continue;
        g->depth_ = static_cast<int>(graphics_.size());
        g->world_ = world;
        g->clipped_ = inherited.clipped;
        g->clip_ = inherited.clip;
        g->alpha_ = inherited.alpha;
        g->blocks_ = inherited.blocks;
        g->canvas_ = this;
        graphics_.push_back(g);
    }
    for (const auto& child : object.ownedChildren()) Visit(*child, frame, rect, inherited);
}

void Canvas::Emit(DrawList& list) const {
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
