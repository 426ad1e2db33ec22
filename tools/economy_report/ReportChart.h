// ReportChart: draws the run as a PNG: cash per second (log scale) over the first two hours
// and over the whole run, with carriage unlocks, rebuilds and finished lines marked.
#pragma once

#include <string>

#include "EconomySim.h"

namespace catline::report {

// False when the file cannot be written.
bool WriteChart(const SimResult& result, const std::string& path);

}  // namespace catline::report
