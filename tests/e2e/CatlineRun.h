// CatlineRun: runs the built catline program on a script and collects its JSON output, with a
// copy of the shipped assets whose tables are the end-to-end ones.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace catline::test {

using Json = nlohmann::ordered_json;

struct RunResult {
    int exitCode = -1;
    std::string output;       // standard output as printed
    std::vector<Json> lines;  // each output line, parsed
    bool allJson = true;      // every output line was one JSON object
    std::string log;          // standard error (the game's log), for failure messages

    // The output of script line `line`; a null value when there is none.
    const Json& Line(int line) const;
    // The last output line, or null.
    const Json& Last() const;
};

// The value at a JSON pointer ("/model/currencies/cash"), or null when it is missing.
Json At(const Json& json, const std::string& pointer);

// Where the end-to-end scripts, tables and golden files live.
std::filesystem::path E2eSource();
// The text of tests/e2e/scripts/<name>.
std::string Script(const std::string& name);

class CatlineRun : public ::testing::Test {
protected:
    // Runs `catline --headless --script <file> --assets <e2e assets> --save-dir <saveDir>`
    // plus `extra`. The save folder defaults to this test's own.
    RunResult Run(const std::string& script, const std::vector<std::string>& extra = {},
                  const std::filesystem::path& saveDir = {});

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    static std::filesystem::path Assets();

    TempDir save;

private:
    static TempDir* assets_;
};

}  // namespace catline::test
