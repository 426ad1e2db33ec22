// TemplateLoader: scene objects described as JSON (name, tag, active flag, layer, transform,
// components by registered type name with their fields, children), loaded from "<path>.json"
// and cached per path as detached templates. Depends on core, resources/Assets, log.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/core/GameObject.h"

namespace engine {

// Templates are owned by the cache and live until ClearCache; clone them to use them.
class TemplateLoader {
public:
    // The template at `path` (without ".json"); null when missing or not a scene object.
    static const GameObject* Load(std::string_view path);
    // Builds a detached object from a description; null (with a warning naming `where`) when
    // the description is not an object.
    static std::unique_ptr<GameObject> Build(const nlohmann::json& doc, std::string_view where);
    static void ClearCache();
};

}  // namespace engine
