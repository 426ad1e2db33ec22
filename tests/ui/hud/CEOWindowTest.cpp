// The CEO window: free first hire, 20 diamonds a paid hire after it, levels bought by button or
// advert, the skill texts without float noise, the crew member window.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/log/Log.h"
#include "support/MsgRecorder.h"
#include "ui/ceo/CEOView.h"
#include "ui/ceo/CEOWindow.h"

namespace catline {
namespace {

// Object path that the lookups inside the CEO window start from.
constexpr const char* kCeoWin = "Win_CEOWindow/Root/BG";

class CEOWindowTest : public testing::HudFixture {
protected:
    // Gives the window half a second, in 0.05 s steps, before a test reads or taps anything in it.
    void Open() {
        WindowMgr::Instance().OpenWindow("CEOWindow");
        StepFor(0.5f, 0.05f);
    }
    // Rows count from 1 while infoList counts from 0: Row(1) shows infoList[0].
    static std::string Row(int index) {
        return std::string(kCeoWin) + "/CEOBG/CEOS/CEO_" + std::to_string(index);
    }
};

TEST_F(CEOWindowTest, TheFirstHireIsFreeAndEachLaterOneCostsTwentyDiamondsAPaidHire) {
    // Registered before the window opens, so that the message sent on opening is caught.
    testing::MsgRecorder clock(SendType::SetTimeGo);
    Open();
    ASSERT_EQ(clock.count(), 1u);
    EXPECT_FALSE(clock.last()[0].AsBool());
    const std::string hire = std::string(kCeoWin) + "/hire/btnHire";
    EXPECT_EQ(TextAt(hire + "/txtCount"), "Free");
    EXPECT_FALSE(Shown(hire + "/unactive"));
    EXPECT_TRUE(Shown(Row(1) + "/unactive")) << "not hired yet";
    EXPECT_FALSE(Shown(Row(1) + "/BG/btnCollect"));
    EXPECT_FALSE(Shown(Row(1) + "/BG/btnAD"));

    ASSERT_TRUE(Tap(hire));
    EXPECT_EQ(CEOMgr::Instance().infoList[0].Lv(), 1) << "the first hire is the first CEO";
    EXPECT_EQ(TextAt(hire + "/txtCount"), "20");
    EXPECT_TRUE(Shown(hire + "/unactive"));
    EXPECT_FALSE(Shown(Row(1) + "/unactive"));

    // Not enough diamonds: a tip and no hire.
    ASSERT_TRUE(Tap(hire));
    EXPECT_EQ(CEOMgr::Instance().HireCount(), 1);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("MsgTipWindow"));

    // The price rises by 20 with each paid hire: 60 diamonds pay 20 and then 40, leaving none.
    // HireCount ends at 3 because it includes the free one.
    CurrencyMgr::Instance().SetDiamond(20.0 + 40.0);
    ASSERT_TRUE(Tap(hire));
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), 40.0);
    EXPECT_EQ(TextAt(hire + "/txtCount"), "40");
    ASSERT_TRUE(Tap(hire));
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), 0.0);
    EXPECT_EQ(CEOMgr::Instance().HireCount(), 3);

    ASSERT_TRUE(Tap(std::string(kCeoWin) + "/btnClose"));
    StepFor(0.5f);
    // The last message is now the one from closing; opening sent false.
    EXPECT_TRUE(clock.last()[0].AsBool()) << "the bar's clock comes back";
}

TEST_F(CEOWindowTest, ALevelIsBoughtByButtonAndOfferedForAnAdvertWhenUnaffordable) {
    // Hired through the manager before the window opens, so the row is first drawn at level 1.
    CEOMgr::Instance().RandomHire();  // the free first hire
    Open();
    CEOInfo& ceo = CEOMgr::Instance().infoList[0];
    const std::string row = Row(1);
    EXPECT_EQ(TextAt(row + "/BG/Text"), "LV 1");
    EXPECT_TRUE(Shown(row + "/BG/btnCollect"));
    EXPECT_TRUE(Shown(row + "/BG/btnCollect/unactive"));
    EXPECT_TRUE(Shown(row + "/BG/btnAD")) << "the advert replaces the unaffordable level";

    // A balance exactly equal to the cost is enough. The row changes within SetDiamond, with no
    // frame run before the check.
    CurrencyMgr::Instance().SetDiamond(ceo.GetCost());
    EXPECT_FALSE(Shown(row + "/BG/btnAD"));
    ASSERT_TRUE(Tap(row + "/BG/btnCollect"));
    EXPECT_EQ(ceo.Lv(), 2);
    EXPECT_EQ(TextAt(row + "/BG/Text"), "LV 2");
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), 0.0);

    // With a ticket held, the advert button raises the level at once and leaves the diamonds
    // alone.
    CurrencyMgr::Instance().SetNotAdsTicket(1);
    ASSERT_TRUE(Tap(row + "/BG/btnAD"));
    EXPECT_EQ(ceo.Lv(), 3);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), 0.0);

    // At MAX_LV neither way up is offered, even with 1000 diamonds in hand.
    ceo.SetLv(CEOInfo::MAX_LV);
    CurrencyMgr::Instance().SetDiamond(1000.0);  // refreshes the rows
    EXPECT_FALSE(Shown(row + "/BG/btnCollect"));
    EXPECT_FALSE(Shown(row + "/BG/btnAD"));
}

TEST_F(CEOWindowTest, SkillBonusesShowAtMostOneDecimalWithoutFloatNoise) {
    struct Case {
        float value;
        const char* text;
    };
    // Rounding comes before the sign and the decimal are decided: -0.01 becomes "0" without a
    // minus, and 30.000002 loses its decimal. The last case computes its value in floats, as a
    // bonus per level would be.
    for (const Case& c :
         {Case{30.000002f, "30"}, Case{2.5f, "2.5"}, Case{-2.0000002f, "-2"}, Case{0.0f, "0"},
          Case{-0.01f, "0"}, Case{12.34f, "12.3"}, Case{0.1f * 3 * 100, "30"}}) {
        EXPECT_EQ(FormatSkillValue(c.value), c.text) << c.value;
    }
    CEOInfo& ceo = CEOMgr::Instance().infoList[0];
    ceo.SetLv(3);
    // Fares +10% a level: exactly "+30%", never "+30.000002%".
    EXPECT_EQ(CEOView::SkillText(ceo), "Fares +30%\n");
    ceo.SetLv(0);
    EXPECT_EQ(CEOView::SkillText(ceo), "Fares 0%\n") << "no plus sign without a bonus";
}

TEST_F(CEOWindowTest, ASkillOfUnknownTypeIsLeftOutWithALogLine) {
    CEOInfo& ceo = CEOMgr::Instance().infoList[0];
    // A copy of a real skill, so that only the type differs and the table's own row stays
    // unchanged.
    RefCEOSkill odd = *ceo.skillList.front();
    odd.CEOSkillType = static_cast<CEOSkillType>(42);
    ceo.skillList.push_back(&odd);
    ceo.SetLv(1);
    // Starts before SkillText is called, since the warning is logged while the text is built.
    engine::LogCapture log;
    EXPECT_EQ(CEOView::SkillText(ceo), "Fares +10%\n");
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "has an unknown type 42"));
    // The list holds the address of a local, which must come out before odd goes out of scope. The
    // checks above are EXPECTs, so a failure there still reaches this line.
    ceo.skillList.pop_back();
}

TEST_F(CEOWindowTest, TheCrewMemberComesOnlyWithTheAdvert) {
    testing::MsgRecorder crew(SendType::CrewMemberOpen);
    WindowMgr::Instance().OpenWindow("CrewMemberWindow");
    StepFor(0.5f, 0.05f);
    EXPECT_EQ(TextAt("Win_CrewMemberWindow/Root/BG/txtTime"), "05:00");
    engine::LogCapture log;
    // Without a ticket the button takes the tap, but nothing is granted and the window stays open.
    ASSERT_TRUE(Tap("Win_CrewMemberWindow/Root/BG/btnBoost"));
    EXPECT_FALSE(FactoryMgr::Instance().IsCrewMember);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("CrewMemberWindow"));
    ASSERT_TRUE(Tap("Win_CrewMemberWindow/Root/BG/btnClose"));
    StepFor(0.5f);
    EXPECT_FALSE(FactoryMgr::Instance().IsCrewMember) << "closing grants nothing";

    CurrencyMgr::Instance().SetNotAdsTicket(1);
    WindowMgr::Instance().OpenWindow("CrewMemberWindow");
    StepFor(0.5f, 0.05f);
    ASSERT_TRUE(Tap("Win_CrewMemberWindow/Root/BG/btnBoost"));
    EXPECT_TRUE(FactoryMgr::Instance().IsCrewMember);
    // The recorder has listened since the start, so a count of one also shows that the first tap
    // and the close sent nothing.
    ASSERT_EQ(crew.count(), 1u);
    StepFor(0.5f);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("CrewMemberWindow"));
}

}  // namespace
}  // namespace catline
