// UnderpassEntranceView: a stair down from the platform: the path new passengers come up by,
// the path leavers go down by, and the obstacle that keeps walkers off it while the train moves.
#pragma once

#include <vector>

namespace engine {
class GameObject;
class NavObstacle;
class Transform;
}  // namespace engine

namespace catline {

class UnderpassEntranceView {
public:
    explicit UnderpassEntranceView(engine::GameObject& go);

    // Both paths have their two points.
    bool HasOutPath() const { return outPath.size() >= 2; }
    bool HasEnterPath() const { return enterPath.size() >= 2; }

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    std::vector<engine::Transform*> outPath;
    std::vector<engine::Transform*> enterPath;
    // Null when the entrance carries none.
    engine::NavObstacle* obstacle = nullptr;
};

}  // namespace catline
