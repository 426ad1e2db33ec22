/*
 * Collects the two adapters of its object in Awake and reruns them when focus returns. Awake
 * itself applies nothing.
 */
#include "framework/adapt/UniversalUIAdapter.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/resources/Fields.h"

namespace catline {

void UniversalUIAdapter::Awake() {
    if (!adaptOnAwake) return;
    // References already set are kept; only empty ones are searched for.
    if (!safeAreaAdapter) safeAreaAdapter = gameObject().GetComponent<SafeAreaAdapter>();
    if (!resolutionAdapter) resolutionAdapter = gameObject().GetComponent<UIResolutionAdapter>();
}

void UniversalUIAdapter::OnApplicationFocus(bool focus) {
    if (!focus || !adaptOnApplicationFocus) return;
    // Either adapter may be absent, in which case its step is skipped and the other still runs.
    if (UIResolutionAdapter* r = resolutionAdapter.get()) r->ApplyResolution();
    if (SafeAreaAdapter* s = safeAreaAdapter.get()) s->ApplySafeArea();
}

void UniversalUIAdapter::Read(const nlohmann::json& fields) {
    Behaviour::Read(fields);
    engine::ReadField(fields, "adaptOnAwake", adaptOnAwake);
    engine::ReadField(fields, "adaptOnApplicationFocus", adaptOnApplicationFocus);
}

}  // namespace catline
