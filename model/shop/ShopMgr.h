#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/bus/BroadcastCallBack.h"
#include "framework/bus/SendType.h"
#include "framework/core/Singleton.h"
#include "model/shop/ShopItemInfo.h"

namespace catline {

// The shop's items by kind and their purchase.
class ShopMgr : public Singleton<ShopMgr> {
public:
    static constexpr std::string_view USE_ITEM_ID = "UseItemID";
    // Diamond prices from this one on ask the player to confirm.
    static constexpr int kConfirmDiamonds = 100;

    // The items in table order by kind, then the handlers.
    void Init();
    void InitMsg();
    void Clear();
    void ClearMsg();

    // The items of that kind (empty when there is none).
    const std::vector<ShopItemInfo>& GetTypeList(ItemType itemType) const;
    ShopItemInfo* GetItemInfo(int itemId);
    // Buys the item when it can be bought; false (with its error line) otherwise.
    bool TryUnLockItem(int itemId);
    // The row's buy button: buys it, or tells the player diamonds are short; whether bought.
    // A time warp pays `timeWarpAmount` when given (the amount its row showed).
    bool Buy(ShopItemInfo& item, std::optional<double> timeWarpAmount = std::nullopt);
    // A purchase of 100 diamonds or more is confirmed first.
    static bool NeedsConfirm(const ShopItemInfo& item);

    int UseItemId() const { return m_useItemId; }
    // Stores and sends UseItemChange.
    void SetUseItemId(int value);

private:
    std::vector<std::pair<SendType, BroadcastCallBack>> Handlers();
    void OnTryUnLockItem(MsgArgs args);
    void OnTaskComplete(MsgArgs args);

    std::map<ItemType, std::vector<ShopItemInfo>> itemInfoDic;
    int m_useItemId = 0;
};

}  // namespace catline
