// GameFixture: boots a headless game (in-memory store unless a save folder is given) and tears
// every manager down afterwards, so each test starts a fresh game.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/GameHost.h"
#include "app/driver/ScriptRunner.h"
#include "framework/state/GameStateMgr.h"

namespace catline::test {

class GameFixture : public ::testing::Test {
protected:
    void TearDown() override { host.reset(); }

    GameHost& Boot(GameConfig config = {}) {
        host = std::make_unique<GameHost>(std::move(config));
        host->Boot();
        return *host;
    }
    // Boots and runs frames until the game reaches Main.
    GameHost& BootToMain(GameConfig config = {}) {
        Boot(std::move(config));
        EXPECT_TRUE(host->UpdateUntil(600, [] {
            return GameStateMgr::Instance().curState == GameState::Main;
        })) << "the game did not reach Main";
        return *host;
    }

    // Runs driver commands on the booted game (a tap where a button is drawn, set-up); the
    // driver's output when a command failed, else nothing.
    std::string RunScript(const std::string& script) {
        driver::ScriptRunner runner;
        std::ostringstream out;
        if (!runner.Load(script + "kill\n", out)) return out.str();
        const int exit = runner.Run(*host, driver::ScriptRunner::kDefaultClock, 1, out);
        return exit == 0 ? std::string() : out.str();
    }

    std::unique_ptr<GameHost> host;
};

}  // namespace catline::test
