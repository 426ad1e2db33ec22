// SingletonComponent: a scene component that exists once; found in the scene or created on an
// object named after its class on first use.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace catline {

// Needs an active scene (engine::Scene::Active()). T declares ENGINE_COMPONENT(T).
template <class T>
class SingletonComponent : public engine::Behaviour {
public:
    static T& Instance() {
        if (T* live = _Instance.get()) return *live;
        engine::Scene* scene = engine::Scene::Active();
        if (T* found = scene->FindObjectOfType<T>(true)) {
            _Instance = found;
            return *found;
        }
        engine::GameObject& object = scene->CreateGameObject(std::string(T::kTypeName));
        T& created = object.AddComponent<T>();
        _Instance = &created;
        return created;
    }
    static bool HasInstance() { return _Instance.get() != nullptr; }

    // The creation hook: a second component of the class removes itself and its object.
    void Awake() override {
        if (&Instance() != this) {
            engine::Log::Warning("has instance destory " + std::string(T::kTypeName));
            if (engine::Scene* scene = gameObject().scene()) scene->Destroy(gameObject());
        }
    }

protected:
    static inline engine::Weak<T> _Instance;
};

}  // namespace catline
