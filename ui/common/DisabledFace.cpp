/*
 * Darkens the labels found under its parent button while enabled and puts their colours back when
 * disabled; held_ carries the saved colours from OnEnable to OnDisable.
 */
#include "ui/common/DisabledFace.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace catline {

void DisabledFace::OnEnable() {
    engine::Transform* button = transform().parent();
    if (!button) return;
    std::vector<engine::Text*> labels;
    button->gameObject().GetComponentsInChildren(labels, true);
    held_.clear();
    for (engine::Text* label : labels) {
        held_.push_back({label, label->color});
        // Keeps the label's own opacity (a fading row stays faded).
        label->color = {kTextColor.r, kTextColor.g, kTextColor.b, label->color.a};
    }
}

void DisabledFace::OnDisable() {
    for (const Held& h : held_) {
        // A label destroyed in the meantime comes back null and is skipped.
        if (engine::Text* label = h.label.get()) label->color = h.color;
    }
    held_.clear();
}

}  // namespace catline
