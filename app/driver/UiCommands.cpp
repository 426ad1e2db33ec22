// The commands that work the interface as a player would: press a control by its object
// path, tap a point of the screen, and take a screenshot.
#include "app/driver/DriverCommand.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/ui/Button.h"

namespace catline::driver {
namespace {

BoundCommand BindPress(const ScriptLine& line) {
    const std::string path = Unquote(Arg(line, 0));
    return {[path](ScriptSession& session, Json& out) {
                out["path"] = path;
                engine::GameObject* object = FindObject(session.host().scene(), path);
                if (!object || object->destroyed()) return "no object " + path;
                engine::Button* button = object->GetComponent<engine::Button>();
                if (!button) return path + " is not a button";
                // A hidden or disabled control takes no tap: that is a result, not an error.
                out["ok"] = object->activeInHierarchy() && button->Press();
                return std::string();
            },
            {}};
}

BoundCommand BindTap(const ScriptLine& line) {
    const std::optional<double> x = ReadNumber(Arg(line, 0));
    const std::optional<double> y = ReadNumber(Arg(line, 1));
    if (!x || !y) return Fail("a tap needs pixel coordinates X Y");
    return {[x = *x, y = *y](ScriptSession& session, Json& out) {
                const int width = engine::Display::width();
                const int height = engine::Display::height();
                if (x < 0 || y < 0 || x >= width || y >= height) {
                    return "the point is off the " + std::to_string(width) + " x " +
                           std::to_string(height) + " screen";
                }
                // Scripts count from the top left like a screenshot; the input from the bottom.
                engine::Input::Tap({static_cast<float>(x), static_cast<float>(height - y)});
                session.StepFrames(1);
                out["x"] = x;
                out["y"] = y;
                out["frame"] = session.frames();
                return std::string();
            },
            {}};
}

BoundCommand BindScreenshot(const ScriptLine& line) {
    const std::string path = Unquote(Arg(line, 0));
    return {[path](ScriptSession& session, Json& out) {
                out["file"] = path;
                if (!session.host().SaveScreenshot(path)) return "could not write " + path;
                return std::string();
            },
            {}};
}

}  // namespace

std::vector<CommandSpec> UiCommands() {
    return {
        {"press", "press PATH", 1, 1, false, BindPress},
        {"tap", "tap X Y", 2, 2, false, BindTap},
        {"screenshot", "screenshot FILE", 1, 1, true, BindScreenshot},
    };
}

}  // namespace catline::driver
