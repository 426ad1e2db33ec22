/*
 * Builds the shop's items from the RefShop table, grouped by kind, and handles their purchase. A
 * purchase arrives either as a TryUnLockItem message, which logs a refusal, or through Buy, which
 * can also show the player a tip; both test CanUnLock before calling UnLock. Completed tasks grant
 * their items by a separate path.
 */
#include "model/shop/ShopMgr.h"

#include <string>

#include "engine/log/Log.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/tips/MsgTipWindow.h"
#include "model/currency/CurrencyMgr.h"

namespace catline {

void ShopMgr::Init() {
    // Must be read before the items are built: each one's constructor calls Refresh, which asks
    // for UseItemId.
    m_useItemId = LocalSave::GetInt(USE_ITEM_ID, 0);
    itemInfoDic.clear();
    for (const auto& [id, row] : RefShop::cacheMap) {
        if (!IsEnumMember(row.ItemType)) {
            engine::Log::Error("RefShop " + std::to_string(id) + " has an unknown item type");
            continue;
        }
        // The item keeps a pointer to the table's row, so the rows must stay in place as long as
        // the items do.
        itemInfoDic[row.ItemType].emplace_back(&row);
    }
    InitMsg();
}

// One list serves both registering and unregistering, so a handler added here is also removed by
// ClearMsg.
std::vector<std::pair<SendType, BroadcastCallBack>> ShopMgr::Handlers() {
    return {
        {SendType::TryUnLockItem, BroadcastCallBack::Of<&ShopMgr::OnTryUnLockItem>(this)},
        {SendType::TaskComplete, BroadcastCallBack::Of<&ShopMgr::OnTaskComplete>(this)},
    };
}

void ShopMgr::InitMsg() {
    for (const auto& [type, callback] : Handlers()) Send::RegisterMsg(type, callback);
}

void ShopMgr::ClearMsg() {
    for (const auto& [type, callback] : Handlers()) Send::UnregisterMsg(type, callback);
}

void ShopMgr::Clear() { ClearMsg(); }

const std::vector<ShopItemInfo>& ShopMgr::GetTypeList(ItemType itemType) const {
    // Static, so the reference returned for a kind without items stays valid.
    static const std::vector<ShopItemInfo> kNone;
    const auto it = itemInfoDic.find(itemType);
    return it == itemInfoDic.end() ? kNone : it->second;
}

// The table row gives the kind, so only that kind's list is searched. The pointer returned is into
// that list and ends with the next Init, which clears it.
ShopItemInfo* ShopMgr::GetItemInfo(int itemId) {
    const RefShop* row = RefShop::cacheMap.Find(itemId);
    if (row == nullptr) return nullptr;
    const auto it = itemInfoDic.find(row->ItemType);
    if (it == itemInfoDic.end()) return nullptr;
    for (ShopItemInfo& item : it->second) {
        if (item.refShop->ItemId == itemId) return &item;
    }
    return nullptr;
}

bool ShopMgr::TryUnLockItem(int itemId) {
    ShopItemInfo* item = GetItemInfo(itemId);
    if (item == nullptr) {
        engine::Log::Error("iteminfo is null:" + std::to_string(itemId));
        return false;
    }
    if (!item->CanUnLock()) {
        engine::Log::Error("Condition is Fail:" + std::to_string(itemId));
        return false;
    }
    item->UnLock();
    return true;
}

bool ShopMgr::Buy(ShopItemInfo& item, std::optional<double> timeWarpAmount) {
    if (item.CanUnLock()) {
        item.UnLock(timeWarpAmount);
        return true;
    }
    // Only a shortage of diamonds is the player's to hear about; a broken row is logged.
    if (item.refShop->UnLockType == UnLockType::Diamond &&
        CurrencyMgr::Instance().Diamond() < item.refShop->Param) {
        MsgTipWindow::ShowTip("Not much diamonds");
    }
    return false;
}

bool ShopMgr::NeedsConfirm(const ShopItemInfo& item) {
    // A price of 99 diamonds goes straight through and 100 asks first; gold prices are not asked
    // about, however high.
    return item.refShop->UnLockType == UnLockType::Diamond &&
           item.refShop->Param >= kConfirmDiamonds;
}

void ShopMgr::SetUseItemId(int value) {
    // Changed and stored before the message goes out, so listeners read the new id.
    m_useItemId = value;
    LocalSave::SetInt(USE_ITEM_ID, value);
    Send::SendMsg(SendType::UseItemChange, {MsgValue(value)});
}

void ShopMgr::OnTryUnLockItem(MsgArgs args) { TryUnLockItem(args[0].AsInt()); }

void ShopMgr::OnTaskComplete(MsgArgs args) {
    const int taskId = args[0].AsInt();
    for (auto& [type, list] : itemInfoDic) {
        for (ShopItemInfo& item : list) {
            // Goes past CanUnLock, which refuses every Task item. The search does not stop at the
            // first match, so one task can grant several items.
            if (item.refShop->UnLockType == UnLockType::Task && item.refShop->Param == taskId) {
                item.UnLock();
            }
        }
    }
}

}  // namespace catline
