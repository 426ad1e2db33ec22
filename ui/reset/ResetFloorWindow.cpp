/*
 * Shows what rebuilding a carriage brings and starts the rebuild after a rewarded request. The
 * carriage comes in through SetArgs, as a reference or an id, and is kept for the texts and for
 * the button. Whether it can be rebuilt is checked again on opening, on the tap and in the
 * request's own check, since its state can change in between.
 */
#include "ui/reset/ResetFloorWindow.h"

#include <string>

#include "engine/log/Log.h"
#include "framework/window/Util.h"
#include "model/factory/FactoryMgr.h"
#include "ui/common/RewardRequest.h"

namespace catline {

FloorInfo* ResetFloorWindow::FindFloor(int floorID) {
    // Searches line after line and stops at the first carriage with this id.
    for (const auto& line : FactoryMgr::Instance().FactoryDic()) {
        if (FloorInfo* floor = line->GetFloorInfoFromID(floorID)) return floor;
    }
    return nullptr;
}

void ResetFloorWindow::SetArgs(MsgArgs args) {
    FloorInfo* floor = nullptr;
    if (args.size() > 0) {
        if (args[0].kind() == MsgKind::Ref) {
            floor = args[0].AsRef<FloorInfo>();
        } else if (args[0].kind() == MsgKind::Int) {
            floor = FindFloor(args[0].AsInt());
        }
    }
    if (!floor) engine::Log::Warning("ResetFloorWindow opened without a carriage");
    // Called with null as well, so the carriage of an earlier opening is not kept by mistake.
    SetData(floor);
}

void ResetFloorWindow::InitCtrl() {
    txtCurStage = Child<engine::Text>("Root/BG/txtCurStage");
    txtNextStage = Child<engine::Text>("Root/BG/BG/txtNextStage");
    txtProfit = Child<engine::Text>("Root/BG/BG/txtProfit");
    imgIcon = Child<engine::Image>("Root/BG/BG/imgIcon");
    btnClose = Child<engine::Button>("Root/BG/btnClose");
    btnReset = Child<engine::Button>("Root/BG/Buttons/btnAD");
    if (btnClose) btnClose->AddListener([this] { CloseWindow(); });
    if (btnReset) btnReset->AddListener([this] { OnResetClick(); });
}

void ResetFloorWindow::SetData(FloorInfo* _info) {
    floorInfo = _info;
    Refresh();
}

// Filled again because the carriage's stage may have changed since SetArgs.
void ResetFloorWindow::OnPreOpen() { Refresh(); }

void ResetFloorWindow::OnOpen() {
    // Nothing to offer without a carriage that can be rebuilt (opened by mistake).
    if (!CanRebuild()) CloseWindow();
}

bool ResetFloorWindow::CanRebuild() const {
    // The null test comes first; the other two calls need a carriage.
    return floorInfo && floorInfo->CanReset() && !floorInfo->Building();
}

void ResetFloorWindow::Refresh() {
    if (!floorInfo) return;
    // At prestige level 2 the window reads "Stage 2 - MAX" and "Stage 3", with the sprite
    // "ranking3" and "Profit x4".
    const int p = floorInfo->PrestigeLv();
    // The medal of the stage a rebuild reaches ("ranking1" to "ranking10").
    const std::string medal = std::string(kMedalPrefix) + std::to_string(p + 1);
    Util::SetSprite(imgIcon, medal);
    Util::SetText(txtCurStage, "Stage {0} - MAX", {FormatArg(p)});
    Util::SetText(txtNextStage, "Stage {0}", {FormatArg(p + 1)});
    Util::SetText(txtProfit, "Profit x{0}", {FormatArg(kProfitFactor)});
}

void ResetFloorWindow::OnResetClick() {
    if (!CanRebuild()) return;
    // The carriage is copied into the callbacks, so giving the window another one during the
    // advert does not change which is rebuilt. The window itself is held weakly, as it may be gone
    // by then.
    FloorInfo* floor = floorInfo;
    engine::Weak<ResetFloorWindow> self(this);
    // A watched advert rebuilds the carriage it was asked for, while it can still be rebuilt,
    // even if the window closed meanwhile.
    RequestReward(
        AdType::Prestige, "ResetFloorWindow",
        [floor] { return floor->CanReset() && !floor->Building(); },
        [self, floor] {
            floor->Build();
            ResetFloorWindow* w = self.get();
            // Closes only a window that is still open on this same carriage; one that has moved on
            // to another stays.
            if (w && w->hasOpen && w->floorInfo == floor) w->CloseWindow();
        });
}

}  // namespace catline
