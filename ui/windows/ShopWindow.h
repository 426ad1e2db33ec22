// ShopWindow: the time warps and boosts in two groups, bought with the row's button; a purchase
// of 100 diamonds or more asks first. It is closed through the currency bar's close button,
// which it claims on opening and gives back however it closes.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/window/BaseWindowWrapper.h"
#include "model/shop/ShopItemInfo.h"

namespace catline {

// One row of a group: the item's amount or name, its badge, its price and buy button.
struct GroupItemView {
    engine::GameObject* ItemGO = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtMul = nullptr;
    engine::Button* button = nullptr;
    engine::Text* txtCost = nullptr;
    ShopItemInfo* info = nullptr;
    // The whole coins a time warp row shows: what a tap on it pays.
    double amount = 0.0;
};

// One group (time warps or boosts): its title, row template and rows.
struct ShopGroupView {
    engine::GameObject* ItemGO = nullptr;
    engine::GameObject* item = nullptr;
    std::vector<GroupItemView> viewList;
    ItemType kind = ItemType::TimeWarp;
};

class ShopWindow : public BaseWindowWrapper<ShopWindow> {
    ENGINE_COMPONENT(ShopWindow)
public:
    static constexpr float kRowHeight = 118.0f;
    static constexpr float kGroupTitle = 70.0f;
    static constexpr float kTopPadding = 15.0f;

    ShopWindow() = default;
    ShopWindow(const ShopWindow& other) : BaseWindowWrapper(other) {}

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnClose() override;
    // The time warp rows follow the income while the shop is open.
    void Update() override;
    void InitMsg() override;
    void ClearMsg() override;

    // Both groups from the model, at the income of this moment.
    void Refresh();
    // The row's buy button (the confirmation first for large diamond prices).
    void OnBuy(ShopItemInfo* info, engine::Transform& row);

private:
    void OnShopChange(MsgArgs args);
    void RefreshGroup(ShopGroupView& group);
    void RefreshRow(GroupItemView& view);
    void Buy(ShopItemInfo* info, engine::Vec3 position);
    // The row showing `info`, or null.
    const GroupItemView* RowOf(const ShopItemInfo* info) const;
    void ShowConfirm(ShopItemInfo* info, engine::Vec3 position);
    void HideConfirm();

    ShopGroupView timeWarpGroup;
    ShopGroupView boostGroup;
    engine::Weak<engine::RectTransform> groupParent;
    engine::GameObject* confirm = nullptr;
    engine::Text* txtConfirm = nullptr;
    ShopItemInfo* pending_ = nullptr;
    // The income the time warp rows were priced with.
    double pricedIncome_ = -1.0;
    engine::Vec3 pendingPos_{};
};

}  // namespace catline
