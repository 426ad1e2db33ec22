/*
 * Maintains the ownership tree of objects and components, and delivers Awake, OnEnable and
 * OnDisable as that tree changes. Structural changes go through MarkChanged, which outdates the
 * cached active states and stamps the ancestors. Callbacks run only for objects that have a scene,
 * so templates can be built and cloned silently until AddChild brings them into one.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Behaviour.h"
#include "engine/core/HierarchyStamp.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
// Ids start at 1, and a clone gets a new one.
uint64_t NextId() {
    static uint64_t next = 1;
    return next++;
}
}  // namespace

GameObject::GameObject(std::string name)
    : name_(std::move(name)), id_(NextId()), transform_(*this) {}

GameObject::~GameObject() {
    // Children first, then components, in reverse order of creation.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::make_unique<GameObject>(std::move(name));
}

bool GameObject::activeInHierarchy() const {
    if (!active_) return false;
    const uint64_t now = HierarchyStamp::Current();
    // The cached value covers only the ancestors, since the object's own flag is tested above.
    // activeStamp_ starts at 0 and the hierarchy stamp at 1, so the first call computes the answer
    // by asking the parent.
    if (activeStamp_ == now) return activeCached_;
    const Transform* parent = transform_.parent();
    activeCached_ = !parent || parent->gameObject().activeInHierarchy();
    activeStamp_ = now;
    return activeCached_;
}

void GameObject::MarkChanged() {
    HierarchyStamp::Bump();
    const uint64_t now = HierarchyStamp::Current();
    // Climbs to the root, so a cache built on any ancestor notices the change, while sibling
    // subtrees keep their older stamps.
    for (GameObject* g = this; g;
         g = g->transform_.parent_ ? g->transform_.parent_->owner_ : nullptr)
        g->subtreeStamp_ = now;
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    bool was = activeInHierarchy();
    active_ = active;
    // Has to precede the callbacks: descendants' cached answers depend on this flag and must
    // expire first. Under an inactive parent both readings are false, so nothing is notified.
    MarkChanged();
    bool now = activeInHierarchy();
    if (was != now && scene_ && !destroyed_) NotifyActiveChanged(now);
}

void GameObject::NotifyActiveChanged(bool nowActive) {
    // Indexes are used and the size is read again each round because a callback may add
    // components, which would invalidate iterators.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (nowActive && c.enabled_ && c.awoken_ && !c.enableNotified_) {
            c.SetEnableNotified(true);
            c.OnEnable();
        } else if (!nowActive) {
            // Routines stop even on a disabled behaviour, and before its OnDisable runs.
            if (auto* b = dynamic_cast<Behaviour*>(&c)) b->StopAllRoutines();
            if (c.enableNotified_) {
                c.SetEnableNotified(false);
                c.OnDisable();
            }
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        // A child switched off by its own flag stays inactive either way.
        if (children_[i]->active_) children_[i]->NotifyActiveChanged(nowActive);
    }
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.owner_ = this;
    components_.push_back(std::move(component));
    MarkChanged();
    if (scene_ && !destroyed_) {
        scene_->Register(ref);
        // Set before Awake so that SetEnabled works inside it. If Awake switches the component off
        // and on, OnEnable has already run, and the enableNotified_ test below prevents a second
        // call.
        ref.awoken_ = true;
        ref.Awake();
        if (ref.enabled_ && activeInHierarchy() && !ref.enableNotified_) {
            ref.SetEnableNotified(true);
            ref.OnEnable();
        }
    }
    return ref;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    for (const auto& c : components_) {
        if (c->TypeName() == typeName) return c.get();
    }
    return nullptr;
}

GameObject& GameObject::CreateChild(std::string name) {
    return AddChild(std::make_unique<GameObject>(std::move(name)));
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
    GameObject& ref = *child;
    ref.transform_.parent_ = &transform_;
    transform_.children_.push_back(&ref.transform_);
    children_.push_back(std::move(child));
    MarkChanged();
    // The whole subtree gets its scene before Wake is called. An object that already belongs to
    // this scene is only attached, not woken again.
    if (scene_ && ref.scene_ != scene_) {
        ref.SetSceneRecursive(scene_);
        scene_->Wake(ref);
    }
    return ref;
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const std::unique_ptr<GameObject>& g) { return g.get() == &child; });
    // Only a direct child can be detached; for another object the result is null and nothing
    // changes.
    if (it == children_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    children_.erase(it);
    // The transform keeps its own list of child pointers, which must stay in step with children_.
    // The child keeps its scene_, so adding it elsewhere in the same scene skips Wake.
    auto& kids = transform_.children_;
    kids.erase(std::remove(kids.begin(), kids.end(), &child.transform_), kids.end());
    child.transform_.parent_ = nullptr;
    MarkChanged();
    return owned;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

std::weak_ptr<char> GameObject::LifeToken() const {
    // The object holds the only lasting strong reference, so the token expires when the object is
    // freed.
    if (!alive_) alive_ = std::make_shared<char>(0);
    return alive_;
}

std::unique_ptr<GameObject> GameObject::CloneDetached() const {
    auto copy = std::make_unique<GameObject>(name_);
    copy->tag_ = tag_;
    copy->active_ = active_;
    copy->layer = layer;
    copy->transform_.localPosition = transform_.localPosition;
    copy->transform_.localRotation = transform_.localRotation;
    copy->transform_.localScale = transform_.localScale;
    for (const auto& c : components_) {
        std::unique_ptr<Component> clone = c->Clone();
        clone->owner_ = copy.get();
        // Added directly, since the copy has no scene and needs no lifecycle calls. For the same
        // reason AddChild below wakes nothing.
        copy->components_.push_back(std::move(clone));
    }
    for (const auto& child : children_) copy->AddChild(child->CloneDetached());
    return copy;
}

}  // namespace engine
