/*
 * Supplies a gift tip's icon and reward, and frees its place in the TipGift group when it returns.
 */
#include "model/tip/TipGiftInfo.h"

#include "framework/tools/ToolMgr.h"
#include "model/factory/FactoryMgr.h"
#include "model/tip/TipGift.h"

namespace catline {

void TipGiftInfo::Recycle() {
    canUse = true;
    if (tipGift != nullptr) tipGift->ChangeShowCount(-1);
}

std::string TipGiftInfo::GetIconStr(bool /*isBtnIcon*/, int factoryID) const {
    if (GiftType() == TipGiftType::GoldProduct &&
        FactoryMgr::Instance().GetMapFromID(factoryID) != nullptr) {
        return "Upgrade_Treasure";
    }
    return "chest_16";
}

double TipGiftInfo::GetRewardCount() const {
    // Every call draws again, so a caller that shows an amount must keep it to pay the same. At
    // income 100 and r = 20, a chest gives 6000 and a cash gift about 600.
    const int r = ToolMgr::Instance().Range(10, 30);
    const double f = GiftType() == TipGiftType::GoldProduct ? 3.0 : static_cast<double>(0.3f);
    return FactoryMgr::Instance().GetRewardPerSecondIncome() * r * f;
}

}  // namespace catline
