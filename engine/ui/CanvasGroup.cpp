/*
 * Loads and saves the settings of a canvas group, and answers whether an object may be interacted
 * with by climbing from it to the root.
 */
#include "engine/ui/CanvasGroup.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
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

bool GroupsAllowInteraction(const Transform& from) {
    for (const Transform* t = &from; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            // A disabled group has no say. One enabled group that refuses decides for the whole
            // chain, whatever nearer or higher groups allow.
            if (auto* g = dynamic_cast<CanvasGroup*>(c.get());
                g && g->enabled() && !g->interactable) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace engine
