// ObjectPool: reuses scene objects (trains, carriages, cats, effects, flying texts). Objects
// come from templates under the template folder and are parked, hidden, when recycled.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "framework/core/Singleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace catline {

class ObjectPool : public Singleton<ObjectPool> {
public:
    // Idle objects by their name (template name + "(Clone)"), first recycled first.
    std::map<std::string, std::deque<engine::GameObject*>, std::less<>> poolDic;
    // Loaded templates by template name.
    std::map<std::string, const engine::GameObject*, std::less<>> GODic;
    // Clones made because no idle object was there (pool misses).
    int64_t created = 0;

    // Creates the parking object "Pool".
    void Init();
    void Clear();

    // An idle object of the template, or a new clone of it, under `parentTrans` ("Pool" when
    // null), shown. `path` is the template's sub-folder ("Factory", "Particle"), may be empty.
    // Null when the template cannot be loaded.
    engine::GameObject* Get(std::string_view path, std::string_view name,
                            engine::Transform* parentTrans, bool isResetPos = false);
    engine::GameObject* Get(std::string_view path, std::string_view name, bool isResetPos = false) {
        return Get(path, name, nullptr, isResetPos);
    }
    // A literal template name must not read as the reset flag of Get(name, isResetPos).
    engine::GameObject* Get(std::string_view path, const char* name, bool isResetPos = false) {
        return Get(path, std::string_view(name), nullptr, isResetPos);
    }
    engine::GameObject* Get(std::string_view name, engine::Transform* parentTrans,
                            bool isResetPos = false) {
        return Get({}, name, parentTrans, isResetPos);
    }
    engine::GameObject* Get(std::string_view name, bool isResetPos = false) {
        return Get({}, name, nullptr, isResetPos);
    }

    // Parks the object for reuse (hidden); under "Pool" when `isResetParent`.
    engine::GameObject& Recycle(engine::GameObject& o, bool isResetParent = false);

    engine::Transform* GetTrans();
    engine::Transform* PoolTrans() { return GetTrans(); }

private:
    engine::Transform* poolTrans = nullptr;
};

}  // namespace catline
