/*
 * Owns a tree of game objects and drives their behaviours through waking, frame steps and
 * destruction. A behaviour gets a join number once, and every step list is kept sorted by it, so
 * steps run in joining order. Changes of state add to a list at once but only mark removals, which
 * wait for the next compaction. Destroying likewise only flags a subtree; EndFrame later sends the
 * callbacks, takes the raw pointers out of the lists and then frees the objects.
 */
#include "engine/core/Scene.h"

#include <algorithm>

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
    // A parent from another scene, or a detached one, is passed over and the object becomes a root
    // here.
    if (parent && parent->gameObject().scene() == this) {
        parent->gameObject().AddChild(std::move(object));  // wakes it
    } else {
        ref.SetSceneRecursive(this);
        roots_.push_back(std::move(object));
        ref.MarkChanged();
        Wake(ref);
    }
    return ref;
}

void Scene::Register(Component& component) {
    auto* b = dynamic_cast<Behaviour*>(&component);
    // An order of 0 means not yet joined (numbers start at 1), so a second Wake neither renumbers
    // a behaviour nor adds it twice.
    if (!b || b->order_ != 0) return;
    b->order_ = nextOrder_++;
    behaviours_.push_back(b);
    StepsChanged(*b);
}

// Whether `b` is to leave the list of `bit` when that list is next compacted.
bool Scene::Leaves(const Behaviour& b, uint8_t bit) {
    if (b.leaving_) return true;
    if (bit == Behaviour::kListRoutines) return false;  // a routine host stays
    // Only what is enabled on an active object takes steps (a pooled cat's take none).
    if (!b.enableNotified_) return true;
    if (bit == Behaviour::kListStart) return b.started_;
    return ((b.noStep_ | b.asleep_) & bit) != 0;
}

void Scene::Insert(StepList& list, Behaviour& b, uint8_t bit) {
    if (b.listed_ & bit) return;
    // A newcomer has the highest order and lands last, but one that was dropped and returns goes
    // back to its old place: order 5 enters 1, 4, 9 before the 9.
    auto at =
        std::upper_bound(list.items.begin(), list.items.end(), b.order_,
                         [](uint64_t order, const Behaviour* x) { return order < x->order_; });
    list.items.insert(at, &b);
    b.listed_ |= bit;
}

void Scene::Compact(StepList& list, uint8_t bit) {
    if (!list.stale) return;
    list.stale = false;
    auto& v = list.items;
    v.erase(std::remove_if(v.begin(), v.end(),
                           [bit](Behaviour* b) {
                               const bool leaves = Leaves(*b, bit);
                               // The bit must go with the entry, or Insert would take b for listed
                               // and not put it back.
                               if (leaves) b->listed_ &= static_cast<uint8_t>(~bit);
                               return leaves;
                           }),
            v.end());
}

void Scene::StepsChanged(Behaviour& b) {
    const std::pair<StepList*, uint8_t> steps[] = {{&starting_, Behaviour::kListStart},
                                                   {&updating_, Behaviour::kStepUpdate},
                                                   {&lateUpdating_, Behaviour::kStepLate},
                                                   {&fixedUpdating_, Behaviour::kStepFixed}};
    for (const auto& [list, bit] : steps) {
        if (!Leaves(b, bit)) {
            Insert(*list, b, bit);
        } else if (b.listed_ & bit) {
            list->stale = true;
        }
    }
    // Routine hosts are only added here; their entries go when the behaviour is destroyed or the
    // scene is cleared.
    if (b.routines_) Insert(routineOwners_, b, Behaviour::kListRoutines);
}

// Visits the entries that joined before `limit`, in order. An entry put in during the visit
// shifts the later ones: the order, not the index, tells where the walk has got to.
template <class Fn>
void Scene::Walk(StepList& list, uint64_t limit, const Fn& visit) {
    uint64_t last = 0;
    for (size_t k = 0; k < list.items.size(); ++k) {
        Behaviour* b = list.items[k];
        // With orders 2, 5, 7 and the walk at 5, inserting 3 moves 5 up one index; it is met again
        // and skipped here, and 3 waits for the next pass.
        if (b->order_ <= last) continue;
        if (b->order_ >= limit) break;
        last = b->order_;
        visit(*b);
    }
}

void Scene::Wake(GameObject& object) {
    std::vector<Component*> all;
    CollectComponents(object, all);
    // Two passes: this one finishes the Awakes of the collected subtree before the second starts
    // on OnEnable. awoken_ is set before the call, so a nested Wake does not run Awake again.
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
            c->SetEnableNotified(true);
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
    owned->MarkChanged();
    return owned;
}

// The root branch neither sets the scene nor wakes: it is for an object that already belongs here,
// such as one SetParent has just detached.
void Scene::PlaceUnder(std::unique_ptr<GameObject> object, Transform* parent) {
    if (parent) {
        parent->gameObject().AddChild(std::move(object));
    } else {
        GameObject& ref = *object;
        roots_.push_back(std::move(object));
        ref.MarkChanged();
    }
}

void Scene::Destroy(GameObject& object) {
    // A child inside an already destroyed subtree returns here, as its flag is set; only the
    // object passed in is queued, and its descendants go with it.
    if (object.destroyed_ || object.scene_ != this) return;
    object.MarkChanged();
    const uint64_t now = HierarchyStamp::Current();
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->destroyed_ = true;
        g->subtreeStamp_ = now;  // a canvas below lays out without the destroyed objects
        for (const auto& child : g->children_) stack.push_back(child.get());
    }
    pendingDestroy_.push_back(&object);
}

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->destroyed() || root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        // On a miss the loop goes on, so a later root of the same name can still match.
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

GameObject* Scene::FindByName(std::string_view name) const {
    std::vector<GameObject*> stack;
    // Pushed in reverse, so the first root or child is popped first. A destroyed object hides its
    // whole subtree.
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

// One kind of step for every behaviour on the list that has it and is started, active and
// enabled, up to those that joined before `limit`.
void Scene::RunStep(StepList& list, uint8_t bit, void (Behaviour::*step)(), uint64_t limit) {
    Compact(list, bit);
    Walk(list, limit, [bit, step](Behaviour& b) {
        // Checked again at each visit, since an earlier behaviour in the same pass may have
        // changed this one's state after Compact.
        if (b.started_ && ((b.noStep_ | b.asleep_) & bit) == 0 && b.isActiveAndEnabled()) {
            (b.*step)();
        }
    });
}

void Scene::Update() {
    // Behaviours that join during the frame take their first steps from the next one.
    const uint64_t limit = nextOrder_;
    Compact(starting_, Behaviour::kListStart);
    Walk(starting_, limit, [this](Behaviour& b) {
        if (!b.started_ && b.isActiveAndEnabled()) {
            b.started_ = true;
            // Only marks the list: the entry leaves at the next Update's compaction. The updating_
            // pass runs after this one, so a behaviour can get its first Update in the frame of
            // its Start.
            starting_.stale = true;
            b.Start();
        }
    });
    RunStep(updating_, Behaviour::kStepUpdate, &Behaviour::Update, limit);
    Walk(routineOwners_, limit, [](Behaviour& b) {
        // Tests the object only, not the enabled flag: routines of a disabled behaviour go on
        // while its object is active.
        if (b.routines_ && !b.gameObject().destroyed() && b.gameObject().activeInHierarchy()) {
            b.routines_->Step();
        }
    });
}

void Scene::LateUpdate() {
    // Here nextOrder_ is current, but a behaviour that joined during Update has not started, so
    // RunStep passes over it.
    RunStep(lateUpdating_, Behaviour::kStepLate, &Behaviour::LateUpdate, nextOrder_);
}

void Scene::FixedUpdate() {
    RunStep(fixedUpdating_, Behaviour::kStepFixed, &Behaviour::FixedUpdate, nextOrder_);
}

void Scene::EndFrame() {
    // OnDisable and OnDestroy may destroy more objects; those land in the emptied queue and are
    // handled in another round.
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
                    c->SetEnableNotified(false);
                    c->OnDisable();
                }
            }
            // A separate loop: the collected subtree has been through its OnDisable calls before
            // the first OnDestroy.
            for (Component* c : all) c->OnDestroy();
            bool anyBehaviour = false;
            for (Component* c : all) {
                if (auto* b = dynamic_cast<Behaviour*>(c); b && b->order_ != 0) {
                    b->leaving_ = true;
                    anyBehaviour = true;
                }
            }
            if (anyBehaviour) DropLeaving();
            Transform* parent = g->transform().parent();
            std::unique_ptr<GameObject> owned =
                parent ? parent->gameObject().DetachChild(*g) : TakeRoot(*g);
            owned.reset();
        }
    }
}

// Erases at once, unlike Compact, so it must not run inside a Walk, which would skip the entry
// moved into the erased place.
void Scene::DropLeaving() {
    auto leaving = [](Behaviour* b) { return b->leaving_; };
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), leaving),
                      behaviours_.end());
    for (StepList* list :
         {&starting_, &updating_, &lateUpdating_, &fixedUpdating_, &routineOwners_})
        list->items.erase(std::remove_if(list->items.begin(), list->items.end(), leaving),
                          list->items.end());
}

void Scene::SendApplicationFocus(bool focus) {
    // The count is fixed first and entries are reached by index, so a callback may add behaviours:
    // they get no message this time, and a reallocation does no harm.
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
    // A callback run by EndFrame may call Clear again; the flag turns that into a no-op.
    if (clearing_) return;
    clearing_ = true;
    for (const auto& root : roots_) Destroy(*root);
    EndFrame();
    roots_.clear();
    behaviours_.clear();
    for (StepList* list :
         {&starting_, &updating_, &lateUpdating_, &fixedUpdating_, &routineOwners_})
        list->items.clear();
    clearing_ = false;
}

}  // namespace engine
