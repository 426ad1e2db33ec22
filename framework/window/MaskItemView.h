// MaskItemView: one dimming mask, placed directly behind the window it darkens and reused by
// the next masked window once freed.
#pragma once

#include <cstdint>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace catline {

enum class UIMaskState : int32_t { None = 0, Use = 1 };

class MaskItemView {
public:
    explicit MaskItemView(engine::GameObject& itemGO) : ItemGO(&itemGO) {}

    engine::GameObject* const ItemGO;
    UIMaskState State = UIMaskState::None;

    // Puts the mask behind the window (same canvas, the window's place, the window one up).
    void SetData(engine::Transform& winTR);
    // Frees and hides the mask.
    void ClearData();
};

}  // namespace catline
