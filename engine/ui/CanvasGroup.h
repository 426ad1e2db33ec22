// CanvasGroup: opacity and interactivity of a whole subtree of the interface; RectMask: clips a
// subtree to its rectangle. Depends on core.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Transform;

// Opacity of everything below; whether it takes pointer presses and is interactable.
class CanvasGroup : public Component {
    ENGINE_COMPONENT(CanvasGroup)
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;
};

// False when a canvas group at or above `t` is enabled and not interactable.
bool GroupsAllowInteraction(const Transform& t);

// Draws and hit-tests what lies below only inside this object's rectangle.
class RectMask : public Component {
    ENGINE_COMPONENT(RectMask)
};

}  // namespace engine
