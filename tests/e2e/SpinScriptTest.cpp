// The prize wheel driven through the program: the free spin, a spin paid with an ad-skip
// ticket, what is refused while the wheel turns, and the prize under the pointer paid.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "CatlineRun.h"

namespace catline::test {
namespace {

class SpinScript : public CatlineRun {};

// What each prize of the end-to-end spin table pays with carriage 1 alone at level 1: 22.427
// cash a second (four riders, three fares of 100 over a 53.51 s cycle). Cash, diamonds.
struct Prize {
    double cash;
    double diamonds;
};
constexpr double kIncome = 22.427111865050424;
constexpr Prize kPrizes[] = {{1000 * kIncome, 0}, {0, 5}, {5000 * kIncome, 0}, {0, 0},
                             {2000 * kIncome, 0}, {0, 10}};

// A control of a window dump, by its path inside the window, and one of its members.
Json Control(const Json& controls, const std::string& path, const std::string& member) {
    auto it = controls.find(path);
    return it != controls.end() && it->contains(member) ? (*it)[member] : Json();
}

double Turn(const Json& controls, const std::string& path) {
    const Json rotation = Control(controls, path, "rotation");
    return rotation.is_number() ? rotation.get<double>() : 0.0;
}

TEST_F(SpinScript, TheTicketSpinPaysThePrizeUnderThePointerAndNothingWhileItTurns) {
    const RunResult run = Run(Script("spin_wheel.txt"), {"--seed", "11"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    const std::string button = "/ui/Win_SpinWindow~1Root~1BG~1btnHire";
    EXPECT_EQ(At(run.Line(10), button + "/Text/text"), "Free Spin");
    EXPECT_EQ(At(run.Line(10), button + "/icon/active"), false);
    EXPECT_EQ(At(run.Line(11), "/ok"), true);
    EXPECT_EQ(At(run.Line(14), button + "/Text/text"), "Spin") << "the free spin is taken";
    EXPECT_EQ(At(run.Line(14), button + "/icon/active"), true);

    // Turning: both buttons and the back key are refused, and nothing is paid yet.
    EXPECT_EQ(At(run.Line(17), "/ok"), true);
    EXPECT_EQ(At(run.Line(19), "/ok"), false);
    EXPECT_EQ(At(run.Line(20), "/ok"), false);
    EXPECT_EQ(At(run.Line(21), "/windows"),
              Json::parse(R"(["MainWindow","TopDataWindow","SpinWindow"])"));
    const Json before = At(run.Line(16), "/model/currencies");
    EXPECT_EQ(At(run.Line(22), "/model/currencies/tickets"), 0) << "the ticket paid the advert";
    EXPECT_EQ(At(run.Line(22), "/model/currencies/cash"), before["cash"]);
    EXPECT_EQ(At(run.Line(22), "/model/currencies/diamonds"), before["diamonds"]);

    // At rest: the segment whose turn cancels the wheel's sits under the pointer.
    const Json controls = At(run.Line(25), "/ui/Win_SpinWindow~1Root~1BG");
    ASSERT_TRUE(controls.is_object()) << run.Line(25).dump();
    const double wheel = Turn(controls, "spinBg");
    int under = -1;
    for (int i = 0; i < 8; ++i) {
        const std::string item = "spinBg/item" + std::to_string(i);
        if (Control(controls, item + "/Text", "active") != true) continue;
        const double off = std::fmod(wheel + Turn(controls, item) + 720.0, 360.0);
        if (std::min(off, 360.0 - off) < 0.5) under = i;
    }
    ASSERT_GE(under, 0) << controls.dump();
    ASSERT_LT(under, 6) << "only six prizes in the table";
    EXPECT_NE(under, 3) << "the item prize is never drawn";
    const std::string item = "spinBg/item" + std::to_string(under);
    EXPECT_EQ(Control(controls, "prize", "active"), true);
    EXPECT_EQ(Control(controls, "prize/txtCount", "text"),
              Control(controls, item + "/Text", "text"));
    const Json after = At(run.Line(24), "/model/currencies");
    EXPECT_NEAR(after["cash"].get<double>() - before["cash"].get<double>(), kPrizes[under].cash,
                1.0);
    EXPECT_DOUBLE_EQ(after["diamonds"].get<double>() - before["diamonds"].get<double>(),
                     kPrizes[under].diamonds);
    EXPECT_EQ(At(run.Line(28), "/windows"), Json::parse(R"(["MainWindow","TopDataWindow"])"));
}

// A quit (or a kill) while the wheel turns: the prize drawn for the tap is paid at the next
// start, once, and the free spin that paid for it stays taken.
TEST_F(SpinScript, APrizeDrawnBeforeTheGameEndedIsPaidAtTheNextStartOnce) {
    for (const char* end : {"quit", "kill"}) {
        SCOPED_TRACE(end);
        std::filesystem::remove_all(save.path());
        std::filesystem::create_directories(save.path());
        const RunResult spun =
            Run("wait main\ngrant cash 1000\nunlock 1\nopen SpinWindow\nadvance 20\n"
                "tap-on Win_SpinWindow/Root/BG/btnHire\nadvance 1s\ndump model\n" +
                    std::string(end) + "\n",
                {"--seed", "11"});
        ASSERT_EQ(spun.exitCode, 0) << spun.output << spun.log;
        ASSERT_FALSE(At(spun.Line(6), "/error").is_string()) << spun.Line(6).dump();
        EXPECT_EQ(At(spun.Line(8), "/model/spin/freeSpin"), false);
        const Json before = At(spun.Line(8), "/model/currencies");

        const RunResult next = Run("wait main\ndump model\n", {"--seed", "11"});
        ASSERT_EQ(next.exitCode, 0) << next.output << next.log;
        const Json after = At(next.Line(2), "/model/currencies");
        const double cash = after["cash"].get<double>() - before["cash"].get<double>();
        const double diamonds = after["diamonds"].get<double>() - before["diamonds"].get<double>();
        bool paidOnePrize = false;
        for (const Prize& prize : kPrizes) {
            if (prize.cash + prize.diamonds == 0) continue;
            paidOnePrize |= std::abs(cash - prize.cash) < 1.0 && diamonds == prize.diamonds;
        }
        EXPECT_TRUE(paidOnePrize) << "cash +" << cash << ", diamonds +" << diamonds;
        EXPECT_NE(next.log.find("paid after a restart"), std::string::npos) << next.log;
        EXPECT_EQ(At(next.Line(2), "/model/spin/freeSpin"), false) << "the spin stays taken";

        const RunResult again = Run("wait main\ndump model\n", {"--seed", "11"});
        EXPECT_EQ(At(again.Line(2), "/model/currencies/diamonds"), after["diamonds"]);
        EXPECT_EQ(again.log.find("paid after a restart"), std::string::npos) << "paid once";
    }
}

}  // namespace
}  // namespace catline::test
