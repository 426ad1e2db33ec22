// Floating income texts and effects: their texts, where a carriage's earning appears, and that
// every one is back in the pool two seconds after it showed, over a minute of play.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/resources/Assets.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldCanvas.h"
#include "framework/bus/Send.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/ObjectPool.h"
#include "model/boost/BoostMgr.h"
#include "scene/SceneTypes.h"
#include "scene/fx/FxEarnProxy.h"
#include "scene/fx/FxMgr.h"
#include "support/BuildPaths.h"
#include "support/FreshGame.h"

namespace catline {
namespace {

class FxMgrTest : public testing::FreshGame {
protected:
    void SetUp() override {
        engine::Assets::SetRoot(CATLINE_ASSETS);
        RegisterSceneTypes();
        ObjectPool::Instance().Init();
        FxMgr::Instance().Init();
    }
    // Objects of the pool group that exist, shown or parked.
    static size_t Clones(const std::string& name) {
        size_t n = 0;
        for (const auto& [key, idle] : ObjectPool::Instance().poolDic) {
            if (key.rfind(name, 0) == 0) n += idle.size();
        }
        return n;
    }
};

TEST_F(FxMgrTest, FlyTextReadsPlusTheAmountAndMarksADoubleBoost) {
    BoostMgr::Instance().TotalMul = 1.0f;
    Send::SendMsg(SendType::FlyText, {MsgValue(1250.0), MsgValue(engine::Vec3{1, 2, 3})});
    ASSERT_EQ(FxLifeProxy::InUseCount(), 1);
    const FxEarnProxy* shown = scene_.FindObjectOfType<FxEarnProxy>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), "+" + ToolMgr::Instance().ACNum(1250.0, false, 3));
    // It starts where the cat stood and is a panel in the scene.
    EXPECT_LT(engine::Distance(shown->transform().position(), {1, 2, 3}), 1e-4f);
    EXPECT_NE(shown->gameObject().GetComponent<engine::WorldCanvas>(), nullptr);
    // Exactly two: " X2"; three: the plain amount (the carriage text says "x3" instead).
    const struct {
        float mul;
        const char* fly;
        const char* earn;
    } cases[] = {{2.0f, "+7 X2", "+7\nx2"},
                 {3.0f, "+7", "+7\nx3"},
                 {1.5f, "+7", "+7\nx1.5"},
                 {1.0f, "+7", "+7"}};
    engine::GameObject& carriage = scene_.CreateGameObject("Carriage_1");
    for (const auto& c : cases) {
        BoostMgr::Instance().TotalMul = c.mul;
        EXPECT_EQ(FxMgr::Instance().FlyText(7, {})->text(), c.fly) << c.mul;
        EXPECT_EQ(FxMgr::Instance().ShowEarn(7, carriage.transform())->text(), c.earn) << c.mul;
    }
}

TEST_F(FxMgrTest, CarriageEarningAppearsOverItsCarriageNotAtTheWorldOrigin) {
    engine::GameObject& train = scene_.CreateGameObject("Room");
    train.transform().localPosition = {4.3f, -40.0f, 0};
    for (int slot = 1; slot <= 3; ++slot) {
        engine::GameObject& carriage = scene_.CreateGameObject("Carriage", &train.transform());
        carriage.transform().localPosition = {0, 0, -8.15f * static_cast<float>(slot - 1)};
        const FxEarnProxy* earn = FxMgr::Instance().ShowEarn(100, carriage.transform());
        ASSERT_NE(earn, nullptr);
        const engine::Vec3 p = earn->transform().position();
        const engine::Vec3 c = carriage.transform().position();
        EXPECT_NEAR(p.x, c.x, FxMgr::kEarnSpread + 1e-4f);
        EXPECT_NEAR(p.y, c.y + FxMgr::kEarnHeight, 1e-3f);
        EXPECT_NEAR(p.z, c.z, 1e-4f);
        EXPECT_EQ(earn->FloorView.get(), &carriage);
    }
}

TEST_F(FxMgrTest, EveryTextAndEffectIsBackInThePoolTwoSecondsLater) {
    // Over a minute: a cat's text every 0.1 s, a carriage's every 0.5 s, an effect every
    // second; none may outlive its two seconds, and the pool reuses what came back.
    engine::GameObject& carriage = scene_.CreateGameObject("Carriage_1");
    int shownTotal = 0, maxAlive = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        if (frame % 6 == 0) {
            Send::SendMsg(SendType::FlyText, {MsgValue(5.0), MsgValue(engine::Vec3{0, 1, 0})});
            ++shownTotal;
        }
        if (frame % 30 == 0 && FxMgr::Instance().ShowEarn(9, carriage.transform())) ++shownTotal;
        if (frame % 60 == 0) {
            Send::SendMsg(SendType::FxPlay,
                          {MsgValue(FxType::Smoke), MsgValue(engine::Vec3{0, 0, 0})});
            ++shownTotal;
        }
        Frame(1.0f / 60.0f);
        maxAlive = std::max(maxAlive, FxLifeProxy::InUseCount());
    }
    EXPECT_EQ(shownTotal, 600 + 120 + 60);
    // Two seconds of each kind at most: 20 + 4 + 2, and a frame's worth of slack.
    EXPECT_LE(maxAlive, 27);
    EXPECT_GE(maxAlive, 24);
    for (int frame = 0; frame < 2 * 60 + 2; ++frame) Frame(1.0f / 60.0f);
    EXPECT_EQ(FxLifeProxy::InUseCount(), 0);
    EXPECT_LE(Clones("coinCount"), 26u);  // reused, not one per text
    EXPECT_GE(Clones("coinCount"), 20u);
    EXPECT_LE(Clones("FX_SmokeExplosion"), 3u);
    EXPECT_EQ(scene_.FindObjectOfType<FxEarnProxy>(), nullptr);  // none left shown
}

TEST_F(FxMgrTest, AnEffectTypeOutsideTheTableOrABadMessageShowsNothing) {
    EXPECT_EQ(FxMgr::FxName(7), "");
    EXPECT_EQ(FxMgr::FxName(-1), "");
    EXPECT_EQ(FxMgr::FxName(5), "Att Up");
    Send::SendMsg(SendType::FxPlay, {MsgValue(42), MsgValue(engine::Vec3{})});
    Send::SendMsg(SendType::FxPlay, {MsgValue(1)});                // no position
    Send::SendMsg(SendType::FlyText, {MsgValue(engine::Vec3{})});  // no amount
    EXPECT_EQ(FxLifeProxy::InUseCount(), 0);
    EXPECT_NE(FxMgr::Instance().Play(static_cast<int>(FxType::Bomb), {1, 0, 0}), nullptr);
    EXPECT_EQ(FxLifeProxy::InUseCount(), 1);
}

}  // namespace
}  // namespace catline
