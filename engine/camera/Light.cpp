/*
 * Supplies the scene's light through a shared set of enabled lights, with its direction taken from
 * the object's transform.
 */
#include "engine/camera/Light.h"

#include <nlohmann/json.hpp>

#include "engine/core/EnabledSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Fields.h"

namespace engine {

Vec3 Light::direction() const { return transform().forward(); }

// Removing twice is harmless, and it keeps a destroyed light's raw pointer out of the set.
Light::~Light() { EnabledSet<Light>::Remove(this); }
void Light::OnEnable() { EnabledSet<Light>::Add(this); }
void Light::OnDisable() { EnabledSet<Light>::Remove(this); }

Light* Light::Main(const Scene* scene) {
    // With several lights enabled, the one enabled earliest wins; switching it off and on again
    // moves it behind the others.
    return EnabledSet<Light>::First(scene, [](const Light&) { return true; });
}

void Light::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    ReadField(fields, "color", color);
    ReadField(fields, "intensity", intensity);
    ReadField(fields, "ambient", ambient);
}

void Light::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    fields["color"] = ColorToJson(color);
    fields["intensity"] = intensity;
    fields["ambient"] = ColorToJson(ambient);
}

}  // namespace engine
