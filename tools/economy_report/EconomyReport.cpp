// economy_report: plays the shipped game headless with a simple player, on the real station and
// with the model alone, and writes the pacing table (Markdown) and its chart (PNG) of the real
// game. A line on standard error for every hour played.
//   economy_report [--assets DIR] [--hours H] [--table FILE] [--chart FILE] [--check]
//                  [--model-only] [--step S]
// --check exits with 1 when a pacing check fails; --model-only plays the model alone; --step
// plays the station on longer frames (seconds, at most 0.5).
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

int Usage() {
    std::cerr << "usage: economy_report [--assets DIR] [--hours H] [--table FILE] "
                 "[--chart FILE] [--check] [--model-only] [--step S]\n";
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
    bool modelOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--assets" && hasValue) {
            options.assets = argv[++i];
        } else if (arg == "--hours" && hasValue) {
            char* end = nullptr;
            options.hours = std::strtod(argv[++i], &end);
            if (end == nullptr || *end != '\0' || !(options.hours > 0.0)) return Usage();
        } else if (arg == "--table" && hasValue) {
            table = argv[++i];
        } else if (arg == "--chart" && hasValue) {
            chart = argv[++i];
        } else if (arg == "--check") {
            check = true;
        } else if (arg == "--step" && hasValue) {
            char* end = nullptr;
            options.step = std::strtod(argv[++i], &end);
            if (end == nullptr || *end != '\0' || !(options.step > 0.0) || options.step > 0.5) {
                return Usage();
            }
        } else if (arg == "--model-only") {
            modelOnly = true;
        } else {
            return Usage();
        }
    }
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);

    options.progress = true;
    SimOptions modelOptions = options;
    const SimResult model = RunEconomy(modelOptions);
    SimOptions stationOptions = options;
    stationOptions.station = true;
    const SimResult result = modelOnly ? model : RunEconomy(stationOptions);
    const std::vector<PacingCheck> checks = CheckPacing(result);
    const std::string chartName = std::filesystem::path(chart).filename().string();
    std::ofstream out(table, std::ios::binary);
    out << ReportMarkdown(result, model, checks, chartName);
    if (!out) {
        std::cerr << "economy_report: cannot write " << table << "\n";
        return 1;
    }
    if (!WriteChart(result, chart)) {
        std::cerr << "economy_report: cannot write " << chart << "\n";
        return 1;
    }
    bool pass = true;
    for (const PacingCheck& c : checks) {
        std::cout << (c.pass ? "pass  " : "FAIL  ") << c.rule << ": " << c.measured << "\n";
        pass = pass && c.pass;
    }
    std::cout << "played " << ClockText(result.horizon) << ", " << result.unlocks.size()
              << " carriages, " << result.lines.size() << " lines complete, "
              << result.rebuilds.size() << " rebuilds\n";
    return check && !pass ? 1 : 0;
}
