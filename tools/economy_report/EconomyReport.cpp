// economy_report: plays the shipped economy headless with a simple player and writes the
// pacing table (Markdown) and its chart (PNG).
//   economy_report [--assets DIR] [--hours H] [--table FILE] [--chart FILE] [--check]
// --check exits with 1 when a pacing check fails.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "EconomySim.h"
#include "ReportChart.h"
#include "ReportTable.h"
#include "engine/log/Log.h"

namespace {

// Answers 2 so that a script can tell a bad command line from a failed write or a failed check,
// which both exit with 1.
int Usage() {
    std::cerr << "usage: economy_report [--assets DIR] [--hours H] [--table FILE] "
                 "[--chart FILE] [--check]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace catline::report;
    SimOptions options;
    options.assets = CATLINE_SOURCE_ASSETS;
    std::string table = "economy.md";
    std::string chart = "economy.png";
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last matches no branch below and ends in Usage.
        const bool hasValue = i + 1 < argc;
        if (arg == "--assets" && hasValue) {
            options.assets = argv[++i];
        } else if (arg == "--hours" && hasValue) {
            char* end = nullptr;
            options.hours = std::strtod(argv[++i], &end);
            // The end pointer refuses trailing characters such as "12h". The negated comparison
            // refuses zero and negative hours and also NaN, which a plain <= 0.0 would let
            // through.
            if (end == nullptr || *end != '\0' || !(options.hours > 0.0)) return Usage();
        } else if (arg == "--table" && hasValue) {
            table = argv[++i];
        } else if (arg == "--chart" && hasValue) {
            chart = argv[++i];
        } else if (arg == "--check") {
            check = true;
        } else {
            return Usage();
        }
    }
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);

    const SimResult result = RunEconomy(options);
    const std::vector<PacingCheck> checks = CheckPacing(result);
    // The table gets the bare file name: "out/economy.png" becomes "economy.png".
    const std::string chartName = std::filesystem::path(chart).filename().string();
    std::ofstream out(table, std::ios::binary);
    out << ReportMarkdown(result, checks, chartName);
    // A failed open leaves the stream in a failed state and the insertion above does nothing, so
    // this one test covers it too.
    if (!out) {
        std::cerr << "economy_report: cannot write " << table << "\n";
        return 1;
    }
    if (!WriteChart(result, chart)) {
        std::cerr << "economy_report: cannot write " << chart << "\n";
        return 1;
    }
    bool pass = true;
    // The loop does not stop at the first failure, so the output lists every check.
    for (const PacingCheck& c : checks) {
        std::cout << (c.pass ? "pass  " : "FAIL  ") << c.rule << ": " << c.measured << "\n";
        pass = pass && c.pass;
    }
    std::cout << "played " << ClockText(result.horizon) << ", " << result.unlocks.size()
              << " carriages, " << result.lines.size() << " lines complete, "
              << result.rebuilds.size() << " rebuilds\n";
    // Without --check a failed check is still printed as FAIL, but the exit code stays 0.
    return check && !pass ? 1 : 0;
}
