// The commands that set scene content moving for a look or a check: play an object's particle
// effect (or show its trail), and walk an object's navigation agent to another object.
#include "app/driver/DriverCommand.h"
#include "app/driver/UiDump.h"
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
        {"walk", "walk PATH TARGET", 2, 2, false, BindWalk},
    };
}

}  // namespace catline::driver
