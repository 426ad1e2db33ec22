// The commands that drive time, focus and the end of the run, and the dumps and checks.
#include <cmath>
#include <memory>

#include "app/driver/DriverCommand.h"
#include "app/driver/JsonPath.h"
#include "app/driver/ModelDump.h"
#include "app/driver/SceneDump.h"
#include "app/driver/StateDump.h"
#include "app/driver/UiDump.h"
#include "framework/state/GameStateMgr.h"
#include "framework/window/WindowMgr.h"

namespace catline::driver {
namespace {

// About two days of game time: a typo must not keep a test run busy for hours.
constexpr int64_t kMaxFrames = 10'000'000;
// Ten seconds of game time at 60 frames per second.
constexpr int64_t kDefaultWaitFrames = 600;

// "120" is frames, "2.5s" is seconds of game time (whole frames, rounded).
std::optional<int64_t> ReadFrames(const std::string& word) {
    // "2.5s" loses its suffix and becomes 2.5 * 60 = 150 frames.
    if (!word.empty() && word.back() == 's') {
        const std::optional<double> seconds = ReadNumber(word.substr(0, word.size() - 1));
        // The limit is tested on the double, before the conversion to a whole number, so a huge
        // value cannot overflow it.
        if (!seconds || *seconds < 0 || *seconds * 60.0 > static_cast<double>(kMaxFrames)) {
            return std::nullopt;
        }
        return static_cast<int64_t>(std::llround(*seconds * 60.0));
    }
    const std::optional<int64_t> frames = ReadInt(word);
    // Zero is allowed: `advance 0` steps nothing, and a wait with limit 0 tests its condition
    // without stepping.
    if (!frames || *frames < 0 || *frames > kMaxFrames) return std::nullopt;
    return frames;
}

BoundCommand BindAdvance(const ScriptLine& line) {
    const std::optional<int64_t> frames = ReadFrames(Arg(line, 0));
    if (!frames) {
        return Fail("not a frame count or seconds (\"120\", \"2.5s\", at most " +
                    std::to_string(kMaxFrames) + " frames): " + Arg(line, 0));
    }
    return {[count = *frames](ScriptSession& session, Json& out) {
                session.StepFrames(count);
                // "frames" is the count that was asked for, while "frame" is the session's running
                // total.
                out["frames"] = count;
                out["frame"] = session.frames();
                return std::string();
            },
            {}};
}

// Steps until `done` holds, at most `limit` frames.
std::string WaitFor(ScriptSession& session, Json& out, int64_t limit,
                    const std::function<bool()>& done, const std::string& what) {
    // The limit counts from here, not from the start of the run. The condition is tested before
    // the first step, so one that already holds costs no frames.
    const int64_t start = session.frames();
    while (!done() && !session.hasQuit() && session.frames() - start < limit) {
        session.StepFrames(1);
    }
    // Written before the verdict, so a failed wait also shows how many frames it used.
    out["frames"] = session.frames() - start;
    out["frame"] = session.frames();
    // Tested again instead of looking at why the loop ended: a condition that comes true on the
    // very last allowed frame still passes.
    if (!done()) return what + " not reached within " + std::to_string(limit) + " frames";
    return {};
}

BoundCommand BindWait(const ScriptLine& line) {
    const std::string& what = Arg(line, 0);
    size_t limitArg = 1;
    std::string window;
    if (what == "window") {
        // The count includes the verb, so three words are `wait window NAME`.
        if (line.words.size() < 3) return Fail("wait window needs a window name");
        window = Unquote(Arg(line, 1));
        limitArg = 2;
    } else if (what != "main") {
        return Fail("wait for \"main\" or \"window NAME\", not: " + what);
    }
    int64_t limit = kDefaultWaitFrames;
    // The command table allows three arguments for both forms; this refuses `wait main 5 6`, which
    // has 4 words where 3 is the most.
    if (line.words.size() > limitArg + 2) return Fail("too many words");
    // limitArg counts from the word after the verb, so a line that ends with a limit has limitArg
    // + 2 words. `wait window Shop 300` has 4 words and limitArg 2, so the limit is argument 2,
    // the 300. `wait main` has only 2 words and keeps the default.
    if (line.words.size() == limitArg + 2) {
        const std::optional<int64_t> frames = ReadFrames(Arg(line, limitArg));
        if (!frames) return Fail("not a frame limit: " + Arg(line, limitArg));
        limit = *frames;
    }
    if (window.empty()) {
        return {[limit](ScriptSession& session, Json& out) {
                    return WaitFor(
                        session, out, limit,
                        [] { return GameStateMgr::Instance().curState == GameState::Main; },
                        "the Main state");
                },
                {}};
    }
    // The name is captured by value because the closure outlives the parsed line. The inner
    // condition can take it by reference, since it is used only while WaitFor runs.
    return {[limit, window](ScriptSession& session, Json& out) {
                out["window"] = window;
                return WaitFor(
                    session, out, limit, [&] { return WindowMgr::Instance().IsOpen(window); },
                    "window " + window);
            },
            {}};
}

// The sign is not checked here, and no frame is stepped: only the device clock moves, so the game
// meets the new time on its next frame.
BoundCommand BindClock(const ScriptLine& line) {
    const std::optional<double> seconds = ReadNumber(Arg(line, 0));
    if (!seconds) return Fail("not a number of seconds: " + Arg(line, 0));
    return {[s = *seconds](ScriptSession& session, Json& out) {
                session.MoveClock(s);
                out["moved"] = s;
                out["clock"] = session.clock();
                return std::string();
            },
            {}};
}

// Serves both focus commands; the table picks the direction. It steps no frames, so what follows
// in later frames needs an `advance`.
BoundCommand BindFocus(bool focus) {
    return {[focus](ScriptSession& session, Json&) {
                if (focus) {
                    session.host().RegainFocus();
                } else {
                    session.host().LoseFocus();
                }
                return std::string();
            },
            {}};
}

BoundCommand BindDump(const ScriptLine& line) {
    const std::string kind = Arg(line, 0);
    // The same kinds are listed in IsDumpPath and in the chain below, where a kind without a
    // branch of its own falls through to the prefs dump. A new kind has to be added in all three
    // places.
    if (kind != "model" && kind != "windows" && kind != "prefs" && kind != "ui" &&
        kind != "scene" && kind != "audio") {
        return Fail(
            "dump \"model\", \"windows\", \"prefs\", \"ui\", \"scene\" or \"audio\", not: " + kind);
    }
    // The table lets every kind take a second word, so the next line refuses it for all but "ui".
    const std::string path = line.words.size() > 2 ? Unquote(Arg(line, 1)) : std::string();
    if (!path.empty() && kind != "ui") return Fail("only \"dump ui\" takes a path");
    return {[kind, path](ScriptSession& session, Json& out) {
                std::string error;
                Json dump = kind == "model"     ? DumpModel(session)
                            : kind == "windows" ? DumpWindows()
                            : kind == "ui"      ? DumpUi(session, path, error)
                            : kind == "scene"   ? DumpScene(session.host())
                            : kind == "audio"   ? DumpAudio()
                                                : DumpPrefs();
                // Only the ui dump is handed `error`. Returning before anything is kept leaves the
                // previous ui dump in place for later checks.
                if (!error.empty()) return error;
                // Copied here first and moved on the next line; in the other order the output
                // would get an emptied value.
                out[kind] = dump;
                session.KeepDump(kind, std::move(dump));
                return std::string();
            },
            {}};
}

// The value named by "KIND.path" in the last dump of that kind.
std::string LookUp(ScriptSession& session, const std::string& path, const Json*& value) {
    // "windows.0" splits into the kind "windows" and the rest "0". Without a dot, substr takes the
    // whole word as the kind, and the path handed to FindPath is empty.
    const size_t dot = path.find('.');
    const std::string kind = path.substr(0, dot);
    // Checks read the kept dump, not the live game, so a script has to dump again after a change
    // to see it.
    const Json* dump = session.LastDump(kind);
    if (!dump) return "no " + kind + " dump yet (\"dump " + kind + "\" first)";
    std::string missing;
    value = FindPath(*dump, dot == std::string::npos ? "" : path.substr(dot + 1), missing);
    if (!value) return "the last " + kind + " dump has no " + kind + "." + missing;
    return {};
}

// Looks only at the kind, which is all that can be checked while the script loads. Whether the
// rest of the path exists shows when the command runs.
bool IsDumpPath(const std::string& path) {
    const std::string kind = path.substr(0, path.find('.'));
    return kind == "model" || kind == "windows" || kind == "prefs" || kind == "ui" ||
           kind == "scene" || kind == "audio";
}

// Compares the value at `path` of the last dump; `differs` answers why it does not match, or "".
RunCommand CheckAt(const std::string& path, Json report,
                   std::function<std::string(const Json& actual)> differs) {
    // The shared body of expect and expect-near: `report` holds the fields to print, and `differs`
    // makes the comparison.
    return [path, report = std::move(report), differs = std::move(differs)](ScriptSession& session,
                                                                            Json& out) {
        out["path"] = path;
        for (const auto& [key, value] : report.items()) out[key] = value;
        const Json* actual = nullptr;
        // On a failed lookup the printed line has the path and the expected value but no "actual".
        if (std::string error = LookUp(session, path, actual); !error.empty()) return error;
        out["actual"] = *actual;
        const std::string why = differs(*actual);
        // An empty reason passes straight through as success. Otherwise the text reads like
        // "scene.camera.fov is 30.0, expected 40".
        return why.empty() ? why : path + " is " + actual->dump() + ", " + why;
    };
}

BoundCommand BindExpect(const ScriptLine& line) {
    const std::string path = Arg(line, 0);
    if (!IsDumpPath(path)) return Fail("a path starts with model, windows, prefs or ui: " + path);
    // Taken from the raw line at the first word of the value, so quotes and inner spaces reach the
    // JSON parser as they were written. The minimum of two arguments guarantees that words[2]
    // exists.
    const std::string raw = line.text.substr(line.words[2].offset);
    // JSON when it reads as JSON, else the words as one text: `expect windows.0 MainWindow`.
    Json expected = Json::parse(raw, nullptr, false);
    // The parser was told not to throw and returns a discarded value for text that is not JSON. So
    // 20 is a number, "20" in quotes is a string, and the bare words Main Window stay one text.
    if (expected.is_discarded()) expected = raw;
    Json report = {{"expected", expected}};
    return {CheckAt(path, std::move(report),
                    [expected](const Json& actual) {
                        return SameValue(actual, expected) ? std::string()
                                                           : "expected " + expected.dump();
                    }),
            {}};
}

BoundCommand BindExpectNear(const ScriptLine& line) {
    const std::string path = Arg(line, 0);
    if (!IsDumpPath(path)) return Fail("a path starts with model, windows, prefs or ui: " + path);
    const std::optional<double> expected = ReadNumber(Arg(line, 1));
    const std::optional<double> tolerance = ReadNumber(Arg(line, 2));
    if (!expected) return Fail("not a number: " + Arg(line, 1));
    // A tolerance of 0 is allowed and asks for an exact match.
    if (!tolerance || *tolerance < 0) return Fail("not a tolerance: " + Arg(line, 2));
    Json report = {{"expected", *expected}, {"tolerance", *tolerance}};
    return {CheckAt(path, std::move(report),
                    [e = *expected, t = *tolerance](const Json& actual) {
                        // Has to come first, because reading a string as a double would throw.
                        if (!actual.is_number()) return std::string("not a number");
                        // The edge counts as a match: with 10 expected and a tolerance of 0.5,
                        // 10.5 passes and 10.6 does not.
                        if (std::fabs(actual.get<double>() - e) <= t) return std::string();
                        return "expected " + Json(e).dump() + " within " + Json(t).dump();
                    }),
            {}};
}

}  // namespace

// The flag after the two word counts says whether the command may run after a quit. It is true for
// kill, the dumps and the checks, which step no frames, so a script can still look at what the
// game left behind. expect allows up to 1000 words because an unquoted value is split at its
// spaces.
std::vector<CommandSpec> SessionCommands() {
    return {
        {"advance", "advance FRAMES | advance SECONDSs", 1, 1, false, BindAdvance},
        {"wait", "wait main [LIMIT] | wait window NAME [LIMIT]", 1, 3, false, BindWait},
        {"clock", "clock SECONDS", 1, 1, false, BindClock},
        {"lose-focus", "lose-focus", 0, 0, false,
         [](const ScriptLine&) { return BindFocus(false); }},
        {"regain-focus", "regain-focus", 0, 0, false,
         [](const ScriptLine&) { return BindFocus(true); }},
        {"quit", "quit", 0, 0, false,
         [](const ScriptLine&) {
             // The run goes on after this command, so dumps and checks may follow. At the end the
             // runner asks hasQuit before quitting by itself.
             return BoundCommand{[](ScriptSession& session, Json&) {
                                     session.host().Quit();
                                     return std::string();
                                 },
                                 {}};
         }},
        {"kill", "kill", 0, 0, true,
         [](const ScriptLine&) {
             // Only sets a flag. The runner acts on it after printing this command's line: it
             // replaces the store and ends the loop, so later script lines do not run.
             return BoundCommand{[](ScriptSession& session, Json&) {
                                     session.Kill();
                                     return std::string();
                                 },
                                 {}};
         }},
        {"dump",
         "dump model | dump windows | dump prefs | dump ui [PATH] | dump scene | dump audio", 1, 2,
         true, BindDump},
        {"expect", "expect PATH VALUE", 2, 1000, true, BindExpect},
        {"expect-near", "expect-near PATH NUMBER TOLERANCE", 3, 3, true, BindExpectNear},
    };
}

}  // namespace catline::driver
