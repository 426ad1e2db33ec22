// ScriptParser: splits an automation script into lines of words. One command per line; "#"
// starts a comment (outside quotes); double quotes keep spaces inside one word.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace catline::driver {

struct ScriptWord {
    std::string text;
    size_t offset = 0;  // where the word starts in the line, so a command can take the raw rest
};

struct ScriptLine {
    int number = 0;    // 1-based line of the script
    std::string text;  // the line without its comment
    std::vector<ScriptWord> words;
};

struct ParsedScript {
    std::vector<ScriptLine> lines;  // blank and comment-only lines are left out
    int errorLine = 0;              // 0: no error
    std::string error;
};

ParsedScript ParseScript(std::string_view script);

}  // namespace catline::driver
