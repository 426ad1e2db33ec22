// The commands that work the interface as a player would: press a control by its object
// path, tap a point of the screen, and take a screenshot.
#include <cmath>
#include <optional>

#include "app/driver/DriverCommand.h"
#include "app/driver/UiDump.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TapAim.h"
#include "framework/window/WindowMgr.h"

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

// A tap where the button or slider is drawn, refused (an error) when the player could not make
// it there: the control is not drawn, or another control would take the tap. `ok` says whether
// the control took it (false for a greyed-out one). A slider is tapped on its handle, or at
// FRACTION of its track.
BoundCommand BindTapOn(const ScriptLine& line) {
    const std::string path = Unquote(Arg(line, 0));
    std::optional<float> fraction;
    if (line.words.size() > 2) {
        const std::optional<double> f = ReadNumber(Arg(line, 1));
        if (!f || *f < 0.0 || *f > 1.0) return Fail("FRACTION is a number from 0 to 1");
        fraction = static_cast<float>(*f);
    }
    return {[path, fraction](ScriptSession& session, Json& out) {
                out["path"] = path;
                engine::GameObject* object = FindObject(session.host().scene(), path);
                if (!object || object->destroyed()) return "no object " + path;
                const bool button = object->GetComponent<engine::Button>() != nullptr;
                engine::Slider* slider = object->GetComponent<engine::Slider>();
                if (!button && !slider) return path + " is not a button or a slider";
                if (fraction && button) return path + " is a button: FRACTION is for a slider";
                const engine::TapAim aim = engine::AimTap(*object, fraction);
                const int height = engine::Display::height();
                if (aim.reason.empty() || aim.reason.starts_with("covered")) {
                    // From the top left as `tap` takes them, to a tenth of a pixel.
                    out["x"] = std::round(static_cast<double>(aim.screen.x) * 10.0) / 10.0;
                    out["y"] =
                        std::round((height - static_cast<double>(aim.screen.y)) * 10.0) / 10.0;
                }
                if (!aim.reason.empty()) return aim.reason;
                // A greyed-out control takes the tap and does nothing: a result, not an error.
                out["ok"] = aim.interactable;
                if (!aim.interactable) out["reason"] = "not interactable";
                engine::Input::Tap(aim.screen);
                session.StepFrames(1);
                // The value the slider shows now (the tap may have closed its window).
                engine::GameObject* after = FindObject(session.host().scene(), path);
                engine::Slider* shown =
                    after && !after->destroyed() ? after->GetComponent<engine::Slider>() : nullptr;
                if (!button && shown) out["value"] = std::round(shown->value() * 1000.0) / 1000.0;
                out["frame"] = session.frames();
                return std::string();
            },
            {}};
}

// The mouse wheel turned STEPS (positive: away from the user) with the pointer at X, Y.
BoundCommand BindWheel(const ScriptLine& line) {
    const std::optional<double> steps = ReadNumber(Arg(line, 0));
    const std::optional<double> x = ReadNumber(Arg(line, 1));
    const std::optional<double> y = ReadNumber(Arg(line, 2));
    if (!steps || !x || !y) return Fail("a wheel turn needs STEPS X Y");
    return {[steps = *steps, x = *x, y = *y](ScriptSession& session, Json& out) {
                const int width = engine::Display::width();
                const int height = engine::Display::height();
                if (x < 0 || y < 0 || x >= width || y >= height) {
                    return "the point is off the " + std::to_string(width) + " x " +
                           std::to_string(height) + " screen";
                }
                engine::Input::Wheel(static_cast<float>(steps),
                                     {static_cast<float>(x), static_cast<float>(height - y)});
                session.StepFrames(1);
                out["frame"] = session.frames();
                return std::string();
            },
            {}};
}

// Opens a window by its class name; the words after it reach the window as text arguments.
BoundCommand BindOpen(const ScriptLine& line) {
    const std::string name = Unquote(Arg(line, 0));
    std::vector<std::string> words;
    for (size_t i = 1; i + 1 < line.words.size(); ++i) words.push_back(Unquote(Arg(line, i)));
    return {[name, words](ScriptSession& session, Json& out) {
                out["window"] = name;
                WindowMgr& windows = WindowMgr::Instance();
                if (!windows.GetWindow(name)) return "no window " + name;
                std::vector<MsgValue> values;
                for (const std::string& w : words) {
                    // Numbers go as numbers (a count, an id), anything else as text.
                    const std::optional<double> n = ReadNumber(w);
                    if (n && *n == static_cast<int32_t>(*n)) {
                        values.emplace_back(static_cast<int32_t>(*n));
                    } else if (n) {
                        values.emplace_back(*n);
                    } else {
                        values.emplace_back(w);
                    }
                }
                windows.OpenWindow(name, MsgArgs(values.data(), values.size()));
                session.StepFrames(1);
                out["open"] = windows.IsOpen(name);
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
        {"tap-on", "tap-on PATH [FRACTION]", 1, 2, false, BindTapOn},
        {"wheel", "wheel STEPS X Y", 3, 3, false, BindWheel},
        {"open", "open NAME [ARG...]", 1, 20, false, BindOpen},
        {"back", "back", 0, 0, false,
         [](const ScriptLine&) {
             return BoundCommand{[](ScriptSession& session, Json& out) {
                                     engine::Input::PressBack();
                                     session.StepFrames(1);
                                     out["windows"] = WindowMgr::Instance().OpenWindowNames();
                                     return std::string();
                                 },
                                 {}};
         }},
        {"screenshot", "screenshot FILE", 1, 1, true, BindScreenshot},
    };
}

}  // namespace catline::driver
