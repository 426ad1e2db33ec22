// The state windows from the shipped layouts: each state opens its window, and the loading
// bar follows the LoadingProgress messages of the table loader.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/resources/Assets.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/state/GameStateMgr.h"
#include "framework/window/WindowMgr.h"
#include "support/BuildPaths.h"
#include "support/WindowTestBase.h"
#include "ui/UiTypes.h"
#include "ui/windows/LoadingWindow.h"

namespace catline {
namespace {

class StateWindowsTest : public testing::WindowTestBase {
protected:
    void SetUp() override {
        WindowTestBase::SetUp();
        engine::Assets::SetRoot(CATLINE_ASSETS);
        RegisterUiTypes();
    }
};

TEST_F(StateWindowsTest, EachStateOpensItsWindowFromTheShippedLayout) {
    engine::LogCapture log;
    struct Case {
        GameState state;
        const char* window;
    };
    for (const Case& c :
         {Case{GameState::Loading, "LoadingWindow"}, Case{GameState::Battle, "BattleWindow"},
          Case{GameState::GameOver, "GameOverWindow"}}) {
        GameStateMgr::Instance().SwitchState(c.state);
        Run(0.5f);
        EXPECT_EQ(WindowMgr::Instance().OpenWindowNames(), std::vector<std::string>{c.window});
    }
    // The layouts name only known components and sprites.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_NE(WindowMgr::Instance().GetWindow("GameOverWindow")->mask, nullptr);
}

TEST_F(StateWindowsTest, TheLoadingBarFollowsTheLoaderAndNeverRunsBack) {
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    LoadingWindow* loading = LoadingWindow::Instance();
    ASSERT_NE(loading, nullptr);
    auto* fill = loading->transform()
                     .Find("Root/Progress/imgFill")
                     ->gameObject()
                     .GetComponent<engine::RectTransform>();
    auto* label =
        loading->transform().Find("Root/txtProgress")->gameObject().GetComponent<engine::Text>();
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.0f);

    Send::SendMsg(SendType::LoadingProgress, {0.5f});
    UiFrame();
    const float early = loading->shown();
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.5f);  // it moves towards the value over a few frames
    Run(1.0f);
    EXPECT_FLOAT_EQ(loading->shown(), 0.5f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.5f);
    EXPECT_EQ(label->text, "Loading 50%");

    Send::SendMsg(SendType::LoadingProgress, {0.2f});           // back: ignored
    Send::SendMsg(SendType::LoadingProgress, {MsgValue("x")});  // wrong kind: ignored
    Send::SendMsg(SendType::LoadingProgress, {7.0});            // past the end: full
    Run(1.0f);
    EXPECT_FLOAT_EQ(loading->shown(), 1.0f);
    EXPECT_EQ(label->text, "Loading 100%");

    // Leaving the state closes the window and its handler.
    GameStateMgr::Instance().SwitchState(GameState::Battle);
    Send::SendMsg(SendType::LoadingProgress, {0.1f});
    EXPECT_FALSE(loading->hasOpen);
}

}  // namespace
}  // namespace catline
