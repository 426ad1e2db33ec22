// The back key while a rewarded advert shows over an offer does nothing: the offer stays
// under it, and once the advert is watched and closed its reward is paid.
#include <gtest/gtest.h>

#include "CatlineRun.h"

namespace catline::test {
namespace {

struct AdvertOffer {
    const char* name;
    const char* window;    // the offer under the advert
    const char* setUp;     // ends with the tap that starts the advert
    const char* pointer;   // a member of the last model dump that the reward changed
    const char* expected;  // its value, as JSON
};

class AdvertBackKey : public CatlineRun, public ::testing::WithParamInterface<AdvertOffer> {};

TEST_P(AdvertBackKey, DoesNothingAndTheWatchedAdvertPays) {
    const AdvertOffer& offer = GetParam();
    const RunResult run = Run(std::string("wait main\ngrant cash 1000\nunlock 1\n") + offer.setUp +
                                  "advance 1s\nback\nadvance 6s\n"
                                  "tap-on Win_SponsorRewardWindow/Root/btnClose\nadvance 5s\n"
                                  "dump model\n",
                              {"--seed", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    Json back;
    for (const Json& line : run.lines) {
        if (line.value("cmd", "") == "back") back = line["windows"];
    }
    EXPECT_NE(std::find(back.begin(), back.end(), offer.window), back.end()) << back;
    EXPECT_NE(std::find(back.begin(), back.end(), "SponsorRewardWindow"), back.end()) << back;
    EXPECT_EQ(At(run.lines[run.lines.size() - 2], offer.pointer), Json::parse(offer.expected))
        << run.output;
}

// The flying reward's cash offer shows 6.72K (the fares wait in the line's stash uncollected,
// so the balance moves by the reward alone: 1000 + 6728).
INSTANTIATE_TEST_SUITE_P(
    Offers, AdvertBackKey,
    ::testing::Values(
        AdvertOffer{"CrewMember", "CrewMemberWindow",
                    "advance 6s\nopen CrewMemberWindow\nadvance 1s\n"
                    "tap-on Win_CrewMemberWindow/Root/BG/btnBoost\n",
                    "/model/effects/crewMember/on", "true"},
        AdvertOffer{"FlyingReward", "FlyRewardWindow",
                    "advance 61s\ntap-on Win_MainWindow/Root/FlyReward/Button\nadvance 1s\n"
                    "tap-on Win_FlyRewardWindow/Root/BG/btnCollect\n",
                    "/model/currencies/cash", "7728.0"},
        // The random gift shows 128 (127.8) and pays ten times for the advert.
        AdvertOffer{
            "RandomGiftTimesTen", "TipGiftWindow",
            "advance 135s\ntap-on Win_MainWindow/Root/Top/LeftPanel/Tip/tip2/BtnInformation\n"
            "advance 3s\ntap-on Win_TipGiftWindow/Root/BG/btnAD\n",
            "/model/currencies/cash", "2278.0"},
        // After the free spin of the day, the advert's spin turns once it is
        // watched and pays its prize.
        AdvertOffer{"PaidSpin", "SpinWindow",
                    "open SpinWindow\nadvance 1s\ntap-on Win_SpinWindow/Root/BG/btnHire\n"
                    "advance 4s\ntap-on Win_SpinWindow/Root/BG/prize/btnOK\nadvance 6s\n"
                    "tap-on Win_SpinWindow/Root/BG/btnHire\n",
                    "/model/currencies/cash", "23427.0"},
        AdvertOffer{"Rebuild", "ResetFloorWindow",
                    "grant cash 1e9\nupgrade 1 24\nwait window RateWindow 1s\nadvance 0.5s\n"
                    "tap-on Win_RateWindow/Root/BG/btnNo\nadvance 6s\n"
                    "open ResetFloorWindow 1\nadvance 1s\n"
                    "tap-on Win_ResetFloorWindow/Root/BG/Buttons/btnAD\n",
                    "/model/lines/1/carriages/1/building", "true"}),
    [](const ::testing::TestParamInfo<AdvertOffer>& param) {
        return std::string(param.param.name);
    });

}  // namespace
}  // namespace catline::test
