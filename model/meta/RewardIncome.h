// The income per second that rewards (spin prizes, gifts, time warps, the offline window and
// mission targets) are priced from, in one place so that every reward follows the same figure.
#pragma once

namespace catline {

// The whole game's income per second as the world manager last summed it, without the speed
// boost.
double RewardIncomePerSecond();

}  // namespace catline
