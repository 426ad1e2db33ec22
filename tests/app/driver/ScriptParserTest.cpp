/*
 * Checks the two text helpers of the driver without starting a game. The script parser turns text
 * into numbered lines of words, or reports one error with its line. The path functions then matter
 * for what such lines refer to: they find a value inside a JSON dump and compare two values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/driver/JsonPath.h"
#include "app/driver/ScriptParser.h"

namespace catline::driver {
namespace {

// Reduces a line to its words' text, leaving out the offsets, so that it can be compared in one
// step.
std::vector<std::string> Words(const ScriptLine& line) {
    std::vector<std::string> words;
    for (const ScriptWord& word : line.words) words.push_back(word.text);
    return words;
}

TEST(ScriptParser, KeepsLineNumbersAndDropsCommentsAndBlankLines) {
    // The header and the blank line still count, so the first command is number 3. The input also
    // has a carriage return inside a comment and a last line without a newline.
    const ParsedScript parsed =
        ParseScript("# header\n\nadvance 60  # one second\r\n  press \"A/b c\" # x\nquit");
    // Lines count from 1, which leaves 0 to mean no error.
    ASSERT_EQ(parsed.errorLine, 0) << parsed.error;
    ASSERT_EQ(parsed.lines.size(), 3u);
    EXPECT_EQ(parsed.lines[0].number, 3);
    EXPECT_EQ(Words(parsed.lines[0]), (std::vector<std::string>{"advance", "60"}));
    EXPECT_EQ(parsed.lines[0].text, "advance 60");
    EXPECT_EQ(parsed.lines[1].number, 4);
    // A quoted word keeps its quotes and may contain spaces.
    EXPECT_EQ(Words(parsed.lines[1]), (std::vector<std::string>{"press", "\"A/b c\""}));
    EXPECT_EQ(parsed.lines[2].number, 5);
}

TEST(ScriptParser, AHashInsideQuotesIsText) {
    // The escaped quote does not close the string, so the second hash is still inside it and only
    // the third starts a comment.
    const ParsedScript parsed = ParseScript("expect model.x \"#1 \\\" # 2\" # comment\n");
    ASSERT_EQ(parsed.lines.size(), 1u);
    const ScriptLine& line = parsed.lines[0];
    // The offset points into the line's text, here 15, so the rest of the line can be taken raw
    // from that word on.
    EXPECT_EQ(line.text.substr(line.words[2].offset), "\"#1 \\\" # 2\"");
}

TEST(ScriptParser, AnUnclosedQuoteNamesItsLine) {
    const ParsedScript parsed = ParseScript("advance 1\npress \"Win/Root\nquit\n");
    EXPECT_EQ(parsed.errorLine, 2);
    EXPECT_EQ(parsed.error, "unclosed quote");
}

TEST(JsonPath, StepsThroughMembersAndArrayPositions) {
    const Json dump = Json::parse(R"({"lines":{"1":{"carriages":{"2":{"level":3}}}},
                                      "names":["MainWindow","TopDataWindow"]})");
    struct Case {
        const char* path;
        Json expected;  // null: missing
        // The path up to and including the first step that failed: for lines.1.carriages.9.level
        // it ends at the 9.
        const char* missing;
    };
    const std::vector<Case> cases{
        {"lines.1.carriages.2.level", 3, ""},
        {"names.1", "TopDataWindow", ""},
        {"names.2", nullptr, "names.2"},
        {"names.-1", nullptr, "names.-1"},
        {"lines.1.carriages.9.level", nullptr, "lines.1.carriages.9"},
        {"lines.1.carriages.2.level.deeper", nullptr, "lines.1.carriages.2.level.deeper"},
    };
    for (const Case& c : cases) {
        std::string missing;
        const Json* found = FindPath(dump, c.path, missing);
        // Null stands for a missing value, so these cases cannot expect a null that is really in
        // the dump.
        if (c.expected.is_null()) {
            EXPECT_EQ(found, nullptr) << c.path;
            EXPECT_EQ(missing, c.missing) << c.path;
        } else {
            ASSERT_NE(found, nullptr) << c.path << " missing " << missing;
            EXPECT_EQ(*found, c.expected) << c.path;
        }
    }
}

TEST(JsonPath, NumbersCompareByValueAndNothingElseDoes) {
    EXPECT_TRUE(SameValue(Json(20), Json(20.0)));
    EXPECT_FALSE(SameValue(Json(20), Json(20.5)));
    // Text that looks like a number, or true beside 1, is a different type and does not match.
    EXPECT_FALSE(SameValue(Json("20"), Json(20)));
    EXPECT_FALSE(SameValue(Json(true), Json(1)));
}

}  // namespace
}  // namespace catline::driver
