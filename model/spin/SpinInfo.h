#pragma once

#include "framework/table/RefSpin.h"

namespace catline {

// One prize of the wheel.
class SpinInfo {
public:
    explicit SpinInfo(const RefSpin* row) : refSpin(row) {}

    // Cash: that many seconds of the game's income; diamonds: the row's value.
    double GetRewardValue() const;
    // Grants the prize at the income of this moment; the amount granted.
    double GetReward() const;
    // The row's weight as the draw counts it (0 for a prize the game cannot grant).
    int Weight() const;

    const RefSpin* refSpin = nullptr;
};

}  // namespace catline
