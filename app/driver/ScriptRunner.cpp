/*
 * Runs a script in two passes. Load parses the text, finds each verb in the command table, checks
 * the word count and binds the line into a Step; Run then walks the steps in order against one
 * ScriptSession and prints a JSON line for each. Load has to succeed before Run, which knows only
 * the bound steps. A failed command or a kill swaps the preference store for one in memory, so
 * nothing after it reaches the real save, while a run that simply ends quits the host first.
 */
#include "app/driver/ScriptRunner.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "engine/prefs/Prefs.h"

namespace catline::driver {
namespace {

void Print(std::ostream& out, const Json& line) {
    // Indent -1 keeps the object on one line, and invalid UTF-8 is replaced instead of throwing.
    // The flush lets a reader at the end of a pipe see each result as soon as its command is done.
    out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    out.flush();
}

Json Header(int line, std::string_view verb) {
    Json head = Json::object();
    head["line"] = line;
    head["cmd"] = verb;
    return head;
}

const CommandSpec* FindSpec(std::string_view verb) {
    // The first match wins, so a verb must be unique across the command groups. The pointer stays
    // valid because the table is static and never changes.
    for (const CommandSpec& spec : ScriptRunner::Commands()) {
        if (spec.verb == verb) return &spec;
    }
    return nullptr;
}

}  // namespace

const std::vector<CommandSpec>& ScriptRunner::Commands() {
    // Built on the first call and shared by later ones.
    static const std::vector<CommandSpec> commands = [] {
        std::vector<CommandSpec> all = SessionCommands();
        for (auto& spec : ModelCommands()) all.push_back(std::move(spec));
        for (auto& spec : UiCommands()) all.push_back(std::move(spec));
        for (auto& spec : ColliderCommands()) all.push_back(std::move(spec));
        for (auto& spec : MetaCommands()) all.push_back(std::move(spec));
        for (auto& spec : SceneCommands()) all.push_back(std::move(spec));
        for (auto& spec : EffectCommands()) all.push_back(std::move(spec));
        return all;
    }();
    return commands;
}

bool ScriptRunner::Load(std::string_view script, std::ostream& out) {
    // Cleared here and again when a line is refused, so a failed load leaves no steps behind.
    steps_.clear();
    const ParsedScript parsed = ParseScript(script);
    if (parsed.errorLine != 0) {
        Json error = Header(parsed.errorLine, "");
        error["error"] = parsed.error;
        Print(out, error);
        return false;
    }
    for (const ScriptLine& line : parsed.lines) {
        // Every parsed line has at least one word, because the parser leaves out blank and
        // comment-only lines.
        const std::string& verb = line.words[0].text;
        const CommandSpec* spec = FindSpec(verb);
        std::string reason;
        BoundCommand bound;
        // The verb does not count: `drag 5` has one argument, below the minimum of two, and gets
        // the usage text.
        const size_t args = line.words.size() - 1;
        if (!spec) {
            reason = "unknown command";
        } else if (args < spec->minArgs || args > spec->maxArgs) {
            reason = "usage: " + std::string(spec->usage);
        } else {
            bound = spec->bind(line);
            // A binder reports a bad line through this text; empty means that the command is ready
            // to run.
            reason = bound.error;
        }
        if (!reason.empty()) {
            Json error = Header(line.number, verb);
            error["error"] = reason;
            Print(out, error);
            steps_.clear();
            return false;
        }
        steps_.push_back(Step{line.number, verb, spec->afterQuit, std::move(bound.run)});
    }
    return true;
}

int ScriptRunner::Run(GameHost& host, double clockStart, uint64_t seed, std::ostream& out,
                      const std::atomic<bool>* stop) {
    // Creating the session already sets the device clock to clockStart, before any command runs.
    ScriptSession session(host, clockStart);
    session.SetStop(stop);
    Json start = Header(0, "start");
    start["seed"] = seed;
    start["clock"] = clockStart;
    Print(out, start);
    for (const Step& step : steps_) {
        if (session.stopped()) break;
        Json line = Header(step.line, step.verb);
        std::string error;
        // After a quit only commands marked afterQuit still run, such as the dumps and checks.
        if (session.hasQuit() && !step.afterQuit) {
            error = "the game has quit";
        } else {
            error = step.run(session, line);
        }
        // Asked only when the command itself passed, so a command's own error is the one reported.
        if (error.empty() && host.StartFailed()) error = "the game could not start (see the log)";
        if (!error.empty()) {
            // Added to what the command has already written, so a failed check still shows its
            // path and expected value.
            line["error"] = error;
            Print(out, line);
            // Drop the store unsaved: what the game flushed itself stays, nothing more.
            engine::Prefs::Install(engine::PrefStore::InMemory());
            return kFailed;
        }
        Print(out, line);
        // A kill is not a failure: the loop ends, the "end" line is still printed and the result
        // is 0.
        if (session.killed()) {
            engine::Prefs::Install(engine::PrefStore::InMemory());
            break;
        }
    }
    // A game that has already quit must not be asked to again, and a killed one must not quit
    // because that would save.
    const bool quitHere = !session.killed() && !session.hasQuit();
    if (quitHere) host.Quit();
    Json end = Header(0, "end");
    end["frame"] = session.frames();
    if (session.stopped()) end["stopped"] = "signal";
    // False too when the game could not write its save (a full disk, a read-only folder).
    end["saved"] = !session.killed() && engine::Prefs::Store().LastSaveOk();
    Print(out, end);
    return 0;
}

bool ReadScript(const std::string& path, std::string& text, std::string& error) {
    if (path == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return true;
    }
    // A folder opens as a stream that reads as empty: refuse it rather than run nothing.
    std::error_code ec;
    // The error_code form does not throw; a path that cannot be examined falls through to the open
    // below, which reports it.
    if (std::filesystem::is_directory(path, ec)) {
        error = "cannot read script " + path + ": it is a folder";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read script " + path;
        return false;
    }
    std::ostringstream buffer;
    // An empty file sets the fail bit on `buffer`, not on the result: the text is empty and the
    // read still counts as a success.
    buffer << file.rdbuf();
    text = buffer.str();
    return true;
}

}  // namespace catline::driver
