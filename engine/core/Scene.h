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

    // How many behaviours the scene holds, and how many each step visits (benchmarks, tests).
    struct StepCounts {
        size_t behaviours = 0, update = 0, lateUpdate = 0, fixedUpdate = 0, routines = 0;
    };
    StepCounts stepCounts() const {
        return {behaviours_.size(), updating_.items.size(), lateUpdating_.items.size(),
                fixedUpdating_.items.size(), routineOwners_.items.size()};
    }

    // Frame steps, in this order: Update (Start first for new behaviours, then each
    // behaviour's Update, then its routines), LateUpdate, EndFrame (destroys what was marked).
    // Each step visits the behaviours in the order they joined the scene, and only those that
    // have that step (see Behaviour): a scene of thousands of idle components costs little.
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
    friend class Behaviour;
    // Behaviours that take one kind of step, in the order they joined. Entries that no longer
    // take it stay until the next pass begins (`stale`), so a pass never moves the list under
    // its own feet; one that joins during a pass is met if it comes later in the order.
    struct StepList {
        std::vector<Behaviour*> items;
        bool stale = false;
    };
    template <class Fn>
    static void Walk(StepList& list, uint64_t limit, const Fn& visit);
    static bool Leaves(const Behaviour& b, uint8_t bit);
    static void Compact(StepList& list, uint8_t bit);
    static void Insert(StepList& list, Behaviour& b, uint8_t bit);
    static void RunStep(StepList& list, uint8_t bit, void (Behaviour::*step)(), uint64_t limit);
    void StepsChanged(Behaviour& b);
    // Takes the destroyed behaviours out of every list before they are freed.
    void DropLeaving();
    void Register(Component& component);
    void Wake(GameObject& object);
    std::unique_ptr<GameObject> TakeRoot(GameObject& object);
    void PlaceUnder(std::unique_ptr<GameObject> object, Transform* parent);
    void ForEachComponent(GameObject& object, void (*fn)(Component&));

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Behaviour*> behaviours_;  // all, for the lifecycle messages
    StepList starting_, updating_, lateUpdating_, fixedUpdating_, routineOwners_;
    uint64_t nextOrder_ = 1;
    std::vector<GameObject*> pendingDestroy_;
    bool clearing_ = false;
};

}  // namespace engine
