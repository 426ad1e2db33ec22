/*
 * Feeds one research tab: it fetches the items of its type, gives the list their number and fills
 * cells through OnCell. A tap on the title goes to the window, which calls Show on both panels so
 * that one is visible and the other hidden. SetData and ClearData bracket each opening, while
 * RefreshList redraws rows without fetching the items again.
 */
#include "ui/upgrade/UpgradePanelProxy.h"

#include "engine/ui/RectTransform.h"
#include "model/upgrade/UpgradeMgr.h"
#include "ui/upgrade/UpgradeView.h"
#include "ui/upgrade/UpgradeWindow.h"

namespace catline {
namespace {

// Tab colours: the chosen tab bright, the other dimmed.
const engine::Color kTabOn{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kTabOff{0.62f, 0.66f, 0.74f, 1.0f};

}  // namespace

UpgradePanelProxy::UpgradePanelProxy(UpgradeWindow& window, engine::GameObject* root,
                                     UpgradeType type, engine::Button* title)
    : upgradeType(type), btnTitle(title), window_(window) {
    BindRoot(root);
    circularScroll = Get<engine::RecycleList>("panel");
    SR = Get<engine::ScrollRect>("panel");
    if (circularScroll) {
        circularScroll->SetCallback(
            [this](engine::GameObject& cell, int index) { OnCell(cell, index); });
    }
    // Hidden here; UpgradeView::SetData shows a cell once it has been filled.
    SetShown(GetObject("panel/upgrades/upgrade"), false);
}

void UpgradePanelProxy::Show(UpgradeType _currentType) {
    SetShown(ItemGO, _currentType == upgradeType);
    if (auto* image = btnTitle ? btnTitle->gameObject().GetComponent<engine::Image>() : nullptr) {
        image->color = _currentType == upgradeType ? kTabOn : kTabOff;
    }
}

void UpgradePanelProxy::SetData() {
    // Fetched before the cell count is set, because OnCell checks its index against this list.
    infoList = UpgradeMgr::Instance().GetTypeList(upgradeType);
    if (circularScroll) circularScroll->SetCellCount(static_cast<int>(infoList.size()));
    if (btnTitle) {
        // SetData runs at each opening; clearing first keeps a single listener on the title.
        btnTitle->RemoveAllListeners();
        btnTitle->AddListener([this] { OnTitleClick(); });
    }
    ScrollToTop();
}

void UpgradePanelProxy::ClearData() {
    if (btnTitle) btnTitle->RemoveAllListeners();
}

void UpgradePanelProxy::RefreshList() {
    if (circularScroll) circularScroll->RefreshAll();
}

void UpgradePanelProxy::OnTitleClick() { window_.ChangeUpgradeType(upgradeType); }

void UpgradePanelProxy::ScrollToTop() {
    if (!SR) return;
    // Left-over scroll speed would carry the content away from the top again.
    SR->StopMovement();
    if (engine::RectTransform* content = SR->content()) content->anchoredPosition = {0, 0};
    if (circularScroll) circularScroll->UpdateCells();
}

void UpgradePanelProxy::OnCell(engine::GameObject& cell, int index) {
    // The list counts cells from 1: with 8 items, index 1 reads infoList[0], index 8 reads
    // infoList[7], and 0 or 9 is ignored.
    if (index < 1 || index > static_cast<int>(infoList.size())) return;
    // A recycled cell keeps its view, so the component is added only on first use.
    UpgradeView& view = Util::AddMissingComponent<UpgradeView>(cell);
    view.SetData(cell, infoList[static_cast<size_t>(index - 1)], window_.buyAmount);
}

}  // namespace catline
