// The commands that set scene content moving for a look or a check: play an object's particle
// effect (or show its trail), work an animator (a flag, a trigger or a state), and walk an
// object's navigation agent to another object.
#include <optional>

#include "app/driver/DriverCommand.h"
#include "app/driver/UiDump.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"

namespace catline::driver {
namespace {

// The object at `path`, or the reason there is none.
engine::GameObject* Need(ScriptSession& session, const std::string& path, std::string& error) {
    engine::GameObject* object = FindObject(session.host().scene(), path);
    if (!object || object->destroyed()) error = "no object " + path;
    return error.empty() ? object : nullptr;
}

// Shown as the game shows an effect: the object is switched on when its parent shows.
bool Show(engine::GameObject& object, Json& out) {
    const engine::Transform* parent = object.transform().parent();
    if (parent && !parent->gameObject().activeInHierarchy()) {
        out["ok"] = false;
        out["reason"] = "hidden";
        return false;
    }
    object.SetActive(true);
    return true;
}

BoundCommand BindPlayEffect(const ScriptLine& line) {
    const std::string path = Unquote(Arg(line, 0));
    return {[path](ScriptSession& session, Json& out) {
                out["path"] = path;
                std::string error;
                engine::GameObject* object = Need(session, path, error);
                if (!object) return error;
                auto* system = object->GetComponent<engine::ParticleSystem>();
                auto* trail = object->GetComponent<engine::TrailRenderer>();
                if (!system && !trail) return path + " has no particle system or trail";
                if (!Show(*object, out)) return std::string();
                if (system) system->Play();
                if (trail) trail->emitting = true;
                out["ok"] = true;
                return std::string();
            },
            {}};
}

BoundCommand BindAnimate(const ScriptLine& line) {
    const std::string path = Unquote(Arg(line, 0));
    const std::string name = Unquote(Arg(line, 1));
    std::optional<bool> value;
    if (ArgCount(line) == 3) {
        const std::string& v = Arg(line, 2);
        if (v != "true" && v != "false") return Fail("animate: the value is true or false");
        value = v == "true";
    }
    return {[path, name, value](ScriptSession& session, Json& out) {
                out["path"] = path;
                std::string error;
                engine::GameObject* object = Need(session, path, error);
                if (!object) return error;
                auto* animator = object->GetComponent<engine::Animator>();
                const engine::AnimController* c = animator ? animator->controller() : nullptr;
                if (!c) return path + " has no animator";
                const int param = c->FindParam(name);
                const auto type = param >= 0 ? c->params[static_cast<size_t>(param)].type
                                             : engine::AnimParamType::Int;
                if (value) {
                    if (param < 0 || type != engine::AnimParamType::Bool)
                        return path + " has no flag " + name;
                    animator->SetBool(name, *value);
                } else if (param >= 0 && type == engine::AnimParamType::Trigger) {
                    animator->SetTrigger(name);
                } else if (animator->HasState(name)) {
                    animator->Play(name);
                } else {
                    return path + " has no state or trigger " + name;
                }
                // One frame, so the controller has answered.
                session.StepFrames(1);
                out["state"] = animator->CurrentStateName();
                out["clip"] = animator->CurrentClipName();
                return std::string();
            },
            {}};
}

BoundCommand BindWalk(const ScriptLine& line) {
    const std::string path = Unquote(Arg(line, 0));
    const std::string target = Unquote(Arg(line, 1));
    return {[path, target](ScriptSession& session, Json& out) {
                out["path"] = path;
                std::string error;
                engine::GameObject* object = Need(session, path, error);
                engine::GameObject* goal = object ? Need(session, target, error) : nullptr;
                if (!goal) return error;
                auto* agent = object->GetComponent<engine::NavAgent>();
                if (!agent) return path + " has no navigation agent";
                agent->SetEnabled(true);
                out["ok"] = agent->SetDestination(goal->transform().position());
                out["remaining"] = agent->remainingDistance();
                return std::string();
            },
            {}};
}

}  // namespace

std::vector<CommandSpec> EffectCommands() {
    return {
        {"play-effect", "play-effect PATH", 1, 1, false, BindPlayEffect},
        {"animate", "animate PATH NAME [true|false]", 2, 3, false, BindAnimate},
        {"walk", "walk PATH TARGET", 2, 2, false, BindWalk},
    };
}

}  // namespace catline::driver
