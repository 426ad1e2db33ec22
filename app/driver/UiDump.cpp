/*
 * Flattens object trees into JSON maps whose keys are slash-separated paths. DumpUi chooses where
 * to start, either at the object FindObject resolves or at the children of an open window, and
 * Walk goes down from there, parent before children. Describe builds the entry for one object;
 * when it answers null, Walk leaves the object out unless it is turned.
 */
#include "app/driver/UiDump.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/window/WindowMgr.h"

namespace catline::driver {
namespace {

// One control; null for objects that show and take nothing.
Json Describe(const engine::GameObject& object) {
    Json entry = Json::object();
    bool shows = false;
    if (const auto* text = object.GetComponent<engine::Text>()) {
        entry["text"] = text->text;
        shows = true;
    }
    if (const auto* image = object.GetComponent<engine::Image>()) {
        // An image without a sprite still gets the key, with null, which tells it apart from an
        // object that has no image.
        entry["sprite"] = image->sprite() ? Json(image->sprite()->name) : Json(nullptr);
        if (image->type == engine::Image::Type::Filled) entry["fill"] = image->fillAmount();
        shows = true;
    }
    if (const auto* button = object.GetComponent<engine::Button>()) {
        entry["interactable"] = button->IsInteractable();
        shows = true;
    }
    if (!shows) return nullptr;
    entry["active"] = object.activeInHierarchy();
    return entry;
}

// An empty path marks the starting object, which is stored as "."; its children then start their
// keys without a leading slash, as in "Root" and "Root/btnShop". A destroyed object ends the walk
// of its whole branch.
void Walk(const engine::GameObject& object, const std::string& path, Json& out) {
    if (object.destroyed()) return;
    Json entry = Describe(object);
    // A turned object (the prize wheel and its segments) reports its turn.
    if (const float turn = engine::RectTransform::AngleOf(object.transform()); turn != 0.0f) {
        if (entry.is_null()) entry = Json{{"active", object.activeInHierarchy()}};
        entry["rotation"] = turn;
    }
    if (!entry.is_null()) out[path.empty() ? "." : path] = std::move(entry);
    for (const auto& child : object.ownedChildren()) {
        Walk(*child, path.empty() ? child->name() : path + "/" + child->name(), out);
    }
}

}  // namespace

engine::GameObject* FindObject(engine::Scene& scene, const std::string& path) {
    if (engine::GameObject* object = scene.Find(path)) return object;
    // For "Win_MainWindow/Root/btnShop" the slash is at 14, so "Win_MainWindow" is looked up
    // anywhere in the scene and "Root/btnShop" below it. Without a slash the whole path is the
    // name.
    const size_t slash = path.find('/');
    engine::GameObject* first = scene.FindByName(path.substr(0, slash));
    if (!first || slash == std::string::npos) return first;
    engine::Transform* rest = first->transform().Find(path.substr(slash + 1));
    return rest ? &rest->gameObject() : nullptr;
}

// Writes `error` only on failure, so the caller has to pass it in empty.
Json DumpUi(ScriptSession& session, const std::string& path, std::string& error) {
    Json dump = Json::object();
    if (!path.empty()) {
        engine::GameObject* object = FindObject(session.host().scene(), path);
        if (!object || object->destroyed()) {
            error = "no object " + path;
            return dump;
        }
        Json controls = Json::object();
        Walk(*object, "", controls);
        dump[path] = std::move(controls);
        return dump;
    }
    WindowMgr& windows = WindowMgr::Instance();
    for (const std::string& name : windows.OpenWindowNames()) {
        BaseWindow* window = windows.GetWindow(name);
        if (!window) continue;
        Json controls = Json::object();
        // Starting at the children keeps the window's own name out of the keys.
        for (const auto& child : window->gameObject().ownedChildren()) {
            Walk(*child, child->name(), controls);
        }
        dump[name] = std::move(controls);
    }
    return dump;
}

}  // namespace catline::driver
