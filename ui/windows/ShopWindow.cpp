/*
 * Builds the shop's rows from ShopMgr's lists and carries a tap through to the purchase. Refresh
 * fills both groups and then lays them out; RefreshGroup clones rows from a hidden template and
 * RefreshRow writes their contents. A tap goes to OnBuy, which either calls Buy or parks the item
 * in pending_ until the confirmation is answered. Time warp rows remember the amount they show,
 * and Buy passes that same amount to ShopMgr. Update reprices those rows when the income changes.
 */
#include "ui/windows/ShopWindow.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/ui/ScrollRect.h"
#include "framework/bus/Send.h"
#include "framework/table/RefBoost.h"
#include "framework/tools/Format.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/SoundMgr.h"
#include "framework/window/Util.h"
#include "model/boost/BoostMgr.h"
#include "model/currency/CurrencyType.h"
#include "model/factory/FactoryMgr.h"
#include "model/shop/ShopMgr.h"
#include "ui/common/FlyCoins.h"

namespace catline {
namespace {

// Accepts a null root, so callers can look up controls without checking the parent first.
template <class T>
T* Find(engine::GameObject* root, std::string_view path) {
    return root ? Util::GetChildControl<T>(root, path) : nullptr;
}

}  // namespace

void ShopWindow::InitCtrl() {
    groupParent = Child<engine::RectTransform>("Root/Scroll/groups");
    // Ties a group to its place in the layout and to its kind of item. Both pointers stay null
    // when the path is missing, and the refresh methods skip such a group.
    const auto bind = [this](ShopGroupView& group, std::string_view path, ItemType kind) {
        engine::Transform* t = transform().Find(path);
        group.ItemGO = t ? &t->gameObject() : nullptr;
        group.kind = kind;
        if (engine::Transform* item = t ? t->Find("plane/item") : nullptr) {
            group.item = &item->gameObject();
            // The template itself is never shown; RefreshGroup activates its clones.
            group.item->SetActive(false);
        }
    };
    bind(timeWarpGroup, "Root/Scroll/groups/TimeWarp", ItemType::TimeWarp);
    bind(boostGroup, "Root/Scroll/groups/Boost", ItemType::Boost);
    if (engine::Transform* t = transform().Find("Root/Confirm")) {
        confirm = &t->gameObject();
        confirm->SetActive(false);
        txtConfirm = Find<engine::Text>(confirm, "BG/txtTip");
        if (auto* yes = Find<engine::Button>(confirm, "BG/btnYes")) {
            yes->AddListener([this] {
                // Copied first because HideConfirm clears pending_. pendingPos_ is left alone by
                // it and can still be read afterwards.
                ShopItemInfo* info = pending_;
                HideConfirm();
                if (info) Buy(info, pendingPos_);
            });
        }
        if (auto* no = Find<engine::Button>(confirm, "BG/btnNo")) {
            no->AddListener([this] { HideConfirm(); });
        }
    }
}

void ShopWindow::OnPreOpen() {
    HideConfirm();
    Refresh();
    // Every opening starts at the top of the list.
    if (engine::RectTransform* content = groupParent.get())
        content->anchoredPosition = {0.0f, 0.0f};
    // A scroll still gliding from the last visit would carry the list away from the top again.
    if (auto* scroll = Child<engine::ScrollRect>("Root/Scroll")) scroll->StopMovement();
}

void ShopWindow::OnOpen() { Send::SendMsg(SendType::ShowTopClose, {MsgValue(WindowName())}); }

void ShopWindow::OnClose() {
    // However the shop closes (the bar's button, Escape, a group close), the bar gets its clock
    // back; an empty name clears its close state.
    HideConfirm();
    Send::SendMsg(SendType::ShowTopClose, {MsgValue(std::string())});
    BaseWindowWrapper::OnClose();
}

void ShopWindow::Update() {
    // A rebuild, an upgrade or a boost under the open shop changes what a time warp is worth:
    // the rows show the new figure at once, so a tap pays what it shows.
    if (FactoryMgr::Instance().GetRewardPerSecondIncome() != pricedIncome_) {
        RefreshGroup(timeWarpGroup);
    }
}

// Both messages lead to a full Refresh, so the rows are reread from the model whichever of them
// arrives.
void ShopWindow::InitMsg() {
    Send::RegisterMsg(SendType::UnLockItemSuccess,
                      BroadcastCallBack::Of<&ShopWindow::OnShopChange>(this));
    Send::RegisterMsg(SendType::UseItemChange,
                      BroadcastCallBack::Of<&ShopWindow::OnShopChange>(this));
}

void ShopWindow::ClearMsg() {
    Send::UnregisterMsg(SendType::UnLockItemSuccess,
                        BroadcastCallBack::Of<&ShopWindow::OnShopChange>(this));
    Send::UnregisterMsg(SendType::UseItemChange,
                        BroadcastCallBack::Of<&ShopWindow::OnShopChange>(this));
}

void ShopWindow::OnShopChange(MsgArgs /*args*/) { Refresh(); }

void ShopWindow::Refresh() {
    // The rows are filled before the layout, though the heights below come from the model's lists,
    // not from the row objects.
    RefreshGroup(timeWarpGroup);
    RefreshGroup(boostGroup);
    // The groups stack from the top: each as tall as its title and rows; the scrolling
    // content is as tall as all of them, so the last row can be scrolled into view.
    float y = -kTopPadding;
    for (ShopGroupView* group : {&timeWarpGroup, &boostGroup}) {
        // A group missing from the layout takes up no height; the next one moves up into its
        // place.
        if (!group->ItemGO) continue;
        auto* rect = group->ItemGO->GetComponent<engine::RectTransform>();
        const auto rows = static_cast<float>(ShopMgr::Instance().GetTypeList(group->kind).size());
        // Three rows give 70 + 3 * 118 = 424. The first group starts at -15, so the second starts
        // at -15 - 424 - 20 = -459.
        const float height = kGroupTitle + rows * kRowHeight;
        if (rect) {
            rect->anchoredPosition = {0.0f, y};
            rect->sizeDelta = {rect->sizeDelta.x, height};
        }
        // The gap of 20 is added after the last group too. With two rows there (306), y ends at
        // -785 and the content becomes 785 tall, with the last gap as bottom margin.
        y -= height + 20.0f;
    }
    if (engine::RectTransform* content = groupParent.get()) {
        content->sizeDelta = {content->sizeDelta.x, -y};
    }
}

// Rows are reused: clones are added only while there are fewer than items, and surplus ones are
// hidden, not destroyed. Calling this again therefore adds no duplicate rows or listeners.
void ShopWindow::RefreshGroup(ShopGroupView& group) {
    if (!group.item) return;
    const std::vector<ShopItemInfo>& items = ShopMgr::Instance().GetTypeList(group.kind);
    engine::Scene* scene = gameObject().scene();
    // Without a scene nothing can be cloned; the check ends the loop, which would otherwise never
    // finish.
    while (group.viewList.size() < items.size() && scene) {
        engine::GameObject& go = scene->Instantiate(*group.item, group.item->transform().parent());
        // Numbered so each row has its own path ("item1", "item2", ...).
        go.SetName("item" + std::to_string(group.viewList.size() + 1));
        GroupItemView view;
        view.ItemGO = &go;
        view.txtTitle = Find<engine::Text>(&go, "BG/txtCount");
        view.imgIcon = Find<engine::Image>(&go, "BG/bg/icon (1)");
        view.txtMul = Find<engine::Text>(&go, "BG/bg/txtMul");
        view.button = Find<engine::Button>(&go, "BG/btnBuy");
        view.txtCost = Find<engine::Text>(&go, "BG/btnBuy/txtCount");
        // The listener keeps the row's index, not its address: push_back may move the vector's
        // elements and leave a pointer dangling. The group can be held by reference because it is
        // a member of this window.
        const size_t index = group.viewList.size();
        if (view.button) {
            view.button->AddListener([this, &group, index] {
                GroupItemView& v = group.viewList[index];
                // The item is looked up at the tap, so the listener follows whatever the row shows
                // now; a row without an item ignores it.
                if (v.info) OnBuy(v.info, v.ItemGO->transform());
            });
        }
        group.viewList.push_back(view);
    }
    for (size_t i = 0; i < group.viewList.size(); ++i) {
        GroupItemView& view = group.viewList[i];
        if (i >= items.size()) {
            // Cleared so that RowOf and the listener cannot find an item through a hidden row.
            view.info = nullptr;
            view.ItemGO->SetActive(false);
            continue;
        }
        // Rows point into the manager's list, which never changes after start-up.
        view.info = const_cast<ShopItemInfo*>(&items[i]);
        view.ItemGO->SetActive(true);
        if (auto* rect = view.ItemGO->GetComponent<engine::RectTransform>()) {
            // Offsets count down from the first row: 0, -118, -236 and so on.
            rect->anchoredPosition = {0.0f, -static_cast<float>(i) * kRowHeight};
        }
        RefreshRow(view);
    }
}

// Needs view.info to be set already, as RefreshGroup does just before the call.
void ShopWindow::RefreshRow(GroupItemView& view) {
    const RefShop& row = *view.info->refShop;
    Util::SetTextFormat(view.txtCost, std::to_string(row.Param));
    if (row.ItemType == ItemType::TimeWarp) {
        Util::SetText(view.txtMul, row.Desc);
        // Cash is credited in whole coins: the row shows what a purchase will credit.
        pricedIncome_ = FactoryMgr::Instance().GetRewardPerSecondIncome();
        // Kept in full on the row, since the label is only a formatted version of it and cannot be
        // read back for the purchase.
        view.amount = std::round(view.info->GetTimeWarpAmount());
        Util::SetTextFormat(view.txtTitle, ToolMgr::Instance().ACNum(view.amount, false, 3));
        Util::SetSprite(view.imgIcon, "coin_34");
        return;
    }
    BoostInfo* boost = BoostMgr::Instance().GetInfo(row.Value);
    // Without boost data the row keeps its earlier name, badge and icon; only the price has been
    // written by then.
    if (boost == nullptr || boost->refBoost == nullptr) {
        engine::Log::Error("BoostInfo is null!");
        return;
    }
    Util::SetTextFormat(view.txtMul, "x" + FormatGeneral(boost->refBoost->Multiple));
    Util::SetText(view.txtTitle, row.Desc);
    Util::SetSprite(view.imgIcon, boost->refBoost->IconStr);
}

void ShopWindow::OnBuy(ShopItemInfo* info, engine::Transform& row) {
    // The question is asked only for an item that can be unlocked. One that cannot goes straight
    // to Buy, so the player does not confirm a purchase first and see it refused after.
    if (ShopMgr::NeedsConfirm(*info) && info->CanUnLock()) {
        // The start point for the coins is taken at the tap and stored with the pending item, as
        // the row itself is not kept.
        ShowConfirm(info, FlyStartOf(row.gameObject()));
        return;
    }
    Buy(info, FlyStartOf(row.gameObject()));
}

// Compares addresses, not contents, which works because rows and callers point at the same entries
// of ShopMgr's lists. The result points into viewList, so use it before more rows are added.
const GroupItemView* ShopWindow::RowOf(const ShopItemInfo* info) const {
    for (const ShopGroupView* group : {&timeWarpGroup, &boostGroup}) {
        for (const GroupItemView& view : group->viewList) {
            if (view.info == info) return &view;
        }
    }
    return nullptr;
}

void ShopWindow::Buy(ShopItemInfo* info, engine::Vec3 position) {
    // Stays empty for boosts and when no row shows the item; a time warp carries the rounded
    // amount from its row.
    std::optional<double> shown;
    if (info->refShop->ItemType == ItemType::TimeWarp) {
        if (const GroupItemView* row = RowOf(info)) shown = row->amount;
    }
    // A refusal ends here with a sound, before any coins fly.
    if (!ShopMgr::Instance().Buy(*info, shown)) {
        SoundMgr::Instance().PlayDenied();
        return;
    }
    // Only a time warp sends coins flying, since it is the one that pays cash.
    if (info->refShop->ItemType == ItemType::TimeWarp) {
        Send::SendMsg(SendType::ShowFlyCoin,
                      {MsgValue(CurrencyType::Cash), MsgValue(position), MsgValue(int32_t{20})});
    }
}

void ShopWindow::ShowConfirm(ShopItemInfo* info, engine::Vec3 position) {
    // Set before the panel appears, because the yes button acts on whatever is pending at that
    // moment.
    pending_ = info;
    pendingPos_ = position;
    Util::SetText(txtConfirm, "Buy for {0} diamonds?",
                  std::vector<FormatArg>{FormatArg(info->refShop->Param)});
    if (confirm) confirm->SetActive(true);
}

// Also serves as the no button and runs on opening and closing, so an unanswered question cannot
// lead to a purchase later.
void ShopWindow::HideConfirm() {
    pending_ = nullptr;
    if (confirm) confirm->SetActive(false);
}

}  // namespace catline
