// LineIncome: what a line's riders pay per second, worked out from its carriages, their bought
// places, the station's timings, the line's research and the boosts running. The HUD, the
// stashes, offline time and every reward priced from income read this one figure.
#pragma once

#include <array>

namespace catline {

class FactoryInfo;

// What runs game-wide besides the line itself.
struct IncomeConditions {
    bool speedBoost = false;
    bool crewMember = false;
    // The timed boosts' total multiplier of every fare.
    float boostMul = 1.0f;
};

struct CarriageIncome {
    double riders = 0.0;
    double faresPerCycle = 0.0;
    double cashPerSecond = 0.0;
};

struct LineIncome {
    // Stop to stop: leaving, boarding, the trip.
    double cycleSeconds = 0.0;
    double faresPerSecond = 0.0;
    double cashPerSecond = 0.0;
    // By position in the line (0 to 9).
    std::array<CarriageIncome, 10> carriages{};
};

// The speed boost pays this much more per fare while it runs (the station runs twice as fast).
inline constexpr double kSpeedBoostFareMul = 1.5;

// The conditions of this moment: the speed boost, the crew member and the timed boosts.
IncomeConditions CurrentIncomeConditions();
LineIncome CountLineIncome(const FactoryInfo& line, const IncomeConditions& when);

}  // namespace catline
