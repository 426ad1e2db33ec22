/*
 * Builds a tree of detached game objects from a JSON description and caches one finished tree per
 * path. Load reads and parses the file, Build starts the recursion, and BuildNode makes one
 * object, sets its plain members, then adds its components and lastly its children. The cache owns
 * the trees and Load lends out const pointers to them, while a tree from Build belongs to the
 * caller. A bad member, component or child is logged and left out without failing the object
 * around it.
 */
#include "engine/resources/TemplateLoader.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/resources/Assets.h"
#include "engine/resources/Fields.h"

namespace engine {
namespace {

// Deeper nesting than any real layout: refuse it rather than recurse without end.
constexpr int kMaxDepth = 48;

std::map<std::string, std::unique_ptr<GameObject>, std::less<>>& TemplateCache() {
    static std::map<std::string, std::unique_ptr<GameObject>, std::less<>> cache;
    return cache;
}

// A failure returns the whole fallback with `ok` false. Two numbers are a success that takes z
// from the fallback, so a scale of [2, 3] keeps the z of Vec3::One().
Vec3 ReadVec3(const nlohmann::json& j, Vec3 fallback, bool& ok) {
    ok = false;
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return fallback;
    for (const auto& v : j) {
        if (!v.is_number()) return fallback;
    }
    ok = true;
    return {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : fallback.z};
}

std::unique_ptr<GameObject> BuildNode(const nlohmann::json& doc, std::string_view where,
                                      int depth) {
    if (!doc.is_object()) {
        Log::Warning("Template " + std::string(where) + ": an object is not a JSON object");
        return nullptr;
    }
    // The root has depth 0, so up to 49 levels are built. An object at depth 49 is dropped with
    // everything under it, and its parent stays.
    if (depth > kMaxDepth) {
        Log::Warning("Template " + std::string(where) + ": nested too deeply");
        return nullptr;
    }
    // Declared ahead of the lambda, which reads it at each call: a bad "name" is reported under
    // this default, later members under the name that was read.
    std::string name = "GameObject";
    // A member of the wrong type is left out, and said: a station without its children or in
    // the wrong place is otherwise a silent mystery.
    const auto malformed = [&](const char* member) {
        Log::Warning("Template " + std::string(where) + ": member \"" + member + "\" of " + name +
                     " is malformed and ignored");
    };
    // Presence alone counts here and below, so a null member is reported as malformed, where
    // ReadField would take it as absent.
    if (auto it = doc.find("name"); it != doc.end()) {
        if (it->is_string()) {
            name = it->get<std::string>();
        } else {
            malformed("name");
        }
    }
    auto object = GameObject::CreateDetached(name);
    if (auto it = doc.find("tag"); it != doc.end()) {
        if (it->is_string()) {
            object->SetTag(it->get<std::string>());
        } else {
            malformed("tag");
        }
    }
    if (auto it = doc.find("layer"); it != doc.end()) {
        if (it->is_number_integer()) {
            object->layer = it->get<int>();
        } else {
            malformed("layer");
        }
    }
    if (auto it = doc.find("active"); it != doc.end()) {
        if (it->is_boolean()) {
            object->SetActive(it->get<bool>());
        } else {
            malformed("active");
        }
    }
    Transform& t = object->transform();
    bool ok = true;
    if (auto it = doc.find("position"); it != doc.end()) {
        // A malformed value still assigns the fallback passed in; the warning follows from `ok`.
        t.localPosition = ReadVec3(*it, {}, ok);
        if (!ok) malformed("position");
    }
    if (auto it = doc.find("rotation"); it != doc.end()) {
        // The file holds Euler angles, turned into a quaternion here.
        t.localRotation = Quat::Euler(ReadVec3(*it, {}, ok));
        if (!ok) malformed("rotation");
    }
    if (auto it = doc.find("scale"); it != doc.end()) {
        t.localScale = ReadVec3(*it, Vec3::One(), ok);
        if (!ok) malformed("scale");
    }
    // Wrong types are reported here for both lists, since the loops below skip anything but an
    // array without a word.
    if (auto it = doc.find("components"); it != doc.end() && !it->is_array())
        malformed("components");
    if (auto it = doc.find("children"); it != doc.end() && !it->is_array()) malformed("children");
    if (auto it = doc.find("components"); it != doc.end() && it->is_array()) {
        for (const auto& entry : *it) {
            std::string type;
            // An entry that is no object, or has no text "type", leaves the string empty, and the
            // registry is asked for that empty name.
            ReadField(entry, "type", type);
            std::unique_ptr<Component> component = ComponentRegistry::Create(type);
            if (!component) {
                Log::Warning("Template " + std::string(where) + ": unknown component \"" + type +
                             "\" on " + object->name());
                continue;
            }
            // Fields are read before the component joins the object, so a Read must not count on
            // its owner or on sibling components.
            component->Read(entry);
            object->AddComponent(std::move(component));
        }
    }
    if (auto it = doc.find("children"); it != doc.end() && it->is_array()) {
        for (const auto& child : *it) {
            // A child that comes back null was already logged; its siblings are still built, in
            // file order.
            if (auto built = BuildNode(child, where, depth + 1)) object->AddChild(std::move(built));
        }
    }
    return object;
}

}  // namespace

std::unique_ptr<GameObject> TemplateLoader::Build(const nlohmann::json& doc,
                                                  std::string_view where) {
    return BuildNode(doc, where, 0);
}

const GameObject* TemplateLoader::Load(std::string_view path) {
    auto& cache = TemplateCache();
    // A hit returns the same tree as before, so all callers of one path share it.
    if (auto it = cache.find(path); it != cache.end()) return it->second.get();
    std::optional<std::string> text = Assets::ReadText(std::string(path) + ".json");
    if (!text) return nullptr;
    // Broken JSON gives a discarded value instead of an exception and fails the next test.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        Log::Warning("Template " + std::string(path) + " is not a scene object");
        return nullptr;
    }
    std::unique_ptr<GameObject> built = Build(doc, path);
    if (!built) return nullptr;
    // Taken before the move empties `built`. The object itself stays where it is, so the pointer
    // holds until the cache is cleared.
    const GameObject* result = built.get();
    cache.emplace(std::string(path), std::move(built));
    return result;
}

// Destroys the trees, so every pointer Load has returned dangles afterwards; callers must let go
// of them first.
void TemplateLoader::ClearCache() { TemplateCache().clear(); }

}  // namespace engine
