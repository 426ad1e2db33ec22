#include "engine/core/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Behaviour.h"
#include "engine/core/HierarchyStamp.h"

namespace engine {
namespace {

Scene* g_active = nullptr;

void CollectComponents(GameObject& object, std::vector<Component*>& out) {
    for (const auto& c : object.components()) out.push_back(c.get());
    for (const auto& child : object.ownedChildren()) CollectComponents(*child, out);
}

}  // namespace

Scene::Scene() {
    if (!g_active) g_active = this;
}

Scene::~Scene() {
    Clear();
    if (g_active == this) g_active = nullptr;
}

Scene* Scene::Active() { return g_active; }
void Scene::SetActive(Scene* scene) { g_active = scene; }

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    return Adopt(std::make_unique<GameObject>(std::move(name)), parent);
}

GameObject& Scene::Instantiate(const GameObject& source, Transform* parent) {
    return Adopt(source.CloneDetached(), parent);
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object, Transform* parent) {
    GameObject& ref = *object;
    if (parent && parent->gameObject().scene() == this) {
        parent->gameObject().AddChild(std::move(object));  // wakes it
    } else {
        ref.SetSceneRecursive(this);
        roots_.push_back(std::move(object));
        HierarchyStamp::Bump();
        Wake(ref);
    }
    return ref;
}

void Scene::Register(Component& component) {
    if (auto* b = dynamic_cast<Behaviour*>(&component)) behaviours_.push_back(b);
}

void Scene::Wake(GameObject& object) {
    std::vector<Component*> all;
    CollectComponents(object, all);
    for (Component* c : all) {
        Register(*c);
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
    }
    for (Component* c : all) {
        if (c->owner_->destroyed()) continue;
        if (c->enabled_ && !c->enableNotified_ && c->owner_->activeInHierarchy()) {
            c->enableNotified_ = true;
            c->OnEnable();
        }
    }
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [&](const std::unique_ptr<GameObject>& g) { return g.get() == &object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    HierarchyStamp::Bump();
    return owned;
}

void Scene::PlaceUnder(std::unique_ptr<GameObject> object, Transform* parent) {
    if (parent) {
        parent->gameObject().AddChild(std::move(object));
    } else {
        roots_.push_back(std::move(object));
        HierarchyStamp::Bump();
    }
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyed_ || object.scene_ != this) return;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->destroyed_ = true;
        for (const auto& child : g->children_) stack.push_back(child.get());
    }
    pendingDestroy_.push_back(&object);
    HierarchyStamp::Bump();
}

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->destroyed() || root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

GameObject* Scene::FindByName(std::string_view name) const {
    std::vector<GameObject*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (g->destroyed()) continue;
        if (g->name() == name) return g;
        const auto& kids = g->ownedChildren();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

void Scene::Update() {
    // Walk by index: behaviours added during the walk join from the next frame.
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && !b->started_ && b->isActiveAndEnabled()) {
            b->started_ = true;
            b->Start();
        }
    }
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->isActiveAndEnabled()) b->Update();
    }
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->routines_ && !b->gameObject().destroyed() && b->gameObject().activeInHierarchy()) {
            b->routines_->Step();
        }
    }
}

void Scene::LateUpdate() {
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->isActiveAndEnabled()) b->LateUpdate();
    }
}

void Scene::FixedUpdate() {
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->isActiveAndEnabled()) b->FixedUpdate();
    }
}

void Scene::EndFrame() {
    while (!pendingDestroy_.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(pendingDestroy_);
        // Keep only the top-most of each destroyed subtree: its owner frees the rest.
        std::vector<GameObject*> tops;
        for (GameObject* g : batch) {
            bool ancestorDestroyed = false;
            for (Transform* p = g->transform().parent(); p; p = p->parent()) {
                if (p->gameObject().destroyed()) {
                    ancestorDestroyed = true;
                    break;
                }
            }
            if (!ancestorDestroyed) tops.push_back(g);
        }
        for (GameObject* g : tops) {
            std::vector<Component*> all;
            CollectComponents(*g, all);
            for (Component* c : all) {
                if (auto* b = dynamic_cast<Behaviour*>(c)) b->StopAllRoutines();
                if (c->enableNotified_) {
                    c->enableNotified_ = false;
                    c->OnDisable();
                }
            }
            for (Component* c : all) c->OnDestroy();
            std::unordered_set<Component*> gone(all.begin(), all.end());
            behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(),
                                             [&](Behaviour* b) { return gone.count(b) > 0; }),
                              behaviours_.end());
            Transform* parent = g->transform().parent();
            std::unique_ptr<GameObject> owned =
                parent ? parent->gameObject().DetachChild(*g) : TakeRoot(*g);
            owned.reset();
        }
    }
}

void Scene::SendApplicationFocus(bool focus) {
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        if (behaviours_[i] && behaviours_[i]->isActiveAndEnabled()) {
            behaviours_[i]->OnApplicationFocus(focus);
        }
    }
}

void Scene::SendApplicationQuit() {
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        if (behaviours_[i] && behaviours_[i]->isActiveAndEnabled()) {
            behaviours_[i]->OnApplicationQuit();
        }
    }
}

void Scene::Clear() {
    if (clearing_) return;
    clearing_ = true;
    for (const auto& root : roots_) Destroy(*root);
    EndFrame();
    roots_.clear();
    behaviours_.clear();
    clearing_ = false;
}

}  // namespace engine
