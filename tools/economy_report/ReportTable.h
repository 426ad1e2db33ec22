// ReportTable: the pacing report as a Markdown page, and the pacing checks it states.
#pragma once

#include <string>
#include <vector>

#include "EconomySim.h"

namespace catline::report {

struct PacingCheck {
    std::string rule;
    std::string measured;
    bool pass = false;
};

// The checks on the recorded run: first upgrade, carriage waits, first line, figures.
std::vector<PacingCheck> CheckPacing(const SimResult& result);

// "1:02:03" for 3723 seconds.
std::string ClockText(double seconds);

// The whole page: header with the assumptions, the checks, lines, carriages and rebuilds of
// the real game's run, then its lines against the model's run.
std::string ReportMarkdown(const SimResult& result, const SimResult& model,
                           const std::vector<PacingCheck>& checks, const std::string& chartName);

}  // namespace catline::report
