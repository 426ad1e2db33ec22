/*
 * Loads and saves the kind of place as an integer, and finds the spot for getting up; IsUse is
 * written out but not read back.
 */
#include "scene/station/SitProxy.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/resources/Fields.h"

namespace catline {

engine::Transform* SitProxy::downTrans() const {
    engine::Transform* down = transform().Find("Down");
    return down ? down : &transform();
}

void SitProxy::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    int type = static_cast<int>(sitType);
    engine::ReadField(fields, "sitType", type);
    // Clamped into the enum's range: a stored 7 becomes Toilet.
    sitType = static_cast<SitType>(std::clamp(type, 0, 2));
}

void SitProxy::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    fields["sitType"] = static_cast<int>(sitType);
    fields["IsUse"] = IsUse;
}

}  // namespace catline
