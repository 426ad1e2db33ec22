/*
 * Loads and saves the group's three settings beside the base component's fields; Read and Write
 * share the same keys, so a renamed key has to change in both.
 */
#include "engine/ui/CanvasGroup.h"

#include <nlohmann/json.hpp>

#include "engine/ui/UiRect.h"

namespace engine {

void CanvasGroup::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    ReadField(fields, "alpha", alpha);
    ReadField(fields, "interactable", interactable);
    ReadField(fields, "blocksRaycasts", blocksRaycasts);
}

void CanvasGroup::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    fields["alpha"] = alpha;
    fields["interactable"] = interactable;
    fields["blocksRaycasts"] = blocksRaycasts;
}

}  // namespace engine
