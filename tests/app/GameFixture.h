// GameFixture: boots a headless game (in-memory store unless a save folder is given) and tears
// every manager down afterwards, so each test starts a fresh game.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/GameHost.h"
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

    std::unique_ptr<GameHost> host;
};

}  // namespace catline::test
