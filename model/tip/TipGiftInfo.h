#pragma once

#include "framework/table/RefTipGift.h"
#include "model/tip/TipInfo.h"

namespace catline {

class TipGift;

// A gift tip: a cash gift or a treasure chest.
class TipGiftInfo : public TipInfo {
public:
    TipGiftInfo(TipGift* group, const RefTipGift* row)
        : TipInfo(TipType::Gift), tipGift(group), refTipGift(row) {}

    // Gift tips are not used up: the same one can be out twice.
    void Use() override {}
    // Back from the screen: the group counts one tip fewer.
    void Recycle() override;
    // "Upgrade_Treasure" for a treasure chest on a line with a map, else "chest_16".
    std::string GetIconStr(bool isBtnIcon = true, int factoryID = 0) const override;
    // A freshly drawn cash amount: 10 to 29 times the income per second, times 3 for a
    // treasure chest or 0.3 for a cash gift.
    double GetRewardCount() const;
    TipGiftType GiftType() const { return refTipGift->TipGiftType; }

    TipGift* tipGift = nullptr;
    const RefTipGift* refTipGift = nullptr;
};

}  // namespace catline
