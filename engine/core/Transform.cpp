/*
 * Keeps a transform's place in the hierarchy and turns its local position, rotation and scale into
 * world values. These are worked out by walking up parent_, so they reflect the present locals;
 * only the per-pass matrix is cached. Reparenting goes through the game objects and the scene, as
 * they own the objects while a transform has plain pointers to its parent and children. Positions
 * and rotations set in world space are stored as locals of the current parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyStamp.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// The walk starts at this transform, so it counts as a child of itself; SetParent relies on that
// to refuse a transform as its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return true;
    GameObject& self = *owner_;
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("SetParent refused: " + self.name() + " cannot be its own descendant");
        return false;
    }
    Scene* scene = self.scene();
    if (parent && parent->gameObject().scene() != scene) {
        Log::Error("SetParent refused: " + self.name() + " and its new parent are in different scenes");
        return false;
    }
    if (!scene && !parent_) {
        Log::Error("SetParent refused: detached root " + self.name() + " has no owner to leave");
        return false;
    }
    if (!scene && !parent) {
        Log::Error("SetParent refused: a detached object needs a parent");
        return false;
    }
    // Taken before the move, while parent_ still leads up the old chain; afterwards the old world
    // values could not be worked out.
    Mat4 world = localToWorldMatrix();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    bool wasActive = self.activeInHierarchy();

    std::unique_ptr<GameObject> owned =
        parent_ ? parent_->gameObject().DetachChild(self) : scene->TakeRoot(self);
    if (parent) {
        parent->gameObject().AddChild(std::move(owned));
    } else {
        scene->PlaceUnder(std::move(owned), nullptr);
    }
    if (worldPositionStays) {
        // Has to follow the move, since both setters convert through the current parent_.
        SetPosition(world.Translation());
        SetRotation(worldRot);
        Vec3 parentScale = parent ? parent->lossyScale() : Vec3::One();
        // A world scale of 6 under a parent of 2 gives 3; on an axis where the parent is 0 the
        // world value is kept instead of dividing.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                      safeDiv(worldScale.z, parentScale.z)};
    }
    bool nowActive = self.activeInHierarchy();
    if (wasActive != nowActive) self.NotifyActiveChanged(nowActive);
    return true;
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        const auto& siblings = parent_->children_;
        return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    }
    if (Scene* scene = owner_->scene()) {
        const auto& roots = scene->roots();
        for (size_t i = 0; i < roots.size(); ++i) {
            if (roots[i].get() == owner_) return static_cast<int>(i);
        }
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    owner_->MarkChanged();
    auto move = [index](auto& list, auto pred) {
        auto it = std::find_if(list.begin(), list.end(), pred);
        if (it == list.end()) return;
        auto item = std::move(*it);
        list.erase(it);
        // Clamped after the erase, so index is the final place: moving A to 2 in A, B, C, D first
        // leaves B, C, D, then gives B, C, A, D.
        int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, std::move(item));
    };
    if (parent_) {
        // Both the transform pointers and the owning list are reordered, to keep the two in the
        // same order.
        move(parent_->children_, [this](Transform* t) { return t == this; });
        move(parent_->gameObject().children_,
             [this](const std::unique_ptr<GameObject>& g) { return g.get() == owner_; });
    } else if (Scene* scene = owner_->scene()) {
        move(scene->roots_, [this](const std::unique_ptr<GameObject>& g) { return g.get() == owner_; });
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            // Settles on the first live child of that name and does not go back to a second one if
            // the rest of the path fails below it.
            if (child->owner_->name() == part && !child->owner_->destroyed()) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

std::string Transform::Path() const {
    std::string path = owner_->name();
    for (const Transform* t = parent_; t; t = t->parent_) path = t->owner_->name() + "/" + path;
    return path;
}

Mat4 Transform::localToWorldMatrix() const {
    Mat4 m = localToParent();
    for (const Transform* t = parent_; t; t = t->parent_) m = t->localToParent() * m;
    return m;
}

void Transform::SetPosition(Vec3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    Quat q = localRotation;
    for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation * q;
    return q;
}

void Transform::SetRotation(const Quat& world) {
    localRotation = parent_ ? parent_->rotation().Inverse() * world : world;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    // Multiplies axis by axis and leaves rotation out, so under a rotated parent with uneven scale
    // it is an approximation.
    for (const Transform* t = parent_; t; t = t->parent_) s = Scale(t->localScale, s);
    return s;
}

uint64_t Transform::NewPass() {
    static uint64_t pass = 0;
    return ++pass;
}

const Mat4& Transform::WorldMatrixInPass(uint64_t pass) const {
    WorldCache& c = world_;
    // Within one pass the first result stands: a local value changed after it is not picked up
    // until a call with another pass number.
    if (c.pass == pass && c.version != 0) return c.world;
    const Mat4 identity;
    const Mat4& parentWorld = parent_ ? parent_->WorldMatrixInPass(pass) : identity;
    // Read after the parent call above, which may have just raised the version.
    const uint64_t parentVersion = parent_ ? parent_->world_.version : 0;
    // Bit for bit: the same inputs give the same matrix, so it stands.
    const bool same = c.version != 0 && c.parent == parent_ && c.parentVersion == parentVersion &&
                      std::memcmp(&c.position, &localPosition, sizeof(Vec3)) == 0 &&
                      std::memcmp(&c.rotation, &localRotation, sizeof(Quat)) == 0 &&
                      std::memcmp(&c.scale, &localScale, sizeof(Vec3)) == 0;
    if (!same) {
        // The counter is shared by all transforms, so a different parent at a reused address
        // cannot match a remembered version.
        static uint64_t versions = 0;
        c.world = parentWorld * localToParent();
        c.version = ++versions;
        c.parent = parent_;
        c.parentVersion = parentVersion;
        c.position = localPosition;
        c.rotation = localRotation;
        c.scale = localScale;
    }
    c.pass = pass;
    return c.world;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return worldToLocalMatrix().MultiplyPoint(world);
}

}  // namespace engine
