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

// A line as the income needs it, by position in the line (0 to 9): plain data, so a player can
// also ask what a purchase would change.
struct CarriageInput {
    bool inService = false;
    int rows = 1;       // bought seat rows
    double gain = 0.0;  // what one fare is worth before the boosts
    float efficiencyMul = 1.0f;
};

struct LineInput {
    // The station layout the line is shown with (its map row's "Factory_N_1": N).
    int layout = 1;
    // The train's speed from the line's research.
    float conveyorMul = 1.0f;
    std::array<CarriageInput, 10> carriages{};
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
LineInput LineInputOf(const FactoryInfo& line);
// The station layout of a line: the N of its map row's scene object "Factory_N_1", or the
// first layout when the row is missing or names something else (the scene shows that one).
int StationLayoutOf(int lineId);
LineIncome CountLineIncome(const LineInput& line, const IncomeConditions& when);
LineIncome CountLineIncome(const FactoryInfo& line, const IncomeConditions& when);

}  // namespace catline
