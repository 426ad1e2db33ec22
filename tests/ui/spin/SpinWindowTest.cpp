// The prize wheel from the shipped layout and tables: the prizes on the wheel, the free spin of
// the day and the advert spins, the ease-out turn with its ticks, the prize under the pointer
// granted once and named in the pop-up, and what is refused while the wheel turns.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/tools/ToolMgr.h"
#include "model/currency/CurrencyType.h"
#include "model/spin/SpinMgr.h"
#include "support/MsgRecorder.h"
#include "ui/hud/HudFixture.h"
#include "ui/spin/SpinWindow.h"

namespace catline {
namespace {

constexpr const char* kSpinBg = "Win_SpinWindow/Root/BG";
constexpr float kFrame = 1.0f / 60.0f;

class SpinWindowTest : public testing::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        SpinMgr::Instance().Init();
        StartEarning();
        CurrencyMgr::Instance().SetGold(0);
    }
    SpinWindow& Open() {
        WindowMgr::Instance().OpenWindow("SpinWindow");
        Run(0.4f, kFrame);
        SpinWindow* window = SpinWindow::Instance();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    static std::string At(const std::string& rest) { return std::string(kSpinBg) + "/" + rest; }
    static std::string Segment(size_t i) { return At("spinBg/item" + std::to_string(i)); }
    // The drawn Index from the log line of the draw.
    static int DrawnIndex(const engine::LogCapture& log) {
        for (const auto& line : log.Lines()) {
            if (line.text.rfind("Get Spin: ", 0) == 0) return std::stoi(line.text.substr(10));
        }
        return -1;
    }
};

TEST_F(SpinWindowTest, TheWheelShowsEveryPrizeAtTheIncomeOfOpening) {
    SpinWindow& window = Open();
    const auto& infos = SpinMgr::Instance().infoList;
    ASSERT_EQ(window.viewList.size(), infos.size()) << "one segment per prize";
    const double income = FactoryMgr::Instance().GetRewardPerSecondIncome();
    ASSERT_GT(income, 0.0);
    for (size_t i = 0; i < infos.size(); ++i) {
        const SpinView& view = window.viewList[i];
        EXPECT_FLOAT_EQ(view.angle, -45.0f * static_cast<float>(i));
        const RefSpin& row = *infos[i].refSpin;
        const bool coin = row.RewardType == RewardType::Coin;
        ASSERT_TRUE(view.imgIcon && view.imgIcon->sprite()) << "segment " << i;
        EXPECT_EQ(view.imgIcon->sprite()->name, coin ? "coin_02" : "diamond_11");
        const std::string expected = coin
                                         ? ToolMgr::Instance().ACNum(std::round(income * row.Value))
                                         : std::to_string(row.Value);
        EXPECT_EQ(TextAt(Segment(i) + "/Text"), expected) << "segment " << i;
    }
    // The wheel's own art comes from its atlas (a missing sprite would draw a plain box).
    for (const std::string& part : {At("wheelRim"), At("hub"), At("pointer")}) {
        ASSERT_NE(Find(part), nullptr) << part;
        const auto* image = Find(part)->GetComponent<engine::Image>();
        EXPECT_TRUE(image && image->sprite()) << part;
    }
    ASSERT_NE(Find(At("spinBg")), nullptr);
    const auto* face = Find(At("spinBg"))->GetComponent<WheelFace>();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->segments, static_cast<int>(infos.size())) << "one sector per prize";
    EXPECT_EQ(TextAt(At("btnHire/Text")), "Free Spin");
    EXPECT_FALSE(Shown(At("btnHire/icon"))) << "no advert for the free spin";
}

TEST_F(SpinWindowTest, TheFreeSpinEasesOutTicksPerSegmentAndPaysThePrizeUnderThePointer) {
    testing::MsgRecorder clock(SendType::SetTimeGo);
    testing::MsgRecorder fly(SendType::ShowFlyCoin);
    SpinWindow& window = Open();
    ASSERT_EQ(clock.count(), 1u);
    EXPECT_FALSE(clock.last()[0].AsBool()) << "the bar hides its clock";
    ToolMgr::Seed(7);
    engine::LogCapture log;
    ASSERT_TRUE(Tap(At("btnHire")));
    ASSERT_TRUE(window.IsTurning());
    const int drawn = DrawnIndex(log);
    ASSERT_GT(drawn, 0);
    EXPECT_FALSE(SpinMgr::Instance().HasFreeSpin()) << "today's free spin is taken";

    // Turning: spinning again, closing and the back key are all refused.
    std::vector<float> steps;
    float previous = window.WheelAngle();
    auto frame = [&] {
        UiFrame(kFrame);
        steps.push_back(std::fmod(window.WheelAngle() - previous + 360.0f, 360.0f));
        previous = window.WheelAngle();
    };
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FALSE(Press(At("btnHire")));
    EXPECT_FALSE(Press(At("btnClose")));
    EXPECT_FALSE(WindowMgr::Instance().CloseTopWindow());
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("SpinWindow"));
    EXPECT_FALSE(Shown(At("prize")));
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold() + CurrencyMgr::Instance().Diamond(), 0.0)
        << "nothing is granted before the wheel stops";
    while (window.IsTurning() && steps.size() < 400) frame();
    EXPECT_NEAR(static_cast<float>(steps.size()) * kFrame, SpinWindow::kSpinSeconds, 0.05f);
    // Ease-out: the last half second turns a small part of what the first one did.
    float first = 0.0f, last = 0.0f;
    for (size_t i = 0; i < 30; ++i) {
        first += steps[i];
        last += steps[steps.size() - 1 - i];
    }
    EXPECT_GT(first, 20.0f * last) << first << " then " << last;

    // At rest: the drawn prize sits under the pointer, one tick per segment that passed it.
    const int under = window.SegmentUnderPointer();
    ASSERT_GE(under, 0);
    const SpinView& view = window.viewList[static_cast<size_t>(under)];
    EXPECT_EQ(view.spinInfo->refSpin->Index, drawn);
    EXPECT_NEAR(std::fmod(window.WheelAngle() + view.angle + 360.0f, 360.0f), 0.0f, 0.01f);
    EXPECT_EQ(window.TickCount(), 24 + under) << "three turns and the way to the prize";
    // Every prize rides round upright: its own turn cancels the wheel's and its segment's.
    for (const SpinView& segment : window.viewList) {
        const float turn = window.WheelAngle() + segment.angle +
                           segment.txtCount->transform().localEulerAngles().z;
        const float off = std::fmod(std::fmod(turn, 360.0f) + 360.0f, 360.0f);
        EXPECT_NEAR(std::fmin(off, 360.0f - off), 0.0f, 0.01f);
    }

    const RefSpin& row = *view.spinInfo->refSpin;
    const bool diamond = row.RewardType == RewardType::Diamond;
    const double value =
        diamond ? row.Value
                : std::round(FactoryMgr::Instance().GetRewardPerSecondIncome() * row.Value);
    EXPECT_DOUBLE_EQ(diamond ? CurrencyMgr::Instance().Diamond() : CurrencyMgr::Instance().Gold(),
                     value);
    EXPECT_TRUE(Shown(At("prize")));
    EXPECT_EQ(TextAt(At("prize/txtCount")), TextAt(Segment(static_cast<size_t>(under)) + "/Text"));
    ASSERT_EQ(fly.count(), 1u);
    EXPECT_EQ(fly.last()[0].AsEnum<CurrencyType>(),
              diamond ? CurrencyType::Diamond : CurrencyType::Cash);

    // The pop-up goes with OK, and the window closes again, giving the bar its clock back.
    ASSERT_TRUE(Tap(At("prize/btnOK")));
    EXPECT_FALSE(Shown(At("prize")));
    EXPECT_EQ(TextAt(At("btnHire/Text")), "Spin");
    EXPECT_TRUE(Shown(At("btnHire/icon")));
    ASSERT_TRUE(Tap(At("btnClose")));
    Run(0.4f, kFrame);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("SpinWindow"));
    EXPECT_TRUE(clock.last()[0].AsBool());
}

TEST_F(SpinWindowTest, LaterSpinsNeedAnAdvertAndAWindowClosedMidTurnStillPaysOnce) {
    SpinMgr::Instance().UseFreeSpin();
    SpinWindow& window = Open();
    EXPECT_EQ(TextAt(At("btnHire/Text")), "Spin");
    // No advert is ever ready here and there is no ticket: nothing turns.
    ASSERT_TRUE(Tap(At("btnHire")));
    EXPECT_FALSE(window.IsTurning());
    CurrencyMgr::Instance().SetNotAdsTicket(1);
    ASSERT_TRUE(Tap(At("btnHire")));
    Run(0.2f, kFrame);
    ASSERT_TRUE(window.IsTurning()) << "an ad-skip ticket counts as the advert";
    EXPECT_EQ(CurrencyMgr::Instance().NotAdsTicket(), 0);

    // Something else closes the window mid-turn: the drawn prize is paid at once, and only once.
    testing::MsgRecorder gold(SendType::GoldChange);
    testing::MsgRecorder diamonds(SendType::DiamondChange);
    WindowMgr::Instance().CloseWindow("SpinWindow");
    EXPECT_FALSE(window.IsTurning());
    Run(4.0f, kFrame);
    EXPECT_EQ(gold.count() + diamonds.count(), 1u);
    EXPECT_GT(CurrencyMgr::Instance().Gold() + CurrencyMgr::Instance().Diamond(), 0.0);
}

TEST_F(SpinWindowTest, AWheelWithNothingToDrawRefusesToSpin) {
    std::vector<RefSpin> rows;
    for (const auto& [index, row] : RefSpin::cacheMap) rows.push_back(row);
    RefSpin::cacheMap.Clear();
    for (RefSpin row : rows) {
        row.Probability = 0;
        RefSpin::cacheMap.Set(row.Index, row);
    }
    SpinMgr::Instance().Init();
    SpinWindow& window = Open();
    engine::LogCapture log;
    ASSERT_TRUE(Tap(At("btnHire")));
    EXPECT_FALSE(window.IsTurning());
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Spin table has no prize to draw"));
    EXPECT_TRUE(SpinMgr::Instance().HasFreeSpin()) << "the free spin is not wasted";
}

}  // namespace
}  // namespace catline
