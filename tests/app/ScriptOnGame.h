// ScriptOnGame: runs driver lines on a game that is already up and keeps it up afterwards
// (the script ends with a kill, which saves nothing more), for tests that look at the game
// between scripts. A failing line fails the test.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/driver/ScriptRunner.h"

namespace catline::test {

// The script's output lines as JSON.
inline std::vector<driver::Json> RunOnGame(GameHost& host, const std::string& script) {
    driver::ScriptRunner runner;
    std::ostringstream out;
    EXPECT_TRUE(runner.Load(script + "kill\n", out)) << out.str();
    EXPECT_EQ(runner.Run(host, driver::ScriptRunner::kDefaultClock, 1, out), 0) << out.str();
    std::vector<driver::Json> lines;
    std::istringstream in(out.str());
    for (std::string text; std::getline(in, text);) lines.push_back(driver::Json::parse(text));
    return lines;
}

}  // namespace catline::test
