/*
 * Cuts a script at its newlines and each line into words, keeping the line numbers and word
 * offsets that later error reports and raw-text arguments rely on. ParseScript stops at the first
 * line SplitLine rejects. Quotes and escapes are checked here but left in the words, so a command
 * has to unquote its own arguments.
 */
#include "app/driver/ScriptParser.h"

namespace catline::driver {
namespace {

// The newline is left out because lines are already cut there. The carriage return counts as
// space, so files with CRLF endings parse the same.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Splits one line; false (with the reason) on an unclosed quote or a bad escape.
bool SplitLine(std::string_view line, ScriptLine& out, std::string& error) {
    size_t i = 0;
    size_t end = line.size();
    while (i < end) {
        while (i < end && IsSpace(line[i])) ++i;
        if (i >= end) break;
        // Tested only where a word would begin, so "a#b" stays one word while "a #b" drops "#b".
        if (line[i] == '#') {
            end = i;
            break;
        }
        ScriptWord word;
        word.offset = i;
        bool quoted = false;
        while (i < end && (quoted || !IsSpace(line[i]))) {
            const char c = line[i];
            // A quote may open in the middle of a word: x="a b" is a single word, quotes included.
            if (c == '"') {
                quoted = !quoted;
                word.text += c;
                ++i;
                continue;
            }
            // Both characters are taken together, so an escaped quote does not close the word.
            // Outside quotes a backslash is an ordinary character.
            if (quoted && c == '\\') {
                if (i + 1 >= end) {
                    error = "a backslash ends the line";
                    return false;
                }
                word.text += c;
                word.text += line[i + 1];
                i += 2;
                continue;
            }
            word.text += c;
            ++i;
        }
        if (quoted) {
            error = "unclosed quote";
            return false;
        }
        out.words.push_back(std::move(word));
    }
    while (end > 0 && IsSpace(line[end - 1])) --end;
    // Leading spaces are kept on purpose: word offsets count from the start of the raw line and
    // must also fit this text.
    out.text = std::string(line.substr(0, end));
    return true;
}

}  // namespace

ParsedScript ParseScript(std::string_view script) {
    ParsedScript parsed;
    int number = 0;
    size_t start = 0;
    // The condition includes the end position, so an empty script or a final newline yields one
    // last empty line, which is counted and then dropped.
    while (start <= script.size()) {
        size_t newline = script.find('\n', start);
        if (newline == std::string_view::npos) newline = script.size();
        ++number;
        ScriptLine line;
        line.number = number;
        std::string error;
        if (!SplitLine(script.substr(start, newline - start), line, error)) {
            parsed.errorLine = number;
            parsed.error = error;
            return parsed;
        }
        // Every line that is kept has at least one word, so callers may read words[0] unchecked.
        // In "a", blank, "b" the last one still carries number 3.
        if (!line.words.empty()) parsed.lines.push_back(std::move(line));
        if (newline == script.size()) break;
        start = newline + 1;
    }
    return parsed;
}

}  // namespace catline::driver
