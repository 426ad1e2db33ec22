#pragma once

#include <cstdint>
#include <string_view>

#include "framework/core/Singleton.h"

namespace catline {

// Owns cash, diamonds and ad-skip tickets: every write rounds, stores at once and announces.
class CurrencyMgr : public Singleton<CurrencyMgr> {
public:
    static constexpr std::string_view GOLD_KEY = "Gold";
    static constexpr std::string_view DIAMOND_KEY = "Diamond";
    static constexpr std::string_view NOT_ADS_TICKET_KEY = "NotAdsTicket";

    // Reads the three balances; sends nothing.
    void Init();
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}

    double Gold() const { return gold_; }
    // Rounds half to even, stores the "0" text of `value`, sends GoldChange(delta, balance)
    // with the delta taken from the unrounded value.
    void SetGold(double value);
    double Diamond() const { return diamond_; }
    // Rounds half to even, stores the rounded balance, sends DiamondChange.
    void SetDiamond(double value);
    int32_t NotAdsTicket() const { return notAdsTicket_; }
    void SetNotAdsTicket(int32_t value);

    // Earned cash; counts toward earn missions.
    void AddCoin(double value);
    // Spent cash; counts |value| toward spend missions.
    void MinusCoin(double value);
    void AddDiamond(double value);
    void MinusDiamond(double value);

private:
    static double ReadStored(std::string_view key);

    double gold_ = 0.0;
    double diamond_ = 0.0;
    int32_t notAdsTicket_ = 0;
};

}  // namespace catline
