// GameObject: a named node of the scene with a tag, an active flag, a Transform, components and
// the children it owns. Depends on core.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A node of the scene. Objects outside a scene (templates) get no lifecycle calls.
class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A template object outside any scene.
    static std::unique_ptr<GameObject> CreateDetached(std::string name);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int layer = 0;
    uint64_t id() const { return id_; }

    // The hierarchy stamp of the last change at or below this object (see HierarchyStamp).
    uint64_t subtreeStamp() const { return subtreeStamp_; }
    // Moves the hierarchy stamp and marks this object and its ancestors as changed.
    void MarkChanged();

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    bool destroyed() const { return destroyed_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AddComponent(std::move(component));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    Component* GetComponent(std::string_view typeName) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Builds a child owned by this object (also for templates).
    GameObject& CreateChild(std::string name);
    // Takes ownership of a detached object as the last child.
    GameObject& AddChild(std::unique_ptr<GameObject> child);
    const std::vector<std::unique_ptr<GameObject>>& ownedChildren() const { return children_; }

    // Deep copy of this object, its components and children, outside any scene.
    std::unique_ptr<GameObject> CloneDetached() const;

    // Token that expires when the object is freed (for tweens and bindings that outlive it).
    std::weak_ptr<char> LifeToken() const;

private:
    friend class Transform;
    friend class Scene;
    std::unique_ptr<GameObject> DetachChild(GameObject& child);
    void SetSceneRecursive(Scene* scene);
    void NotifyActiveChanged(bool nowActive);

    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    // activeInHierarchy as of a hierarchy stamp: every switch and every move to another parent
    // moves the stamp, so the answer holds until then.
    mutable uint64_t activeStamp_ = 0;
    mutable bool activeCached_ = false;
    uint64_t subtreeStamp_ = 1;  // the stamp starts at 1: never equal to "not built" (0)
    bool destroyed_ = false;
    uint64_t id_;
    Scene* scene_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    mutable std::shared_ptr<char> alive_;  // made on first ask
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
}

}  // namespace engine
