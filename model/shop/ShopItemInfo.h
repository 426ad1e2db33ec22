#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/table/RefShop.h"

namespace catline {

enum class ShopItemState : int32_t {
    InUse = 0,
    CanUse = 1,
    Lock = 2,
};

// One item of the shop: a time warp or a boost, its price and how it is paid.
class ShopItemInfo {
public:
    static constexpr std::string_view UNLOCK_KEY = "UnLockItemId";

    explicit ShopItemInfo(const RefShop* row);

    void Refresh();
    // Whether it can be bought now (logs why for the kinds the game cannot sell).
    bool CanUnLock() const;
    // Takes the price and grants the item; the caller tested CanUnLock. A time warp pays
    // `timeWarpAmount` when given (what the shop's row showed at the tap), else the amount now.
    void UnLock(std::optional<double> timeWarpAmount = std::nullopt);
    // The cash a time warp pays at the income of this moment.
    double GetTimeWarpAmount() const;

    const RefShop* refShop = nullptr;
    ShopItemState itemState = ShopItemState::Lock;
};

}  // namespace catline
