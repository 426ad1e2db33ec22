/*
 * Judges a recorded run against fixed pacing limits and writes it up as a Markdown page.
 * CheckPacing turns the result into rule, measured text and verdict. ReportMarkdown takes those
 * verdicts from its caller and prints them without judging again, followed by tables of lines and
 * carriages and a comparison with the model's run. Both get carriage waits from Waits, so the
 * growth that is checked is the growth shown in the table. Nothing is kept between calls.
 */
#include "ReportTable.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace catline::report {
namespace {

// Limits are in seconds, apart from the growth limit, which is a ratio. The first line's window is
// 3000 to 4500 s.
constexpr double kFirstUpgradeLimit = 30.0;
constexpr double kWaitGrowthLimit = 3.0;
constexpr double kFirstLineLow = 50.0 * 60.0;
constexpr double kFirstLineHigh = 75.0 * 60.0;
constexpr double kAllLinesLow = 55.0 * 3600.0;
constexpr double kAllLinesHigh = 70.0 * 3600.0;
// Waits shorter than this are bursts of cheap carriages, not waits the player feels.
constexpr double kFeltWait = 30.0;

std::string Fixed(double value, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    return buffer;
}

// 12345 has exponent 4 and prints as "1.23e4". Values under 1000 print plainly, which also keeps
// zero and negatives away from log10.
std::string Scientific(double value) {
    if (!std::isfinite(value)) return "not finite";
    if (value < 1000.0) return Fixed(value, 0);
    const int exponent = static_cast<int>(std::floor(std::log10(value)));
    return Fixed(value / std::pow(10.0, exponent), 2) + "e" + std::to_string(exponent);
}

struct Wait {
    int floor = 0;
    double wait = 0.0;
    double growth = 0.0;  // wait / previous felt wait; 0 when there is none
};

// Gives one entry per unlock in the same order, which ReportMarkdown relies on when it indexes
// both lists together. Unlocks at 100, 110 and 400 s give waits of 100, 10 and 290; the 10 is too
// short to count, so the last growth is 290 / 100 = 2.9.
std::vector<Wait> Waits(const SimResult& result) {
    std::vector<Wait> waits;
    double previousTime = 0.0;
    double previousFelt = 0.0;
    for (const UnlockEvent& u : result.unlocks) {
        Wait w{u.floor, u.time - previousTime, 0.0};
        // Must come before previousFelt is updated, or each felt wait would be compared with
        // itself.
        if (previousFelt > 0.0 && w.wait >= kFeltWait) w.growth = w.wait / previousFelt;
        if (w.wait >= kFeltWait) previousFelt = w.wait;
        // Moves on after short waits too: a wait always starts at the carriage before, even when
        // its growth is measured against an older one.
        previousTime = u.time;
        waits.push_back(w);
    }
    return waits;
}

}  // namespace

std::string ClockText(double seconds) {
    // Rounding to whole seconds before splitting lets the carry reach the minutes: 59.6 s becomes
    // "0:01:00", not 60 seconds. Hours are not wrapped into days.
    const long total = std::lround(seconds);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60,
                  total % 60);
    return buffer;
}

std::vector<PacingCheck> CheckPacing(const SimResult& result) {
    std::vector<PacingCheck> checks;
    checks.push_back({"every table loads without an error line",
                      std::to_string(result.tableErrors) + " error lines",
                      result.tableErrors == 0});
    checks.push_back({"every cost and income stays finite",
                      "largest figure " + Scientific(result.largestCost), result.allFinite});
    // firstUpgrade is -1 when nothing was upgraded, so the lower bound is needed to stop that from
    // passing as an early upgrade.
    checks.push_back({"first upgrade within 30 s",
                      result.firstUpgrade < 0.0 ? "none" : Fixed(result.firstUpgrade, 1) + " s",
                      result.firstUpgrade >= 0.0 && result.firstUpgrade <= kFirstUpgradeLimit});
    // Waits without a growth figure hold 0 and never replace the worst. A run with fewer than two
    // felt waits therefore passes, showing x0.00 and carriage 0.
    double worst = 0.0;
    int worstFloor = 0;
    for (const Wait& w : Waits(result)) {
        if (w.growth > worst) {
            worst = w.growth;
            worstFloor = w.floor;
        }
    }
    checks.push_back(
        {"no wait for a carriage longer than 3x the wait before it",
         "largest growth x" + Fixed(worst, 2) + " (carriage " + std::to_string(worstFloor) + ")",
         worst <= kWaitGrowthLimit});
    double firstLine = -1.0;
    for (const LineEvent& l : result.lines) {
        if (l.line == 1) firstLine = l.time;
    }
    // An unfinished line counts as a failure only once the run has lasted past the upper limit. A
    // one-hour run without it leaves the row out, since 3600 s is under 4500 s and the line could
    // still be on time.
    if (firstLine >= 0.0 || result.horizon >= kFirstLineHigh) {
        checks.push_back({"first line complete between 0:50 and 1:15",
                          firstLine < 0.0 ? "not complete" : ClockText(firstLine),
                          firstLine >= kFirstLineLow && firstLine <= kFirstLineHigh});
    }
    // Uses the last entry as the finishing time, so the lines must be recorded in the order they
    // were completed. Requiring a lineCount above zero keeps back() off an empty list.
    const double allLines =
        result.lineCount > 0 && static_cast<int>(result.lines.size()) == result.lineCount
            ? result.lines.back().time
            : -1.0;
    // Same rule as for the first line: no row while the run is too short to tell, and a failure
    // once 70 hours have passed without every line.
    if (allLines >= 0.0 || result.horizon >= kAllLinesHigh) {
        checks.push_back(
            {"all " + std::to_string(result.lineCount) + " lines complete between 55 and 70 hours",
             allLines < 0.0 ? "not complete" : ClockText(allLines),
             allLines >= kAllLinesLow && allLines <= kAllLinesHigh});
    }
    return checks;
}

std::string ReportMarkdown(const SimResult& result, const SimResult& model,
                           const std::vector<PacingCheck>& checks, const std::string& chartName) {
    std::ostringstream out;
    // Fixed text, with nothing in it taken from the result. A change to how the player buys or to
    // the step length has to be carried over here by hand.
    out << "# Economy report\n\n"
        << "Written by `economy_report` (tools/economy_report) from the shipped tables in "
           "`assets/refdata/` and the shipped station. Regenerate it after changing the "
           "content:\n\n"
        << "    economy_report --table docs/economy.md --chart docs/economy.png\n\n"
        << "How the run plays:\n\n"
        << "- The real game runs headless on the fixed step of 1/60 s with a fresh save: its "
           "station scene, trains and passengers, and every manager of the game. The current "
           "line earns what its riders pay. Every other line with carriages in service fills "
           "its stash each frame from the line's income, as the game does, and the player "
           "collects every stash once a minute. The tutorial's first check is taken as done. "
           "The chart shows the cash credited per second over each minute (fares and the "
           "stashes collected).\n"
        << "- A simple player stands on one line and buys there the purchase with the best "
           "income per cost, measured as the seconds until it has paid for itself, the wait "
           "to afford it included: a carriage unlock (a permit counts both of its payments; "
           "the new carriage is valued by what its own riders will pay), an upgrade, a seat "
           "row, or cash research that raises what riders pay, each valued with the line's "
           "income worked out from its cycle. Once every carriage of its line runs it also "
           "weighs the next line's first carriage and moves on with it. A permit counts "
           "down whatever else is bought, so the player starts the next one the moment it can "
           "pay for it, and pays the second time as soon as it has ended. It rebuilds a "
           "carriage the moment it can (the rebuild's advert is taken as watched: it is the "
           "only way to rebuild); the carriage finishes its rebuild at the train's next "
           "stop.\n"
        << "- It watches no other advert, skips no permit, spends no diamonds (no CEOs, no "
           "epic research), plays no missions, spins, gifts or shop items, and is never "
           "away.\n"
        << "- The same player also plays the model alone, the current line credited at the "
           "model's income each frame; the last section sets the two side by side.\n\n";
    out << "Played " << ClockText(result.horizon) << " over " << result.lineCount << " lines ("
        << result.carriageCount << " carriages): " << result.unlocks.size()
        << " carriages unlocked, " << result.lines.size() << " lines complete, "
        << result.rebuilds.size() << " rebuilds, " << result.upgrades << " upgrades, "
        << result.seats << " seat rows, " << result.researches << " research levels.";
    // A negative worldReset means it never came due, and the sentence is left out.
    if (result.worldReset >= 0.0) {
        out << " Every line finished, the world reset came due at " << ClockText(result.worldReset)
            << " and the run ends there.";
    }
    out << "\n\n";
    out << "![cash per second over time](" << chartName << ")\n\n";

    out << "## Pacing checks\n\n| Rule | Measured | |\n|---|---|---|\n";
    for (const PacingCheck& c : checks) {
        out << "| " << c.rule << " | " << c.measured << " | " << (c.pass ? "pass" : "FAIL")
            << " |\n";
    }

    std::map<int, int> rebuildsPerLine;
    std::map<int, std::string> rebuildTimes;
    for (const RebuildEvent& r : result.rebuilds) {
        ++rebuildsPerLine[(r.floor - 1) / 10 + 1];
        // Indexing creates an empty cell at a floor's first rebuild, so the comma is added only
        // from the second time on.
        std::string& cell = rebuildTimes[r.floor];
        if (!cell.empty()) cell += ", ";
        cell += ClockText(r.time);
    }
    out << "\n## Lines\n\n| Line | Complete at | Since the line before | Rebuilds |\n"
        << "|---|---|---|---|\n";
    // Starts at zero, so the first line's gap is its full completion time.
    double previous = 0.0;
    for (const LineEvent& l : result.lines) {
        // Indexing the map yields 0 for a line that had no rebuilds.
        out << "| " << l.line << " | " << ClockText(l.time) << " | " << ClockText(l.time - previous)
            << " | " << rebuildsPerLine[l.line] << " |\n";
        previous = l.time;
    }

    out << "\n## Carriages\n\nWait: time since the carriage before entered service. Growth: "
           "the wait over the last wait of at least "
        << Fixed(kFeltWait, 0) << " s (shorter waits are bursts of cheap carriages).\n\n"
        << "| Carriage | Line | Permit started | In service at | Wait | Growth | Rebuilds at |\n"
        << "|---|---|---|---|---|---|---|\n";
    const std::vector<Wait> waits = Waits(result);
    for (size_t i = 0; i < result.unlocks.size(); ++i) {
        const UnlockEvent& u = result.unlocks[i];
        // Missing figures become blank cells: a negative permitStart means no permit, and a growth
        // of 0 means there was nothing to compare with.
        out << "| " << u.floor << " | " << (u.floor - 1) / 10 + 1 << " | "
            << (u.permitStart < 0.0 ? "" : ClockText(u.permitStart)) << " | " << ClockText(u.time)
            << " | " << ClockText(waits[i].wait) << " | "
            << (waits[i].growth > 0.0 ? "x" + Fixed(waits[i].growth, 2) : "") << " | "
            << rebuildTimes[u.floor] << " |\n";
    }

    out << "\n## The real game against the model\n\n"
        << "Each line complete, in the real game and with the model alone crediting the line's "
           "income (the same player, the same tables).\n\n"
        << "| Line | Real game | Model | Model / real |\n|---|---|---|---|\n";
    // Keyed by line number because the two runs may not have completed the same lines, so
    // positions in the lists need not match.
    std::map<int, double> modelLines;
    for (const LineEvent& l : model.lines) modelLines[l.line] = l.time;
    for (const LineEvent& l : result.lines) {
        // find tells a line the model never completed from one with a time, and leaves its cells
        // blank. Otherwise 3000 s in the model against 4000 s in the real game prints 0.750; below
        // 1 the model was faster.
        const auto m = modelLines.find(l.line);
        out << "| " << l.line << " | " << ClockText(l.time) << " | "
            << (m == modelLines.end() ? "" : ClockText(m->second)) << " | "
            << (m == modelLines.end() || l.time <= 0.0 ? "" : Fixed(m->second / l.time, 3))
            << " |\n";
    }
    return out.str();
}

}  // namespace catline::report
