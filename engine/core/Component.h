// Component: a piece of behaviour or data attached to a GameObject, built by type name from
// templates and copied when a template is cloned. Depends on core only (and the JSON reader).
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

// Gives a component class its registered type name and its clone operation.
#define ENGINE_COMPONENT(Cls)                                                                 \
public:                                                                                       \
    static constexpr std::string_view kTypeName = #Cls;                                       \
    std::string_view TypeName() const override { return kTypeName; }                          \
    std::unique_ptr<::engine::Component> Clone() const override {                             \
        return std::make_unique<Cls>(*this);                                                  \
    }                                                                                         \
                                                                                              \
private:

// Base of everything attached to a GameObject.
class Component {
public:
    Component() : alive_(std::make_shared<char>(0)) {}
    // A copy belongs to no object yet and has its own life token.
    Component(const Component& other)
        : alive_(std::make_shared<char>(0)), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual std::string_view TypeName() const = 0;
    virtual std::unique_ptr<Component> Clone() const = 0;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool HasOwner() const { return owner_ != nullptr; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in its hierarchy.
    bool isActiveAndEnabled() const;

    // Fields from a template; unknown fields are ignored.
    virtual void Read(const nlohmann::json& fields);
    // Fields for dumps and for writing templates.
    virtual void Write(nlohmann::json& fields) const;

    // Lifecycle, called by the scene (never on templates).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationQuit() {}

    // Token that expires when the component is destroyed (see Weak).
    std::weak_ptr<char> LifeToken() const { return alive_; }

private:
    friend class GameObject;
    friend class Scene;
    friend class Behaviour;
    // Notes that OnEnable (on) or OnDisable (off) is the last one called; a behaviour's
    // scene then takes it into or out of its per-frame steps.
    void SetEnableNotified(bool on);

    GameObject* owner_ = nullptr;
    std::shared_ptr<char> alive_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;
    bool isBehaviour_ = false;
};

// A pointer to a component that reads as null once the component is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : ptr_(target) {  // NOLINT: implicit on purpose
        if (target) token_ = target->LifeToken();
    }
    T* get() const { return (ptr_ && !token_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace engine
