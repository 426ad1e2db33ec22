// The commands that press scene objects as a finger would: a press and release on an object's
// collider, refused when the collider is off or an interface control covers it.
#include "app/driver/DriverCommand.h"
#include "app/driver/UiDump.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderInput.h"
#include "engine/platform/Display.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace catline::driver {
namespace {

BoundCommand BindPressScene(const ScriptLine& line) {
    const std::string path = Unquote(Arg(line, 0));
    return {[path](ScriptSession& session, Json& out) {
                out["path"] = path;
                engine::GameObject* object = FindObject(session.host().scene(), path);
                if (!object || object->destroyed()) return "no object " + path;
                auto* collider = object->GetComponent<engine::BoxCollider>();
                if (!collider) return path + " has no collider";
                out["ok"] = false;
                if (!collider->isActiveAndEnabled()) {
                    out["reason"] = "collider off";
                    return std::string();
                }
                // Where a finger would press; a control of the interface there takes it first.
                engine::Vec2 screen;
                if (engine::ColliderInput::ScreenPointOf(*collider, screen)) {
                    const int width = engine::Display::width();
                    const int height = engine::Display::height();
                    if (screen.x < 0 || screen.y < 0 || screen.x >= static_cast<float>(width) ||
                        screen.y >= static_cast<float>(height)) {
                        out["reason"] = "off screen";
                        return std::string();
                    }
                    out["x"] = screen.x;
                    out["y"] = static_cast<float>(height) - screen.y;  // from the top, as taps
                    engine::UiSystem::RebuildAll();
                    engine::RaycastResult hit;
                    if (engine::EventSystem::RaycastAll(screen, hit)) {
                        out["reason"] = "interface";
                        return std::string();
                    }
                }
                out["ok"] = engine::ColliderInput::PressAndRelease(*collider, screen);
                session.StepFrames(1);
                out["frame"] = session.frames();
                return std::string();
            },
            {}};
}

}  // namespace

std::vector<CommandSpec> ColliderCommands() {
    return {
        {"press-scene", "press-scene PATH", 1, 1, false, BindPressScene},
    };
}

}  // namespace catline::driver
