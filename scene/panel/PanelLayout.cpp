#include "scene/panel/PanelLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/ui/Canvas.h"

namespace catline {

bool PanelLayout::Build(engine::GameObject& anchor, std::string_view layout) {
    if (anchor.GetComponent<engine::Canvas>()) return true;
    const std::string path = "ui/Panel_" + std::string(layout);
    const engine::GameObject* source = engine::TemplateLoader::Load(path);
    engine::Scene* scene = engine::Scene::Active();
    if (!source || !scene) {
        engine::Log::Error("Panel " + anchor.name() + ": no layout " + path);
        return false;
    }
    // The template's bare children only name the places; the layout's take them over.
    for (engine::Transform* child : anchor.transform().children())
        scene->Destroy(child->gameObject());
    for (const auto& c : source->components()) {
        bool has = false;
        for (const auto& mine : anchor.components()) has = has || mine->TypeName() == c->TypeName();
        if (!has) anchor.AddComponent(c->Clone());
    }
    for (const auto& child : source->ownedChildren())
        scene->Instantiate(*child, &anchor.transform());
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

}  // namespace catline
