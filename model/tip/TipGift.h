#pragma once

#include "framework/table/RefEnums.h"
#include "model/tip/TipGiftInfo.h"
#include "model/tip/TipGroup.h"

namespace catline {

// The gift tips: a cash gift on one timer, a treasure chest on another, at most two out.
class TipGift : public TipGroup {
public:
    // One tip per gift row (rows of an unknown type are logged and left out), then the timers.
    void InitDic() override;
    // Both timers, while fewer than two gift tips are out.
    void m_Update(float deltaTime) override;
    // The random gift: always cash the first time, afterwards cash or nothing.
    void RandomTip() override;
    // The treasure chest; the research bonus shortens the next interval.
    void RandomGold();
    // With two tips out both timers stop at 0.
    void ChangeShowCount(int count) override;
    // The first gift tip of that type, or null.
    TipGiftInfo* GetGiftTip(TipGiftType type) const;

    float curTime = 0.0f;
    float giftTime = 0.0f;
    float baseGiftTime = 120.0f;
    float curGoldTime = 0.0f;
    float goldTime = 0.0f;
    float baseGoldTime = 180.0f;
    bool firstGift = true;
};

}  // namespace catline
