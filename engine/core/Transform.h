// Transform: local position, rotation and scale of a GameObject, its place in the hierarchy, its
// world matrix and lookup of descendants by "A/B/C" path. Depends on core.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Position in the hierarchy; the owning GameObject keeps the children alive.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition{};
    Quat localRotation{};
    Vec3 localScale{1, 1, 1};

    Transform* parent() const { return parent_; }
    // Moves this object under `parent` (null: to the scene roots), keeping its world position
    // when asked. Refuses to make an object its own descendant.
    bool SetParent(Transform* parent, bool worldPositionStays = false);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform& ancestor) const;

    // Descendant by path of child names, "A/B/C"; null when any step is missing.
    Transform* Find(std::string_view path) const;
    // Path from the root ("Root/A/B").
    std::string Path() const;

    Mat4 localToParent() const { return Mat4::TRS(localPosition, localRotation, localScale); }
    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().InverseAffine(); }
    Vec3 position() const { return localToWorldMatrix().Translation(); }
    void SetPosition(Vec3 world);
    Quat rotation() const;
    void SetRotation(const Quat& world);
    Vec3 lossyScale() const;
    // World directions of the local axes.
    Vec3 forward() const { return rotation().Rotate({0, 0, 1}); }
    Vec3 right() const { return rotation().Rotate({1, 0, 0}); }
    Vec3 up() const { return rotation().Rotate({0, 1, 0}); }
    // Rotation as Euler degrees (z, then x, then y), locally and in the world.
    Vec3 localEulerAngles() const { return localRotation.ToEuler(); }
    void SetLocalEulerAngles(Vec3 degrees) { localRotation = Quat::Euler(degrees); }
    Vec3 eulerAngles() const { return rotation().ToEuler(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    // Turns the forward axis toward a world point.
    void LookAt(Vec3 worldPoint, Vec3 up = {0, 1, 0}) {
        SetRotation(Quat::LookRotation(worldPoint - position(), up));
    }
    Vec3 TransformPoint(Vec3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    // For a pass that reads many world matrices at one moment (the physics sync): the parent's
    // world matrix times the local one, worked out at most once per pass, and not again while
    // neither this object nor an ancestor has moved. Pass numbers come from NewPass().
    const Mat4& WorldMatrixInPass(uint64_t pass) const;
    // Changes whenever the matrix of WorldMatrixInPass does (0 before the first).
    uint64_t worldVersion() const { return world_.version; }
    static uint64_t NewPass();

private:
    // What WorldMatrixInPass worked out, and from what.
    struct WorldCache {
        uint64_t pass = 0;
        uint64_t version = 0;
        uint64_t parentVersion = 0;
        const Transform* parent = nullptr;
        Vec3 position, scale;
        Quat rotation;
        Mat4 world;
    };
    mutable WorldCache world_;

    friend class GameObject;
    friend class Scene;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
