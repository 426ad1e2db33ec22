// FlyRewardType: the rewards of the flying offer and of the running-bonus timers.
#pragma once

#include <cstdint>

namespace catline {

enum class FlyRewardType : int32_t { Coin = 0, AutoCollect = 1, Boost = 2, CrewMember = 3 };

}  // namespace catline
