// LinePosView: one waiting position in a carriage's area on the platform, held by one cat.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace catline {

struct LinePosView {
    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    bool InUse = false;
};

}  // namespace catline
