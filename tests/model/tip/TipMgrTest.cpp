#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/save/LocalSave.h"
#include "framework/tools/ToolMgr.h"
#include "model/MetaFixture.h"
#include "support/MsgRecorder.h"

namespace catline {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::MsgRecorder;

// Gift rows: 1 cash, 2 treasure chest. Guide rows: 1 Mission (10 s), 2 Farm, 3 Spin (20 s),
// 4 Shop (30 s). Research row 1 gives a treasure chest bonus of 0.2 a level.
class TipMgrTest : public testing::MetaFixture {
protected:
    static TipMgr& Tips() { return TipMgr::Instance(); }
    // Runs the tip step for `seconds` in frames of 0.5 s.
    static void Play(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-3f; t += 0.5f) Tips().Update(0.5f);
    }
    static TipInfo* Shown(const MsgRecorder& tips, size_t i) {
        return tips.calls[i][0].AsRef<TipInfo>();
    }
    static TipGuideInfo& Guide(int position) {
        return static_cast<TipGuideInfo&>(*Tips().tipGuide.infoList[static_cast<size_t>(position)]);
    }
};

TEST_F(TipMgrTest, TheFirstGiftIsCashAfter130SecondsAndTheChestComesAfter180) {
    Boot();
    MsgRecorder tips(SendType::ShowTip);
    Tips().tipGuide.curShowCount = 2;  // keep guide tips out of the way
    Play(129.5f);
    EXPECT_EQ(tips.count(), 0u);
    Play(0.5f);
    ASSERT_EQ(tips.count(), 1u);
    auto* gift = dynamic_cast<TipGiftInfo*>(Shown(tips, 0));
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->GiftType(), TipGiftType::Cash);
    EXPECT_EQ(gift->GetIconStr(true, 0), "chest_16");
    Play(50.0f);
    ASSERT_EQ(tips.count(), 2u);
    auto* chest = dynamic_cast<TipGiftInfo*>(Shown(tips, 1));
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->GiftType(), TipGiftType::GoldProduct);
    EXPECT_EQ(chest->GetIconStr(true, 1), "Upgrade_Treasure");  // line 1 has a map row
    EXPECT_EQ(chest->GetIconStr(true, 9), "chest_16");
    // Two gifts out: both timers stand still at 0.
    EXPECT_EQ(Tips().tipGift.curShowCount, 2);
    Play(400.0f);
    EXPECT_EQ(tips.count(), 2u);
    EXPECT_EQ(Tips().tipGift.curTime, 0.0f);
    // One comes back (its window closed): the timers run again from 0.
    gift->Recycle();
    EXPECT_EQ(Tips().tipGift.curShowCount, 1);
    Play(120.0f);
    EXPECT_GE(tips.count(), 2u);
}

TEST_F(TipMgrTest, GiftAmountsAreTenToTwentyNineTimesTheirShareOfTheIncome) {
    Boot();
    SetIncome(100.0);
    TipGiftInfo& cash = *Tips().tipGift.GetGiftTip(TipGiftType::Cash);
    TipGiftInfo& chest = *Tips().tipGift.GetGiftTip(TipGiftType::GoldProduct);
    std::set<int> cashSteps;
    for (int i = 0; i < 400; ++i) {
        // 100 x r x 0.3 (single precision 0.3) for a gift, 100 x r x 3 for a chest.
        const double r = cash.GetRewardCount() / (100.0 * static_cast<double>(0.3f));
        EXPECT_NEAR(r, std::round(r), 1e-9);
        cashSteps.insert(static_cast<int>(std::lround(r)));
        const double c = chest.GetRewardCount() / 300.0;
        EXPECT_EQ(c, std::round(c));
        EXPECT_GE(c, 10.0);
        EXPECT_LE(c, 29.0);
    }
    EXPECT_EQ(*cashSteps.begin(), 10);
    EXPECT_EQ(*cashSteps.rbegin(), 29);
}

TEST_F(TipMgrTest, ResearchShortensTheChestIntervalFromTheSecondChestOn) {
    LocalSave::SetInt("1_1_UpgradeLv", 1);  // line 1's bonus 0.2: 180 - 50 x 0.2 = 170 s
    Boot();
    EXPECT_FLOAT_EQ(UpgradeMgr::Instance().GetProfit(ProfitType::GoldProduct), 0.2f);
    Tips().tipGift.RandomGold();
    EXPECT_FLOAT_EQ(Tips().tipGift.goldTime, 170.0f);
}

TEST_F(TipMgrTest, GuideTipsComeOnTheirTimersNeverTheLastOneAndReArmAfterTheFirstPass) {
    Boot();
    // Farm rows never become tips.
    ASSERT_EQ(Tips().tipGuide.infoList.size(), 3u);
    MsgRecorder tips(SendType::ShowTip);
    Tips().tipGift.curShowCount = 2;  // keep gifts out of the way
    Play(119.5f);
    EXPECT_EQ(tips.count(), 0u);
    Play(0.5f);
    ASSERT_EQ(tips.count(), 1u);
    auto* first = dynamic_cast<TipGuideInfo*>(Shown(tips, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetIconStr(true), "tip!03");
    // The player taps it and closes its window; it counts its time down again.
    first->Click();
    first->Recycle();
    EXPECT_FALSE(first->IsShow());
    EXPECT_EQ(first->ShowCount(), 1);
    EXPECT_EQ(LocalSave::GetInt("TIP_GUIDE_KEY_" + std::to_string(first->refTipGuide->Index)), 1);
    Play(120.0f);
    ASSERT_EQ(tips.count(), 2u);
    auto* second = dynamic_cast<TipGuideInfo*>(Shown(tips, 1));
    EXPECT_NE(second, first);
    second->Click();
    second->Recycle();
    Play(120.0f);
    ASSERT_EQ(tips.count(), 3u);
    auto* third = dynamic_cast<TipGuideInfo*>(Shown(tips, 2));
    EXPECT_NE(third, second);
    EXPECT_NE(third, first);
    // Tapping the last one of the pass re-arms all three, ready at once.
    third->Click();
    third->Recycle();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Guide(i).IsShow());
        EXPECT_TRUE(Guide(i).canUse);
        EXPECT_EQ(Guide(i).ShowCount(), 1);
    }
    // The state survives a restart; a second tap ends a tip for good.
    Guide(0).Click();
    Restart();
    EXPECT_FALSE(Guide(0).IsShow());
    EXPECT_EQ(Guide(0).ShowCount(), 2);
    EXPECT_FALSE(Guide(0).IsCanReset());
    EXPECT_TRUE(Guide(1).IsShow());
    EXPECT_FALSE(Guide(1).canUse);  // counts its time down again after a restart
}

TEST_F(TipMgrTest, BadRowsAndDamagedStatesAreLoggedAndStartAfresh) {
    RefTipGift bogus;
    bogus.Index = 9;
    bogus.TipGiftType = static_cast<TipGiftType>(42);
    RefTipGift::cacheMap.Set(9, bogus);
    RefTipGuide odd;
    odd.Index = 8;
    odd.TipGuideType = static_cast<TipGuideType>(-1);
    odd.Time = 5.0f;
    RefTipGuide::cacheMap.Set(8, odd);
    LocalSave::SetInt("TIP_GUIDE_KEY_3", 5);
    LocalSave::SetInt("SHOW_TIP_GUIDE_KEY_3", 0);
    LocalSave::SetInt("SHOW_TIP_GUIDE_KEY_4", 3);
    LocalSave::SetInt("TIP_GUIDE_KEY_4", 1);
    LocalSave::SetInt("TIP_GUIDE_KEY_1", 2);
    LocalSave::SetInt("SHOW_TIP_GUIDE_KEY_1", 0);
    LogCapture capture;
    Boot();
    EXPECT_TRUE(capture.Has(LogLevel::Error, "RefTipGift 9 has an unknown type 42"));
    EXPECT_TRUE(capture.Has(LogLevel::Error, "RefTipGuide 8 has an unknown type -1"));
    EXPECT_TRUE(capture.Has(LogLevel::Error, "Stored TIP_GUIDE_KEY_3 5 is not valid"));
    EXPECT_TRUE(capture.Has(LogLevel::Error, "Stored SHOW_TIP_GUIDE_KEY_4 3 is not valid"));
    EXPECT_EQ(Tips().tipGift.infoList.size(), 2u);
    ASSERT_EQ(Tips().tipGuide.infoList.size(), 3u);
    EXPECT_EQ(Guide(0).ShowCount(), 2);  // row 1: valid, kept
    EXPECT_FALSE(Guide(0).IsShow());
    EXPECT_EQ(Guide(1).ShowCount(), 0);  // row 3: back to its first pass
    EXPECT_TRUE(Guide(1).IsShow());
    EXPECT_EQ(Guide(2).ShowCount(), 0);  // row 4
}

}  // namespace
}  // namespace catline
