/*
 * Lists the current missions as rows cloned from a hidden template and directs the claim
 * animation. A MissionComplete message sets inAnim and starts the row's slide-out; OnSlideOutDone
 * clears it and refills the list with the new missions. While inAnim is set, the list is not
 * refilled and the window's own close call is ignored.
 */
#include "ui/mission/MissionWindow.h"

#include "engine/core/Scene.h"
#include "framework/bus/Send.h"
#include "model/mission/MissionMgr.h"

namespace catline {

void MissionWindow::InitCtrl() {
    btnClose = Child<engine::Button>("Root/BG/btnClose");
    if (engine::Transform* t = transform().Find("Root/BG/missions/mission")) {
        rowTemplate = &t->gameObject();
        // The template serves only as the source for clones and is not a row itself.
        rowTemplate->SetActive(false);
    }
    if (btnClose) btnClose->AddListener([this] { CloseWindow(); });
}

void MissionWindow::CloseWindow() {
    if (!inAnim) BaseWindowWrapper::CloseWindow();
}

void MissionWindow::OnPreOpen() {
    RefreshList();
    Send::SendMsg(SendType::SetTimeGo, {false});
}

void MissionWindow::OnClose() {
    // Closed mid-slide from outside (the window manager): the rows come back whole.
    for (auto& view : viewList) view->FinishSlide();
    inAnim = false;
    Send::SendMsg(SendType::SetTimeGo, {true});
    BaseWindowWrapper::OnClose();
}

void MissionWindow::InitMsg() {
    Send::RegisterMsg(SendType::MissionValueChange,
                      BroadcastCallBack::Of<&MissionWindow::OnMissionValueChange>(this));
    Send::RegisterMsg(SendType::MissionComplete,
                      BroadcastCallBack::Of<&MissionWindow::OnMissionComplete>(this));
}

void MissionWindow::ClearMsg() {
    Send::UnregisterMsg(SendType::MissionValueChange,
                        BroadcastCallBack::Of<&MissionWindow::OnMissionValueChange>(this));
    Send::UnregisterMsg(SendType::MissionComplete,
                        BroadcastCallBack::Of<&MissionWindow::OnMissionComplete>(this));
}

// Rows are reused by index and cloned only when there are more slots than rows. With 3 slots and 2
// rows, one clone is added; with 3 rows and 2 slots, the third is hidden and kept.
void MissionWindow::RefreshList() {
    // Refilling now would show the new mission in the row that is still sliding out.
    if (inAnim) return;
    const auto& slots = MissionMgr::Instance().CurMissionList();
    engine::Scene* scene = gameObject().scene();
    engine::Transform* parent = rowTemplate ? rowTemplate->transform().parent() : nullptr;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (i >= viewList.size()) {
            if (!rowTemplate || !scene || !parent) break;
            engine::GameObject& row = scene->Instantiate(*rowTemplate, parent);
            row.SetName("mission_" + std::to_string(i));
            viewList.push_back(std::make_unique<MissionView>(*this, &row));
        }
        viewList[i]->SetData(slots[i].get());
    }
    for (size_t i = slots.size(); i < viewList.size(); ++i) viewList[i]->Hide();
}

// Gives null for an index outside the list: with 3 rows, 0 to 2 are valid.
MissionView* MissionWindow::RowOf(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= viewList.size()) return nullptr;
    return viewList[static_cast<size_t>(index)].get();
}

void MissionWindow::OnMissionComplete(MsgArgs args) {
    if (args.size() < 1 || args[0].kind() != MsgKind::Int) return;
    MissionView* row = RowOf(args[0].AsInt());
    if (!row) {
        // Without a row there is no slide to wait for, so the list is refilled at once.
        RefreshList();
        return;
    }
    // Set before SlideOut, which can call OnSlideOutDone immediately when the row has no
    // background. In the other order the flag would stay set and block closing and refreshing.
    inAnim = true;
    row->SlideOut();
}

void MissionWindow::OnSlideOutDone() {
    // Cleared first, because RefreshList returns early while it is set.
    inAnim = false;
    RefreshList();
}

}  // namespace catline
