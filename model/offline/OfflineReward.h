#pragma once

#include <cstdint>
#include <string_view>

namespace catline {

// The offline window's reward, held in the stored preferences until it is paid: a second
// return while the window is open adds to it, and quitting with the window open keeps it for
// the next opening.
class OfflineReward {
public:
    static constexpr std::string_view OFFLINE_REWARD_KEY = "OfflineReward";
    static constexpr int kDiamondCost = 50;

    // Adds the absence priced at the reward income; the amount now waiting.
    static double Add(int64_t offlineSeconds);
    // The amount waiting (0 when none, or when the stored value is damaged: logged).
    static double Pending();
    // Pays the waiting amount times `multiple` through AddCoin and clears it; the cash paid.
    static double Collect(int multiple);
    // Fifty diamonds for three times the amount; false (nothing spent) when they are short.
    static bool CollectWithDiamonds();
};

}  // namespace catline
