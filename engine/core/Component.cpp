/*
 * Holds the enabled flag shared by all components and turns its changes into paired OnEnable and
 * OnDisable calls.
 */
#include "engine/core/Component.h"

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyStamp.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && !owner_->destroyed() && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_) {
        owner_->MarkChanged();
    } else {
        HierarchyStamp::Bump();
    }
    // On an inactive object only the flag changes here; GameObject::NotifyActiveChanged calls
    // OnEnable once the object becomes active.
    if (!owner_ || !owner_->scene() || owner_->destroyed() || !awoken_) return;
    if (!owner_->activeInHierarchy()) return;
    if (enabled && !enableNotified_) {
        // Set before the callback, so a SetEnabled call made inside OnEnable sees the current
        // state and stays paired.
        SetEnableNotified(true);
        OnEnable();
    } else if (!enabled && enableNotified_) {
        SetEnableNotified(false);
        OnDisable();
    }
}

void Component::SetEnableNotified(bool on) {
    enableNotified_ = on;
    if (isBehaviour_) static_cast<Behaviour*>(this)->StepsChanged();
}

void Component::Read(const nlohmann::json& fields) {
    // Assigns the flag directly, without callbacks or a stamp change; a missing or non-boolean
    // value keeps the current one.
    if (auto it = fields.find("enabled"); it != fields.end() && it->is_boolean()) {
        enabled_ = it->get<bool>();
    }
}

void Component::Write(nlohmann::json& fields) const { fields["enabled"] = enabled_; }

}  // namespace engine
