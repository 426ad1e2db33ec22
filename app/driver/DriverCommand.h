// DriverCommand: what one script command is: its words, how it is checked before the run
// starts, and what it does when its turn comes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver/ScriptParser.h"
#include "app/driver/ScriptSession.h"

namespace catline::driver {

// Runs the command; fills `out` with its results. Returns the reason when it fails, else "".
using RunCommand = std::function<std::string(ScriptSession& session, Json& out)>;

struct BoundCommand {
    RunCommand run;
    std::string error;  // the words do not make a valid command
};

struct CommandSpec {
    std::string_view verb;
    std::string_view usage;  // "unlock ID [skip] [ad]"
    size_t minArgs = 0;
    size_t maxArgs = 0;
    // Dumps and checks still work once the game has quit; nothing that changes the game does.
    bool afterQuit = false;
    // Checks the arguments (words after the verb) and binds them into the run step.
    std::function<BoundCommand(const ScriptLine& line)> bind;
};

std::vector<CommandSpec> SessionCommands();
std::vector<CommandSpec> ModelCommands();
std::vector<CommandSpec> UiCommands();
std::vector<CommandSpec> ColliderCommands();
std::vector<CommandSpec> MetaCommands();
std::vector<CommandSpec> SceneCommands();
std::vector<CommandSpec> EffectCommands();

// The i-th argument (the word after the verb is 0) and the number of arguments.
inline const std::string& Arg(const ScriptLine& line, size_t i) { return line.words[i + 1].text; }
inline size_t ArgCount(const ScriptLine& line) { return line.words.size() - 1; }

// Argument readers shared by the command tables. Each answers nothing on bad text.
std::optional<int64_t> ReadInt(std::string_view text);
// A finite decimal number ("12", "-0.5", "1e6").
std::optional<double> ReadNumber(std::string_view text);
// A word without its quotes ("\"a b\"" gives "a b").
std::string Unquote(const std::string& word);

BoundCommand Fail(std::string reason);

}  // namespace catline::driver
