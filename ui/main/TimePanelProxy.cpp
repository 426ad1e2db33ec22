/*
 * Shows the remaining time of each running bonus as a row and packs the visible rows into a
 * column. Between SetData and ClearData, bus messages switch rows on and off through ShowView,
 * which then lays out the column again. Update only rewrites the texts; the seconds come from
 * FactoryMgr, so no countdown is kept here.
 */
#include "ui/main/TimePanelProxy.h"

#include "engine/time/Time.h"
#include "framework/bus/Send.h"
#include "framework/tools/ToolMgr.h"
#include "model/factory/FactoryMgr.h"

namespace catline {

// BindRoot comes first because the lookups that follow work from the bound root.
TimeProgressView::TimeProgressView(engine::GameObject* root, FlyRewardType type) : FLyType(type) {
    BindRoot(root);
    imgIcon = Get<engine::Image>("Icon");
    txtTime = Get<engine::Text>("Text");
}

void TimeProgressView::Refresh() {
    const FactoryMgr& world = FactoryMgr::Instance();
    // Stays 0 for Coin, which has no running time.
    int seconds = 0;
    switch (FLyType) {
        case FlyRewardType::AutoCollect:
            seconds = world.GetCollectTime();
            break;
        case FlyRewardType::Boost:
            seconds = world.GetBoostTime();
            break;
        case FlyRewardType::CrewMember:
            seconds = world.GetCrewMemberTime();
            break;
        case FlyRewardType::Coin:
            break;
    }
    if (txtTime) txtTime->SetText(ToolMgr::Instance().GetTimeDesc(static_cast<float>(seconds)));
}

void TimeProgressView::Show(bool show) {
    IsShow = show;
    // The text is written before the row appears, so it does not show a stale time from its last
    // use.
    Refresh();
    SetShown(ItemGO, show);
}

TimePanelProxy::TimePanelProxy(engine::GameObject* root) {
    BindRoot(root);
    rectTr = Get<engine::RectTransform>("");
    for (auto [name, type] : {std::pair{"AutoCollect", FlyRewardType::AutoCollect},
                              std::pair{"Boost", FlyRewardType::Boost},
                              std::pair{"CrewMember", FlyRewardType::CrewMember}}) {
        // The order of this list is the order of the rows on screen. GetView hands out pointers
        // into the vector, so adding rows later could leave such pointers dangling.
        viewList.emplace_back(GetObject(name), type);
        // Hidden until the model announces the bonus.
        SetShown(viewList.back().ItemGO, false);
    }
}

// Pair each call with ClearData, which removes the same three handlers.
void TimePanelProxy::SetData() {
    RefreshHeight();
    Send::RegisterMsg(SendType::AutoCollectOpen,
                      BroadcastCallBack::Of<&TimePanelProxy::OnAutoCollectOpen>(this));
    Send::RegisterMsg(SendType::SpeedBoostOpen,
                      BroadcastCallBack::Of<&TimePanelProxy::OnSpeedBoostOpen>(this));
    Send::RegisterMsg(SendType::CrewMemberOpen,
                      BroadcastCallBack::Of<&TimePanelProxy::OnCrewMemberOpen>(this));
    SetShown(ItemGO, true);
}

void TimePanelProxy::ClearData() {
    Send::UnregisterMsg(SendType::AutoCollectOpen,
                        BroadcastCallBack::Of<&TimePanelProxy::OnAutoCollectOpen>(this));
    Send::UnregisterMsg(SendType::SpeedBoostOpen,
                        BroadcastCallBack::Of<&TimePanelProxy::OnSpeedBoostOpen>(this));
    Send::UnregisterMsg(SendType::CrewMemberOpen,
                        BroadcastCallBack::Of<&TimePanelProxy::OnCrewMemberOpen>(this));
    SetShown(ItemGO, false);
}

TimeProgressView* TimePanelProxy::GetView(FlyRewardType type) {
    for (TimeProgressView& view : viewList) {
        if (view.FLyType == type) return &view;
    }
    return nullptr;
}

void TimePanelProxy::OnAutoCollectOpen(MsgArgs args) { ShowView(FlyRewardType::AutoCollect, args); }
void TimePanelProxy::OnSpeedBoostOpen(MsgArgs args) { ShowView(FlyRewardType::Boost, args); }
void TimePanelProxy::OnCrewMemberOpen(MsgArgs args) { ShowView(FlyRewardType::CrewMember, args); }

void TimePanelProxy::ShowView(FlyRewardType type, MsgArgs args) {
    // A message without a leading Bool is dropped, since it does not say whether the bonus starts
    // or ends.
    if (args.empty() || args[0].kind() != MsgKind::Bool) return;
    if (TimeProgressView* view = GetView(type)) view->Show(args[0].AsBool());
    RefreshHeight();
}

// Each visible row takes 64 + 8 = 72 units. With AutoCollect hidden and the other two on show,
// Boost sits at y 0, CrewMember at -72, and the column is 144 high.
void TimePanelProxy::RefreshHeight() {
    int count = 0;
    // The views stack from the top in their fixed order, leaving no gap for hidden ones.
    for (TimeProgressView& view : viewList) {
        if (!view.IsShow) continue;
        if (auto* rt = view.Get<engine::RectTransform>("")) {
            rt->anchoredPosition.y = -static_cast<float>(count) * (kCellHeight + kSpacing);
        }
        ++count;
    }
    // Checked only after the rows are placed: when one bonus replaces another the count stays the
    // same, but the positions still have to change.
    if (count == activeCount) return;
    activeCount = count;
    if (rectTr) rectTr->sizeDelta.y = (kCellHeight + kSpacing) * static_cast<float>(count);
}

void TimePanelProxy::Update() {
    if (!IsShown()) return;
    curTime += engine::Time::deltaTime();
    if (curTime < refreshTime) return;
    // The overshoot is dropped, so a refresh can come slightly later than one second after the
    // last. The shown time does not drift, because Refresh reads it from the model.
    curTime = 0.0f;
    for (TimeProgressView& view : viewList) view.Refresh();
}

}  // namespace catline
