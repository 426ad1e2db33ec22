/*
 * Decides whether a shop row can be bought and carries out the purchase. CanUnLock only tests,
 * while UnLock takes the price and grants the item without testing again, so a buyer must call
 * them in that order. Prices and balances go through CurrencyMgr, boosts through BoostMgr, and a
 * time warp is priced from FactoryMgr's income.
 */
#include "model/shop/ShopItemInfo.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/tips/MsgTipWindow.h"
#include "framework/tools/ToolMgr.h"
#include "model/boost/BoostMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryMgr.h"
#include "model/shop/ShopMgr.h"

namespace catline {

ShopItemInfo::ShopItemInfo(const RefShop* row) : refShop(row) { Refresh(); }

// Being in use wins over the stored unlock flag, so the item ShopMgr names is InUse even if it was
// never marked unlocked.
void ShopItemInfo::Refresh() {
    const bool unlocked =
        LocalSave::GetBool(std::string(UNLOCK_KEY) + std::to_string(refShop->ItemId), false);
    itemState = unlocked ? ShopItemState::CanUse : ShopItemState::Lock;
    if (ShopMgr::Instance().UseItemId() == refShop->ItemId) itemState = ShopItemState::InUse;
}

bool ShopItemInfo::CanUnLock() const {
    // A boost row naming no boost would take the price and grant nothing.
    if (refShop->ItemType == ItemType::Boost &&
        BoostMgr::Instance().GetInfo(refShop->Value) == nullptr) {
        engine::Log::Error("BoostInfo is null!");
        return false;
    }
    // A negative price would pay the buyer.
    if (refShop->Param < 0) {
        engine::Log::Error("shop item " + std::to_string(refShop->ItemId) +
                           " has a negative price");
        return false;
    }
    const CurrencyMgr& currency = CurrencyMgr::Instance();
    switch (refShop->UnLockType) {
        case UnLockType::None:
            return true;
        case UnLockType::Gold:
            return currency.Gold() >= refShop->Param;
        // For this kind Param is a task id, not a price. Such an item cannot be bought;
        // ShopMgr::OnTaskComplete grants it by calling UnLock directly.
        case UnLockType::Task:
            engine::Log::Error("taskinfo is null:" + std::to_string(refShop->Param));
            return false;
        case UnLockType::Diamond:
            return currency.Diamond() >= refShop->Param;
        case UnLockType::AD:
            engine::Log::Error("not define type:AD");
            return false;
        default:
            engine::Log::Error("not define type:" +
                               std::to_string(static_cast<int>(refShop->UnLockType)));
            return false;
    }
}

// Value is a number of seconds: at an income of 20 a second, 3600 pays 72000. The result moves
// with the income, so two calls may differ.
double ShopItemInfo::GetTimeWarpAmount() const {
    return FactoryMgr::Instance().GetRewardPerSecondIncome() * refShop->Value;
}

void ShopItemInfo::UnLock(std::optional<double> timeWarpAmount) {
    CurrencyMgr& currency = CurrencyMgr::Instance();
    // Only diamonds and gold are charged; the other unlock kinds pass through and the item is
    // granted free.
    if (refShop->UnLockType == UnLockType::Diamond) {
        currency.SetDiamond(currency.Diamond() - refShop->Param);
    } else if (refShop->UnLockType == UnLockType::Gold) {
        currency.MinusCoin(refShop->Param);
    }
    if (refShop->ItemType == ItemType::TimeWarp) {
        // Fixed once here, so the cash credited and the tip rest on the same figure even if the
        // credit changes the income. value_or works out its argument even when an amount was
        // given.
        const double amount = timeWarpAmount.value_or(GetTimeWarpAmount());
        currency.AddCoin(amount);
        // The tip names what was credited, in whole coins (the window's row shows the same).
        MsgTipWindow::ShowTip("Get {0} Cash!",
                              {ToolMgr::Instance().ACNum(std::round(amount), false, 3)});
    } else if (refShop->ItemType == ItemType::Boost) {
        BoostMgr::Instance().AddBoost(refShop->Value, true, true);
        MsgTipWindow::ShowTip("Get {0} Boost!", {refShop->Desc});
    }
    Send::SendMsg(SendType::UnLockItemSuccess, {MsgValue(itemState)});
}

}  // namespace catline
