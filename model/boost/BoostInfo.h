#pragma once

#include <string_view>

#include "framework/table/RefBoost.h"

namespace catline {

// The backpack of one boost row: how many of these boosts the player holds.
class BoostInfo {
public:
    // Followed by the row's Index.
    static constexpr std::string_view BOOST_BACKPACK_KEY = "BoostBackpack_";

    // Reads the stored count.
    explicit BoostInfo(const RefBoost* refBoost);

    const RefBoost* refBoost = nullptr;
    int index = 0;

    int BoostBackpack() const { return m_boostBackpack; }
    // Stores at once and sends BoostBackpackChange.
    void SetBoostBackpack(int value);

    // Takes `count` boosts from the backpack and runs them (Time x count seconds); logs
    // "Not much boost_<index>" and changes nothing when the backpack holds fewer.
    void Use(int count = 1);
    // One more boost in the backpack.
    void Add(bool showTip = true);

private:
    int m_boostBackpack = 0;
};

}  // namespace catline
