// The commands that work the station scene as a player's fingers would: a one-finger drag and
// a two-finger pinch, delivered over frames; and the scene's dump.
#include <algorithm>
#include <cmath>

#include "app/driver/DriverCommand.h"
#include "app/driver/SceneDump.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "model/factory/FactoryInfo.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"
#include "scene/light/LightProxy.h"
#include "scene/panel/CarriagePanels.h"
#include "scene/panel/StationPanels.h"

namespace catline::driver {
namespace {

// Used when a script line leaves FRAMES out: a sixth of a second at 60 frames per second.
constexpr int64_t kDefaultFrames = 10;
// That is 100 seconds of game time at 60 frames per second. The error texts of drag and pinch
// spell the number out, so change them together with it.
constexpr int64_t kMaxSceneFrames = 6000;

// `index` is the place of the optional word after the verb. A missing word gives the default,
// while a word that is present but wrong gives nullopt, so the caller can refuse the line. The
// lower bound of 1 matters because both gestures divide by the result.
std::optional<int64_t> ReadFrames(const ScriptLine& line, size_t index) {
    if (ArgCount(line) <= index) return kDefaultFrames;
    const std::optional<int64_t> frames = ReadInt(Arg(line, index));
    if (!frames || *frames < 1 || *frames > kMaxSceneFrames) return std::nullopt;
    return frames;
}

// The words are checked while the script loads, and the returned closure keeps plain copies of the
// numbers, because the parsed line no longer exists when the command runs. A drag steps FRAMES + 2
// frames: one for the press, one per move and one for the release.
BoundCommand BindDrag(const ScriptLine& line) {
    const std::optional<double> dx = ReadNumber(Arg(line, 0));
    const std::optional<double> dy = ReadNumber(Arg(line, 1));
    const std::optional<int64_t> frames = ReadFrames(line, 2);
    if (!dx || !dy) return Fail("a drag needs pixel distances DX DY");
    if (!frames) return Fail("FRAMES is a whole number from 1 to 6000");
    return {[dx = static_cast<float>(*dx), dy = static_cast<float>(*dy), frames = *frames](
                ScriptSession& session, Json& out) {
                // From the middle of the screen; scripts count y downwards like a screenshot,
                // the input upwards.
                const engine::Vec2 start{static_cast<float>(engine::Display::width()) * 0.5f,
                                         static_cast<float>(engine::Display::height()) * 0.5f};
                // Press, moves and release each get a frame of their own, so the game meets them
                // one after another and not all in one step.
                engine::Input::Push({engine::PointerPhase::Down, 0, start});
                session.StepFrames(1);
                for (int64_t i = 1; i <= frames; ++i) {
                    // Each position is computed from the start point, so rounding does not add up.
                    // With DX 100 and 10 frames the finger is at 10, 20 and so on, and t is
                    // exactly 1 on the last move.
                    const float t = static_cast<float>(i) / static_cast<float>(frames);
                    engine::Input::Push(
                        {engine::PointerPhase::Move, 0, start + engine::Vec2{dx * t, -dy * t}});
                    session.StepFrames(1);
                }
                // The release is at the point the last move reached, so it adds no travel of its
                // own.
                engine::Input::Push({engine::PointerPhase::Up, 0, start + engine::Vec2{dx, -dy}});
                session.StepFrames(1);
                out["dx"] = dx;
                out["dy"] = dy;
                // Read after the release frame, so the script sees where the camera is once the
                // finger is up.
                out["camera"] = DumpScene(session.host())["camera"];
                out["frame"] = session.frames();
                return std::string();
            },
            {}};
}

BoundCommand BindPinch(const ScriptLine& line) {
    const std::optional<double> d = ReadNumber(Arg(line, 0));
    const std::optional<int64_t> frames = ReadFrames(line, 1);
    if (!d || std::fabs(*d) > 1e5) return Fail("a pinch needs a pixel distance D");
    if (!frames) return Fail("FRAMES is a whole number from 1 to 6000");
    return {[d = static_cast<float>(*d), frames = *frames](ScriptSession& session, Json& out) {
                // As the change of the distance between two fingers, spread over the frames.
                for (int64_t i = 0; i < frames; ++i) {
                    // Equal shares that add up to D: 200 over 10 frames is 20 per frame.
                    engine::Input::Pinch(d / static_cast<float>(frames));
                    session.StepFrames(1);
                }
                out["d"] = d;
                out["camera"] = DumpScene(session.host())["camera"];
                out["frame"] = session.frames();
                return std::string();
            },
            {}};
}

BoundCommand BindGameHour(const ScriptLine& line) {
    const std::optional<int64_t> hour = ReadInt(Arg(line, 0));
    if (!hour || *hour < 0 || *hour > 23) return Fail("HOUR is a whole number from 0 to 23");
    return {[hour = static_cast<int>(*hour)](ScriptSession& session, Json& out) {
                // Looked up when the command runs, not when it is bound, because the script is
                // checked before the game boots.
                LightProxy* day = LightProxy::Find(&session.host().scene());
                if (!day) return std::string("no day light in the scene");
                day->SetHour(hour);
                // One frame passes between setting the hour and dumping the light, so the dump
                // describes the scene after a step with the new hour.
                session.StepFrames(1);
                out["light"] = DumpScene(session.host())["light"];
                return std::string();
            },
            {}};
}

// Every place of the carriage's bought seat rows pays once, 0.1 s apart, as its riders do: the
// carriage's payment, with its earning text over the carriage.
BoundCommand BindEarn(const ScriptLine& line) {
    const std::optional<int64_t> slot = ReadInt(Arg(line, 0));
    // The check uses kSlots but the message has its number written out, so the two must change
    // together.
    if (!slot || *slot < 1 || *slot > StationPanels::kSlots) return Fail("SLOT is 1 to 10");
    return {[slot = static_cast<int>(*slot)](ScriptSession& session, Json& out) {
                const CarriagePanels* panels = StationPanels::Instance().Carriage(slot);
                // Without panels both pointers stay null, so the single check below covers a
                // missing panel, floor and carriage as well as a locked floor.
                FloorInfo* floor = panels ? panels->floorInfo() : nullptr;
                engine::GameObject* carriage = panels ? panels->carriage() : nullptr;
                if (!floor || !carriage || !floor->IsUnlock())
                    return std::string("no carriage in service");
                int paid = 0;
                const engine::Transform* chairs = carriage->transform().Find("chairs");
                // Only bought rows pay: with 5 rows under "chairs" and a SitCount of 3, rows 0 to
                // 2 are walked. A carriage without "chairs" has no rows, and the command then
                // succeeds with 0 paid.
                const int rows = chairs ? std::min(chairs->childCount(), floor->SitCount()) : 0;
                for (int r = 0; r < rows; ++r) {
                    for (const engine::Transform* sit : chairs->GetChild(r)->children()) {
                        // Other children of a row neither pay nor use up frames.
                        if (sit->gameObject().name() != "Sit") continue;
                        floor->AddCoin();
                        ++paid;
                        session.StepFrames(6);  // riders pay one after another, 0.1 s apart
                    }
                }
                // The last payment gets one more frame. When there are no rows, this is the only
                // frame stepped.
                session.StepFrames(1);
                out["paid"] = paid;
                return std::string();
            },
            {}};
}

}  // namespace

// The two numbers are the fewest and most words after the verb; the runner checks them before
// binding, so the binders can read their required words directly. The false flag makes the runner
// refuse these commands once the game has quit, since they act on a live scene.
std::vector<CommandSpec> SceneCommands() {
    return {
        {"drag", "drag DX DY [FRAMES]", 2, 3, false, BindDrag},
        {"pinch", "pinch D [FRAMES]", 1, 2, false, BindPinch},
        {"game-hour", "game-hour HOUR", 1, 1, false, BindGameHour},
        {"earn", "earn SLOT", 1, 1, false, BindEarn},
    };
}

}  // namespace catline::driver
