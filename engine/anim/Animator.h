// Animator: runs an animation controller on its object: the current state's clip posed on the
// children it names, triggers (consumed by the transition that uses them) and flags, Play from
// the start, the playing clip's name, and timed events fired exactly once per crossing.
// Depends on core, time, anim/AnimClip, ui (alpha) and log.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Mixed into a component on the animator's object to receive its clips' events.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& name) = 0;
};

class Animator : public Behaviour {
    ENGINE_COMPONENT(Animator)
public:
    Animator() = default;
    // A copy shares the controller and starts in its default state.
    Animator(const Animator& other);

    // Resource path of the controller ("Door" reads "anim/Door.json").
    std::string controllerPath;
    float speed = 1.0f;
    // Also called for every event, after the receivers on the object.
    std::function<void(const std::string&)> onEvent;

    void SetController(std::shared_ptr<const AnimController> controller);
    const AnimController* controller() const { return controller_.get(); }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Whole-number parameters: data a model carries (which walk it uses, say) or conditions.
    void SetInteger(std::string_view name, int value);
    // The value, or `fallback` when the controller has no such int.
    int GetInteger(std::string_view name, int fallback = 0) const;
    // Starts the state from its beginning; a missing state is logged and ignored.
    void Play(std::string_view state);
    bool HasState(std::string_view state) const;
    // "" without a controller.
    const std::string& CurrentStateName() const;
    // Name of the clip playing on the base layer ("" when the state has none).
    const std::string& CurrentClipName() const;
    // Seconds into the current state, and that over its clip's length.
    float StateTime() const { return static_cast<float>(time_); }
    float NormalizedTime() const;

    // Registers the module's components (Animator, ParticleSystem, TrailRenderer).
    static void RegisterComponents();

    // Advances by `dt` seconds of game time (before the animator's own speed).
    void Step(float dt);

    void Awake() override;
    void Update() override;
    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

private:
    struct Binding {
        Transform* target = nullptr;
        std::weak_ptr<char> alive;
        // The last rotation posed, by its angles: most curves hold still, and the turn from
        // angles is the dearest part of a pose.
        bool turned = false;
        Vec3 angles;
        Quat rotation;
    };

    const AnimClip* CurrentClip() const;
    void Enter(int state);
    void Bind();
    void Pose();
    void FireEvents(double from, double to);
    void Fire(const std::string& name);
    bool TryTransition();
    bool TakeTransition();
    int ParamIndex(std::string_view name, AnimParamType type, const char* what) const;

    std::shared_ptr<const AnimController> controller_;
    // One per parameter: trigger set (1), flag value, or the int.
    std::vector<int> values_;
    // Ints the object's template sets, applied whenever a controller is set.
    std::vector<std::pair<std::string, int>> presetInts_;
    // Per clip, per curve: the bound object (null when the path is missing).
    std::vector<std::vector<Binding>> bindings_;
    int state_ = -1;
    double time_ = 0.0;
    // False while surely no trigger is set (a cat's controller moves only on triggers).
    bool triggerMaybeSet_ = true;
};

}  // namespace engine
