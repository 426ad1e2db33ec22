// Scene: the live objects of the game, their per-frame steps and lifecycle, template cloning and
// lookup by path or type. Depends on core.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Behaviour;

// Owns the root objects and steps their behaviours once per frame.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene that singletons and lookups without a scene argument use.
    static Scene* Active();
    static void SetActive(Scene* scene);

    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    // Clones a template (or any object) into this scene under `parent`, then wakes it.
    GameObject& Instantiate(const GameObject& source, Transform* parent = nullptr);
    // Takes a detached object into the scene.
    GameObject& Adopt(std::unique_ptr<GameObject> object, Transform* parent = nullptr);
    // Destroyed at the end of the frame; from now on it counts as destroyed.
    void Destroy(GameObject& object);

    // Root-level path "Root/Child/Leaf"; null when missing.
    GameObject* Find(std::string_view path) const;
    GameObject* FindByName(std::string_view name) const;  // first match, depth first
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : roots_) {
            if (root->destroyed()) continue;
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // Frame steps, in this order: Update (Start first for new behaviours, then each
    // behaviour's Update, then its routines), LateUpdate, EndFrame (destroys what was marked).
    void Update();
    void LateUpdate();
    // One fixed step of every started behaviour that is active and enabled.
    void FixedUpdate();
    void EndFrame();

    void SendApplicationFocus(bool focus);
    void SendApplicationQuit();

    // Removes every object at once (end of a test or of the program).
    void Clear();

private:
    friend class GameObject;
    friend class Transform;
    void Register(Component& component);
    void Wake(GameObject& object);
    std::unique_ptr<GameObject> TakeRoot(GameObject& object);
    void PlaceUnder(std::unique_ptr<GameObject> object, Transform* parent);
    void ForEachComponent(GameObject& object, void (*fn)(Component&));

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Behaviour*> behaviours_;
    std::vector<GameObject*> pendingDestroy_;
    bool clearing_ = false;
};

}  // namespace engine
