// RewardRequest: asks the advert glue for a rewarded advert and grants its reward at most once,
// and only while the offer it was asked for still stands. A failed advert is logged and grants
// nothing; one closed early reports nothing and grants nothing.
#pragma once

#include <functional>
#include <string_view>

#include "services/ads/AdType.h"

namespace catline {

// `who` names the asker in the log. `stillValid` is asked when the reward arrives (the window
// closed or the offer changed: nothing granted).
void RequestReward(AdType type, std::string_view who, std::function<bool()> stillValid,
                   std::function<void()> grant);

}  // namespace catline
