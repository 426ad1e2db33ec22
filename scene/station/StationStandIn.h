// StationStandIn: shows the current line until the train view exists: the base scene (camera,
// light, ground), the line's object from the pool with its carriages shown by the model's
// unlock state, the locomotive behind the last one, the open queues, and cats in the bought
// places. It only reflects the model; nothing moves.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "framework/bus/MsgValue.h"
#include "framework/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace catline {

class StationStandIn : public Singleton<StationStandIn> {
public:
    static constexpr const char* kBaseScene = "Scene/Station";
    static constexpr const char* kDefaultLine = "Factory_1_1";
    static constexpr float floorHeight = 8.15f;

    // Builds the base scene once, shows the current line and registers the refresh handlers.
    void Init();
    void Clear();
    // Re-applies the model's state to the line on screen.
    void Refresh();

    engine::GameObject* world() const { return world_; }
    engine::GameObject* line() const { return line_; }
    int catCount() const { return static_cast<int>(cats_.size()); }

private:
    void OnChange(MsgArgs args);
    void ShowLine();
    void RecycleCats();

    engine::GameObject* world_ = nullptr;
    engine::GameObject* line_ = nullptr;
    int lineId_ = 0;
    engine::Vec3 headRest_;
    std::vector<engine::GameObject*> cats_;
};

}  // namespace catline
