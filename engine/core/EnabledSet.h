// EnabledSet: the enabled components of one type in a live scene, in the order they were
// enabled, so that finding "the main camera" or "the scene's light" needs no walk over every
// object of the scene. Depends on core (Component, GameObject, Scene).
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

template <class T>
class EnabledSet {
public:
    static void Add(T* c) {
        auto& v = List();
        if (std::find(v.begin(), v.end(), c) == v.end()) v.push_back(c);
    }
    static void Remove(T* c) {
        auto& v = List();
        v.erase(std::remove(v.begin(), v.end(), c), v.end());
    }
    // The first one of `scene` (the active scene when null) that `accept` takes.
    template <class Accept>
    static T* First(const Scene* scene, const Accept& accept) {
        if (!scene) scene = Scene::Active();
        if (!scene) return nullptr;
        for (T* c : List()) {
            const GameObject& o = c->gameObject();
            if (o.scene() == scene && !o.destroyed() && c->isActiveAndEnabled() && accept(*c)) {
                return c;
            }
        }
        return nullptr;
    }

private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace engine
