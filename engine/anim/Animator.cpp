/*
 * Runs the state machine of a shared, read-only AnimController on one object. SetController sizes
 * the parameter values, looks up the children that the curves name and enters the default state;
 * these steps build on each other, so their order matters. Each frame Update calls Step, which
 * takes at most one transition, fires the events the clock passes, moves the clock and poses the
 * children. Setters and Play may be called between steps: setters change values that the next Step
 * tests, while Play enters a state at once. The state index, the clock and the bindings are shared
 * by nearly all methods, and an index of -1 means there is nothing to run.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// The name queries return references, so the empty answer needs storage that outlives the call.
const std::string kEmpty;

// A CanvasGroup takes precedence: when the object has one, a Graphic beside it keeps its own
// alpha. An object with neither is left as it is.
void SetAlpha(GameObject& o, float alpha) {
    if (auto* group = o.GetComponent<CanvasGroup>()) {
        group->alpha = alpha;
    } else if (auto* graphic = o.GetComponent<Graphic>()) {
        graphic->color.a = alpha;
    }
}

}  // namespace

// Values, state, clock and bindings are not copied, because the bindings point at the other
// object's children. Awake builds them anew for this object. The onEvent handler is not carried
// over either.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      controllerPath(other.controllerPath),
      speed(other.speed),
      presetInts_(other.presetInts_) {
    controller_ = other.controller_;
}

void Animator::RegisterComponents() {
    ComponentRegistry::Register<Animator>();
    ComponentRegistry::Register<ParticleSystem>();
    ComponentRegistry::Register<TrailRenderer>();
}

void Animator::Awake() {
    if (!controller_ && !controllerPath.empty()) {
        SetController(AnimController::Load(controllerPath));
    } else if (controller_) {
        // A copy arrives here with a controller but no bindings or values, so the same controller
        // is set again to build them.
        SetController(controller_);
    }
}

void Animator::Update() { Step(Time::deltaTime()); }

void Animator::SetController(std::shared_ptr<const AnimController> controller) {
    controller_ = std::move(controller);
    values_.assign(controller_ ? controller_->params.size() : 0, 0);
    // True is the cautious start: the first TryTransition searches once and then works out the
    // real answer.
    triggerMaybeSet_ = true;
    state_ = -1;
    time_ = 0.0;
    if (!controller_) return;
    for (size_t i = 0; i < controller_->params.size(); ++i) {
        values_[i] = controller_->params[i].defaultValue;
    }
    // Presets come after the defaults so that they override them, and before Enter so that they
    // are in place when the first state begins. A name the controller lacks is reported, and the
    // SetInteger that follows then does nothing.
    for (const auto& [name, value] : presetInts_) {
        if (ParamIndex(name, AnimParamType::Int, "int") < 0) {
            Log::Warning("Animator " + (HasOwner() ? transform().Path() : std::string{}) +
                         ": controller " + controller_->name + " has no int " + name);
        }
        SetInteger(name, value);
    }
    // Enter poses through the bindings, so they must exist before it runs.
    Bind();
    Enter(controller_->defaultState);
}

// Builds one row per clip and one entry per curve, in the controller's order, since Pose finds an
// entry by those two indexes alone. Without an owner the table stays empty and Pose does nothing.
void Animator::Bind() {
    bindings_.clear();
    if (!HasOwner()) return;
    const std::string who = transform().Path();
    for (const AnimClip& clip : controller_->clips) {
        std::vector<Binding>& row = bindings_.emplace_back();
        for (const AnimCurve& curve : clip.curves) {
            Transform* t = curve.path.empty() ? &transform() : transform().Find(curve.path);
            if (!t) {
                Log::Warning("Animator " + who + ": clip " + clip.name + " names a missing child " +
                             curve.path);
                // The empty entry keeps later curves at their own index; leaving it out would pose
                // them on the wrong children.
                row.push_back({});
                continue;
            }
            // The token lets Pose notice that the child is gone before it touches the plain
            // pointer.
            row.push_back({t, t->gameObject().LifeToken()});
        }
    }
}

// Null covers three cases: no controller, no state yet, or a state that only waits. The pointer
// leads into the controller, so it holds only as long as that controller does.
const AnimClip* Animator::CurrentClip() const {
    if (!controller_ || state_ < 0) return nullptr;
    const int clip = controller_->states[static_cast<size_t>(state_)].clip;
    return clip >= 0 ? &controller_->clips[static_cast<size_t>(clip)] : nullptr;
}

const std::string& Animator::CurrentStateName() const {
    if (!controller_ || state_ < 0) return kEmpty;
    return controller_->states[static_cast<size_t>(state_)].name;
}

const std::string& Animator::CurrentClipName() const {
    const AnimClip* clip = CurrentClip();
    return clip ? clip->name : kEmpty;
}

// A finished clip that does not loop can read slightly above 1, as Step lets the clock run a hair
// over: 2.001 s in a 2 s clip gives 1.0005.
float Animator::NormalizedTime() const {
    const AnimClip* clip = CurrentClip();
    return clip ? static_cast<float>(time_ / clip->length) : 0.0f;
}

bool Animator::HasState(std::string_view state) const {
    return controller_ && controller_->FindState(state) >= 0;
}

// Poses at once, so the children show the new state's start without waiting for a step. Entering
// the current state restarts it. Events at time 0 are not fired here; the next advancing Step
// covers them, as its span includes its start.
void Animator::Enter(int state) {
    state_ = state;
    time_ = 0.0;
    Pose();
}

// Jumps without testing conditions, and leaves parameters and waiting triggers as they were.
void Animator::Play(std::string_view state) {
    const int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        Log::Warning("Animator " + (HasOwner() ? transform().Path() : std::string{}) +
                     ": no state " + std::string(state));
        return;
    }
    Enter(index);
}

// A name of another type counts as missing, so SetBool on a trigger changes nothing.
int Animator::ParamIndex(std::string_view name, AnimParamType type, const char* what) const {
    const int index = controller_ ? controller_->FindParam(name) : -1;
    if (index < 0 || controller_->params[static_cast<size_t>(index)].type != type) {
        // Setting a parameter the controller lacks does nothing, as it would in a scene.
        (void)what;
        return -1;
    }
    return index;
}

void Animator::SetTrigger(std::string_view name) {
    const int i = ParamIndex(name, AnimParamType::Trigger, "trigger");
    if (i >= 0) {
        values_[static_cast<size_t>(i)] = 1;
        triggerMaybeSet_ = true;
    }
}

// The maybe-set flag may stay true after this; the next failed search in TryTransition corrects
// it.
void Animator::ResetTrigger(std::string_view name) {
    const int i = ParamIndex(name, AnimParamType::Trigger, "trigger");
    if (i >= 0) values_[static_cast<size_t>(i)] = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    const int i = ParamIndex(name, AnimParamType::Bool, "flag");
    if (i >= 0) values_[static_cast<size_t>(i)] = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = ParamIndex(name, AnimParamType::Bool, "flag");
    return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    const int i = ParamIndex(name, AnimParamType::Int, "int");
    if (i >= 0) values_[static_cast<size_t>(i)] = value;
}

int Animator::GetInteger(std::string_view name, int fallback) const {
    const int i = ParamIndex(name, AnimParamType::Int, "int");
    return i >= 0 ? values_[static_cast<size_t>(i)] : fallback;
}

// Spares the search in controllers where each transition needs a trigger and none waits. The flag
// is recomputed only after a failed search: a trigger still waiting for the clip's end keeps it
// true, so later steps look again.
bool Animator::TryTransition() {
    if (controller_->triggersOnly && !triggerMaybeSet_) return false;
    const bool taken = TakeTransition();
    if (!taken && controller_->triggersOnly) {
        // Nothing left to take: remember whether a trigger still waits.
        triggerMaybeSet_ = false;
        for (size_t i = 0; i < values_.size() && !triggerMaybeSet_; ++i) {
            triggerMaybeSet_ =
                controller_->params[i].type == AnimParamType::Trigger && values_[i] != 0;
        }
    }
    return taken;
}

bool Animator::TakeTransition() {
    const AnimClip* clip = CurrentClip();
    // A state without a clip counts as ended, so its exit-time transitions depend on their
    // conditions alone. The small margin absorbs rounding in the summed clock.
    const bool atEnd = !clip || time_ + 1e-6 >= clip->length;
    // The current state's own transitions first, then those from any state.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimTransition& t : controller_->transitions) {
            // Step runs only with a state of 0 or more, so the first pass cannot match the -1 of
            // an any-state transition. Within a pass the first match in the controller's order
            // wins.
            if (pass == 0 ? t.from != state_ : t.from != -1) continue;
            if (t.exitTime && !atEnd) continue;
            bool ok = true;
            for (const AnimCondition& c : t.conditions) {
                const int v = values_[static_cast<size_t>(c.param)];
                switch (controller_->params[static_cast<size_t>(c.param)].type) {
                    case AnimParamType::Trigger:
                        ok = v != 0;
                        break;
                    case AnimParamType::Bool:
                        ok = (v != 0) == c.value;
                        break;
                    case AnimParamType::Int:
                        ok = v == c.equals;
                        break;
                }
                if (!ok) break;
            }
            if (!ok) continue;
            // Triggers are cleared only once all conditions hold, so a transition that fails
            // halfway leaves them for another one or a later step.
            for (const AnimCondition& c : t.conditions) {
                if (controller_->params[static_cast<size_t>(c.param)].type ==
                    AnimParamType::Trigger)
                    values_[static_cast<size_t>(c.param)] = 0;  // consumed
            }
            Enter(t.to);
            return true;
        }
    }
    return false;
}

// The transition is tested against the clock before it moves, so an exit-time transition is taken
// on the step after the one that reaches the end. The clip is fetched afterwards because the
// transition may have changed it.
void Animator::Step(float dt) {
    if (!controller_ || state_ < 0) return;
    TryTransition();
    const AnimClip* clip = CurrentClip();
    const float rate =
        std::max(0.0f, speed) * controller_->states[static_cast<size_t>(state_)].speed;
    // With dt 0.02, animator speed 2 and state speed 0.5 the clock moves 0.02 s. A product of zero
    // or less leaves the clock still and fires no events, but the pose is still written.
    const double advance = static_cast<double>(std::max(0.0f, dt)) * rate;
    if (clip && advance > 0.0) {
        const double from = time_;
        const double to = time_ + advance;
        const int state = state_;
        // Events go out before the clock moves, so a handler that asks for StateTime sees the time
        // at the start of this step.
        FireEvents(from, to);
        // An event handler may have changed the state; then the new one starts afresh.
        if (state_ != state || CurrentClip() != clip) return;
        time_ = to;
        if (clip->loop) {
            // The excess carries into the next round: 1.3 s in a 1 s clip becomes 0.3.
            time_ = std::fmod(time_, static_cast<double>(clip->length));
        } else {
            // Past the end only by a hair, so an event at the very end still fires once.
            time_ = std::min(time_, static_cast<double>(clip->length) + 1e-3);
        }
    }
    Pose();
}

void Animator::FireEvents(double from, double to) {
    const AnimClip* clip = CurrentClip();
    if (!clip || clip->events.empty()) return;
    const double len = clip->length;
    // Every crossing of every event time in [from, to), loop by loop.
    const double firstLoop = clip->loop ? std::floor(from / len) : 0.0;
    const double lastLoop = clip->loop ? std::floor(to / len) : 0.0;
    const int state = state_;
    for (double loop = firstLoop; loop <= lastLoop; loop += 1.0) {
        for (size_t i = 0; i < clip->events.size(); ++i) {
            const double t = loop * len + clip->events[i].time;
            const bool crossed = from <= t && t < to;
            if (!crossed) continue;
            Fire(clip->events[i].name);
            // Once a handler changes the state, the remaining events belong to a clip that no
            // longer plays.
            if (state_ != state || !controller_) return;
        }
    }
}

void Animator::Fire(const std::string& name) {
    if (!HasOwner()) return;
    const auto& components = gameObject().components();
    // Goes by index and reads the size each turn, so a receiver that adds a component does not
    // break the walk.
    for (size_t i = 0; i < components.size(); ++i) {
        auto* r = dynamic_cast<AnimationEventReceiver*>(components[i].get());
        if (r && components[i]->isActiveAndEnabled()) r->OnAnimationEvent(name);
    }
    if (onEvent) onEvent(name);
}

void Animator::Pose() {
    const AnimClip* clip = CurrentClip();
    if (!clip) return;
    const size_t clipIndex =
        static_cast<size_t>(controller_->states[static_cast<size_t>(state_)].clip);
    if (clipIndex >= bindings_.size()) return;
    // Drops the hair Step allows past the end, so a finished clip holds its last pose.
    const float t = static_cast<float>(std::min(time_, static_cast<double>(clip->length)));
    std::vector<Binding>& row = bindings_[clipIndex];
    for (size_t i = 0; i < clip->curves.size() && i < row.size(); ++i) {
        Binding& b = row[i];
        if (!b.target || b.alive.expired()) continue;
        const AnimCurve& curve = clip->curves[i];
        const Vec3 v = curve.Sample(t);
        Transform& tr = *b.target;
        switch (curve.property) {
            case AnimProperty::Position:
                tr.localPosition = v;
                break;
            case AnimProperty::Rotation:
                // Bit for bit: -0 and 0 turn to different zeros.
                if (!b.turned || std::memcmp(&b.angles, &v, sizeof v) != 0) {
                    b.turned = true;
                    b.angles = v;
                    b.rotation = Quat::Euler(v);
                }
                tr.localRotation = b.rotation;
                break;
            case AnimProperty::Scale:
                tr.localScale = v;
                break;
            case AnimProperty::Active:
                tr.gameObject().SetActive(v.x > 0.5f);
                break;
            case AnimProperty::Alpha:
                SetAlpha(tr.gameObject(), v.x);
                break;
        }
    }
}

// Presets are only stored here and reach the values at the next SetController. Without an "ints"
// field the old presets stay, while a malformed one leaves none.
void Animator::Read(const nlohmann::json& fields) {
    Behaviour::Read(fields);
    ReadField(fields, "controller", controllerPath);
    ReadField(fields, "speed", speed);
    if (auto it = fields.find("ints"); it != fields.end()) {
        presetInts_.clear();
        if (!it->is_object()) {
            Log::Warning("Animator: \"ints\" is not a table of names and whole numbers");
            return;
        }
        for (const auto& [name, value] : it->items()) {
            if (!value.is_number_integer()) {
                Log::Warning("Animator: int " + name + " is not a whole number and is skipped");
                continue;
            }
            presetInts_.emplace_back(name, value.get<int>());
        }
    }
}

// Writes the presets as configured, not the current parameter values. The state name is for
// information: Read does not take it back.
void Animator::Write(nlohmann::json& fields) const {
    Behaviour::Write(fields);
    fields["controller"] = controllerPath;
    fields["speed"] = speed;
    if (!presetInts_.empty()) {
        nlohmann::json ints = nlohmann::json::object();
        for (const auto& [name, value] : presetInts_) ints[name] = value;
        fields["ints"] = std::move(ints);
    }
    fields["state"] = CurrentStateName();
}

}  // namespace engine
