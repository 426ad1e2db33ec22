/*
 * Merges a panel layout into an object already in the scene, and gives panels their child lookup,
 * visibility switch and screen rectangle. Build loads the layout and Graft walks it recursively,
 * keeping what the anchor has and adding what it lacks.
 */
#include "scene/panel/PanelLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace catline {

namespace {

// Lays the layout's object over the template's: the components the template's object lacks,
// then child by child, in the layout's order (its drawing order); children only the template
// has (an effect, say) stay after them.
void Graft(engine::Scene& scene, engine::GameObject& target, const engine::GameObject& source) {
    for (const auto& c : source.components()) {
        bool has = false;
        // Matched by type name, so a component the target already has keeps its own settings and
        // the layout's copy is not used.
        for (const auto& mine : target.components()) has = has || mine->TypeName() == c->TypeName();
        if (!has) target.AddComponent(c->Clone());
    }
    int index = 0;
    for (const auto& child : source.ownedChildren()) {
        engine::Transform* existing = target.transform().Find(child->name());
        // Find accepts paths, so the parent test makes sure that a direct child is merged and not
        // something deeper.
        if (existing && existing->parent() == &target.transform()) {
            Graft(scene, existing->gameObject(), *child);
            existing->gameObject().SetActive(child->activeSelf());
        } else {
            existing = &scene.Instantiate(*child, &target.transform()).transform();
        }
        // With layout children A and B and a template child C, A goes to 0 and B to 1, which
        // pushes C to 2.
        existing->SetSiblingIndex(index++);
    }
}

}  // namespace

bool PanelLayout::Build(engine::GameObject& anchor, std::string_view layout) {
    // The canvas doubles as the mark of a finished build, so a second call does not graft again.
    if (anchor.GetComponent<engine::Canvas>()) return true;
    const std::string path = "ui/Panel_" + std::string(layout);
    const engine::GameObject* source = engine::TemplateLoader::Load(path);
    engine::Scene* scene = engine::Scene::Active();
    if (!source || !scene) {
        engine::Log::Error("Panel " + anchor.name() + ": no layout " + path);
        return false;
    }
    Graft(*scene, anchor, *source);
    return true;
}

engine::GameObject* PanelLayout::Child(engine::GameObject& root, std::string_view path) {
    engine::Transform* t = root.transform().Find(path);
    if (!t) {
        engine::Log::Warning("Panel " + root.name() + ": no child " + std::string(path));
        return nullptr;
    }
    return &t->gameObject();
}

void PanelLayout::Show(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

bool PanelLayout::ScreenRect(const engine::GameObject& object, engine::PixelRect& out) {
    const auto* rt = object.GetComponent<engine::RectTransform>();
    if (!rt || !object.activeInHierarchy()) return false;
    // The outermost canvas lays out and places everything below it.
    const engine::Canvas* canvas = nullptr;
    // Climbs to the root without stopping early: each canvas found replaces the one below it, so
    // the last is the outermost.
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        if (const auto* c = t->gameObject().GetComponent<engine::Canvas>()) canvas = c;
    }
    if (!canvas || (canvas->worldSpace() && !canvas->projectedVisible())) return false;
    const engine::CanvasPixels px = canvas->Pixels();
    if (px.scale <= 0) return false;
    const engine::UiRect& r = rt->worldRect();
    // Interface y grows upwards and pixel y downwards, so yMax gives the top edge. At scale 2, a
    // 100 by 40 rectangle becomes 200 by 80 pixels.
    out = {px.X(r.xMin), px.Y(r.yMax), r.width() * px.scale, r.height() * px.scale};
    return true;
}

}  // namespace catline
