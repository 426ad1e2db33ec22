/*
 * Chooses which line's view is on screen and passes game messages on to it. Views are made the
 * first time a line is shown and kept by line id, so coming back to a line sets the same view up
 * again. Init creates the base scene, shows the model's current line and then registers the
 * handlers; Update and LateUpdate drive only the current view. lastFactoryInfo remembers the line
 * set up last, so a request for the same one changes nothing until ResetCurrent clears it.
 */
#include "scene/factory/FactoryViewMgr.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/assets/LocalAssetMgr.h"
#include "framework/bus/Send.h"
#include "framework/window/ObjectPool.h"
#include "framework/window/SoundMgr.h"
#include "framework/window/SoundNames.h"
#include "model/factory/FactoryInfo.h"
#include "scene/panel/StationPanels.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"
#include "scene/factory/FactoryView.h"
#include "scene/factory/FloorView.h"

namespace catline {
namespace {

// Gives null when the message has no arguments or its first one isn't a reference. The handlers
// can pass that straight on, as GetFloorViewWithInfo answers null with null.
FloorInfo* FloorOfMsg(MsgArgs args) {
    return args.size() > 0 && args[0].kind() == MsgKind::Ref ? args[0].AsRef<FloorInfo>() : nullptr;
}

}  // namespace

FactoryViewMgr::FactoryViewMgr() = default;

// The callbacks are bound to this object, so they have to leave the bus before it is gone.
FactoryViewMgr::~FactoryViewMgr() {
    if (registered_) ClearMsg();
}

// Can be called again: the base scene is made once, and a call that found no active scene or no
// template leaves world_ null for the next one to retry. On the first call the line is shown
// before the handlers are registered, so messages sent during its setup don't come back here.
void FactoryViewMgr::Init() {
    if (!world_) {
        if (engine::Scene* scene = engine::Scene::Active()) {
            if (const engine::GameObject* base = LocalAssetMgr::Instance().Load_Template(kBaseScene)) {
                world_ = &scene->Instantiate(*base);
            }
        }
    }
    InitFactory();
    InitMsg();
    // A line shown while the boost runs, or after speed research, runs at its speed at once.
    if (currentFactoryView) currentFactoryView->RefreshSpeed();
}

// Only takes the handlers off the bus; the views and the current line stay as they are, and a
// later Init registers again.
void FactoryViewMgr::Clear() { ClearMsg(); }

// The one table for both registering and unregistering, so a message added here is also removed
// again. It is rebuilt on each call, which means unregistering relies on a fresh callback being
// equal to the registered one. Gold, diamonds and RefreshFloorView share a handler, as do the
// speed boost and research.
std::vector<std::pair<SendType, BroadcastCallBack>> FactoryViewMgr::Handlers() {
    using S = SendType;
    using B = BroadcastCallBack;
    return {
        {S::PreFactory, B::Of<&FactoryViewMgr::OnPreFactory>(this)},
        {S::GoldChange, B::Of<&FactoryViewMgr::OnRefreshUI>(this)},
        {S::WorldChange, B::Of<&FactoryViewMgr::OnWorldChange>(this)},
        {S::NextFactory, B::Of<&FactoryViewMgr::OnNextFactory>(this)},
        {S::FloorUpgrade, B::Of<&FactoryViewMgr::OnFloorUpgrade>(this)},
        {S::CloseFloorUI, B::Of<&FactoryViewMgr::OnCloseFloorUI>(this)},
        {S::UnlockAllView, B::Of<&FactoryViewMgr::OnUnlockAllView>(this)},
        {S::DiamondChange, B::Of<&FactoryViewMgr::OnRefreshUI>(this)},
        {S::FloorEarnCoin, B::Of<&FactoryViewMgr::OnFloorEarnCoin>(this)},
        {S::FactoryChange, B::Of<&FactoryViewMgr::OnFactoryChange>(this)},
        {S::SpeedBoostOpen, B::Of<&FactoryViewMgr::OnRefreshSpeed>(this)},
        {S::RefreshFloorView, B::Of<&FactoryViewMgr::OnRefreshUI>(this)},
        {S::UnlockFloorSuccess, B::Of<&FactoryViewMgr::OnUnlockFloorSuccess>(this)},
        {S::FloorPrestigeUpgrade, B::Of<&FactoryViewMgr::OnFloorPrestigeUpgrade>(this)},
        {S::RefreshAllFloorGain, B::Of<&FactoryViewMgr::OnRefreshAllFloorGain>(this)},
        {S::CheckCarIsReady, B::Of<&FactoryViewMgr::OnCheckCarIsReady>(this)},
        {S::CheckCatIsLeave, B::Of<&FactoryViewMgr::OnCheckCatIsLeave>(this)},
        {S::ResearchRefresh, B::Of<&FactoryViewMgr::OnRefreshSpeed>(this)},
        {S::BuildFloor, B::Of<&FactoryViewMgr::OnBuildFloor>(this)},
        {S::CatTryGoLine, B::Of<&FactoryViewMgr::OnCatTryGoLine>(this)},
        {S::RefreshFloorSitView, B::Of<&FactoryViewMgr::OnRefreshFloorSitView>(this)},
        {S::LineGuide, B::Of<&FactoryViewMgr::OnLineGuide>(this)},
        {S::FinishGuideLine, B::Of<&FactoryViewMgr::OnFinishGuideLine>(this)},
    };
}

void FactoryViewMgr::InitMsg() {
    // A second registration would run each handler twice per message, so the flag lets only the
    // first through until ClearMsg resets it.
    if (registered_) return;
    registered_ = true;
    for (const auto& [type, cb] : Handlers()) Send::RegisterMsg(type, cb);
}

void FactoryViewMgr::ClearMsg() {
    if (!registered_) return;
    registered_ = false;
    for (const auto& [type, cb] : Handlers()) Send::UnregisterMsg(type, cb);
}

void FactoryViewMgr::Update() {
    if (currentFactoryView) currentFactoryView->Update(engine::Time::deltaTime());
}

// The panels come after the view, so they see the carriages and cats as this frame left them. They
// are updated even when no line is shown.
void FactoryViewMgr::LateUpdate() {
    if (currentFactoryView) currentFactoryView->LateUpdate(engine::Time::deltaTime());
    StationPanels::Instance().LateUpdate();
}

FactoryView* FactoryViewMgr::GetFactoryView(int factoryID) const {
    const auto it = factoryViewDic.find(factoryID);
    return it == factoryViewDic.end() ? nullptr : it->second.get();
}

// Returns null in three cases: no line given, the line already set up last, or no scene object to
// be had. Callers therefore can't read null as an error.
FactoryView* FactoryViewMgr::CreateView(FactoryInfo* factoryInfo, int factoryID,
                                        bool /*isShowAnim*/, bool isRight) {
    if (!factoryInfo || factoryInfo == lastFactoryInfo) return nullptr;
    FactoryView* view = GetFactoryView(factoryInfo->FactoryID);
    if (!view) {
        const RefMap* map = FactoryMgr::Instance().GetMapFromID(factoryID);
        // A line without a map row uses the default scene object, and so does one whose named
        // object the pool can't supply. If the default itself was the one that failed, it isn't
        // asked for again.
        std::string name = map ? map->MapName : kDefaultLine;
        if (!map) {
            engine::Log::Warning("FactoryViewMgr: line " + std::to_string(factoryID) +
                                 " has no map row, showing " + kDefaultLine);
        }
        // Under the base scene, after its camera: a search for the camera stops before the line.
        engine::Transform* parent = world_ ? &world_->transform() : nullptr;
        engine::GameObject* go = ObjectPool::Instance().Get("Factory", name, parent, true);
        if (!go && name != kDefaultLine) {
            engine::Log::Warning("FactoryViewMgr: no scene object " + name + " for line " +
                                 std::to_string(factoryID) + ", showing " + kDefaultLine);
            go = ObjectPool::Instance().Get("Factory", kDefaultLine, parent, true);
        }
        if (!go) {
            engine::Log::Error("FactoryViewMgr: no scene object for line " +
                               std::to_string(factoryID));
            return nullptr;
        }
        auto made = std::make_unique<FactoryView>(*go);
        view = made.get();
        // The map owns the view under the line's id, so the raw pointers handed out stay valid
        // when further lines are added.
        factoryViewDic[factoryInfo->FactoryID] = std::move(made);
    }
    // Set only once there is a view, so a line that failed for want of a scene object can be tried
    // again.
    lastFactoryInfo = factoryInfo;
    // A view still on screen (the model rebuilt its lines) is hidden before it is set up again.
    if (view->State == ItemState::InUse) view->ClearData();
    view->SetData(factoryInfo, isRight);
    return view;
}

// When the current line is already on screen CreateView gives null, and the view stays untouched.
void FactoryViewMgr::InitFactory() {
    FactoryInfo* info = FactoryMgr::Instance().GetCurrentFactory();
    if (!info) return;
    if (FactoryView* view = CreateView(info, FactoryMgr::Instance().CurFactoryID())) {
        if (currentFactoryView && currentFactoryView != view) currentFactoryView->ClearData();
        currentFactoryView = view;
    }
}

// Forgets which line is shown but keeps the views in factoryViewDic. Clearing lastFactoryInfo
// matters as much as the view pointer: without it CreateView would refuse to show the same line
// again.
void FactoryViewMgr::ResetCurrent() {
    currentFactoryView = nullptr;
    lastFactoryInfo = nullptr;
}

void FactoryViewMgr::NextFactor(bool isNext) {
    FactoryInfo* info = FactoryMgr::Instance().GetNextFactory(isNext);
    // With no line in that direction nothing has been touched yet, and the present one stays on
    // screen.
    if (!info || info->FactoryID == 0) return;
    FactoryView* previous = currentFactoryView;
    // The old line is cleared before the next is set up. The reset also covers the case where the
    // model hands back the same line, which CreateView would otherwise turn down.
    if (previous) {
        previous->ClearData();
        ResetCurrent();
    }
    if (FactoryView* view = CreateView(info, info->FactoryID, false, isNext)) {
        currentFactoryView = view;
        // The model's current id moves only after the view exists, so it doesn't point at a line
        // that could not be shown.
        FactoryMgr::Instance().SetCurFactoryID(info->FactoryID);
    }
}

// Clears the views of all lines, hidden ones included, since they may still hold data of the old
// world. The reset has to come before InitFactory, or a line with an unchanged info pointer would
// not be shown again.
void FactoryViewMgr::OnWorldChange(MsgArgs /*args*/) {
    for (const auto& [id, view] : factoryViewDic) view->ClearData();
    ResetCurrent();
    InitFactory();
}

void FactoryViewMgr::OnPreFactory(MsgArgs /*args*/) { NextFactor(false); }
void FactoryViewMgr::OnNextFactory(MsgArgs /*args*/) { NextFactor(true); }
// Without a reset, unlike a world change: a message for the line already shown does nothing.
void FactoryViewMgr::OnFactoryChange(MsgArgs /*args*/) { InitFactory(); }

void FactoryViewMgr::OnRefreshUI(MsgArgs /*args*/) {
    if (currentFactoryView) currentFactoryView->RefreshUI();
}

void FactoryViewMgr::OnFloorUpgrade(MsgArgs args) {
    if (!currentFactoryView) return;
    // The whole train is refreshed first, so the upgraded carriage plays its effect on its new
    // look. A message without a floor still gets the refresh.
    currentFactoryView->RefreshFloor();
    if (FloorView* floor = currentFactoryView->GetFloorViewWithInfo(FloorOfMsg(args))) {
        floor->UpgradeSuccess();
    }
}

void FactoryViewMgr::OnCloseFloorUI(MsgArgs /*args*/) {
    if (currentFactoryView) currentFactoryView->CloseFloorUI();
}

void FactoryViewMgr::OnUnlockAllView(MsgArgs /*args*/) {
    if (currentFactoryView) currentFactoryView->RefreshFloor();
}

void FactoryViewMgr::OnFloorEarnCoin(MsgArgs args) {
    // Needs two arguments, the floor id and then the amount; a shorter message is dropped before
    // either is read.
    if (!currentFactoryView || args.size() < 2) return;
    FloorView* floor = currentFactoryView->GetFloorViewWithID(args[0].AsInt());
    if (!floor) return;  // not a carriage of this line: nothing to show
    floor->ShowEarn(args[1].AsDouble());
}

void FactoryViewMgr::OnRefreshSpeed(MsgArgs /*args*/) {
    if (currentFactoryView) currentFactoryView->RefreshSpeed();
}

// The fanfare plays even when no line is shown. The floor may be null, in which case the view only
// moves its headstock and queues.
void FactoryViewMgr::OnUnlockFloorSuccess(MsgArgs args) {
    SoundMgr::Instance().PlaySound(sounds::Fanfare);
    if (currentFactoryView) currentFactoryView->UnlockFloorSuccess(FloorOfMsg(args));
}

// Takes no floor from the message: all unlocked carriages are refreshed, and the train speed is
// worked out again.
void FactoryViewMgr::OnFloorPrestigeUpgrade(MsgArgs /*args*/) {
    SoundMgr::Instance().PlaySound(sounds::Fanfare);
    if (!currentFactoryView) return;
    currentFactoryView->RefreshFloor();
    currentFactoryView->RefreshSpeed();
}

void FactoryViewMgr::OnRefreshAllFloorGain(MsgArgs /*args*/) {
    if (currentFactoryView) currentFactoryView->RefreshAllFloorIncome();
}

void FactoryViewMgr::OnCheckCarIsReady(MsgArgs /*args*/) {
    if (currentFactoryView) currentFactoryView->CheckCarIsReady();
}

void FactoryViewMgr::OnCheckCatIsLeave(MsgArgs /*args*/) {
    if (currentFactoryView) currentFactoryView->CheckCatIsLeave();
}

// Acts on the named carriage alone; without a floor, or with one of another line, nothing happens.
void FactoryViewMgr::OnBuildFloor(MsgArgs args) {
    if (!currentFactoryView) return;
    if (FloorView* floor = currentFactoryView->GetFloorViewWithInfo(FloorOfMsg(args))) floor->Build();
}

void FactoryViewMgr::OnCatTryGoLine(MsgArgs /*args*/) {
    if (currentFactoryView) currentFactoryView->CatTryGoLine();
}

void FactoryViewMgr::OnRefreshFloorSitView(MsgArgs /*args*/) {
    if (currentFactoryView) currentFactoryView->RefreshFloorSitView();
}

void FactoryViewMgr::OnLineGuide(MsgArgs /*args*/) {
    if (currentFactoryView) currentFactoryView->OnLineGuide();
}

// Passes through to the view, which hides the hint and lets the cats held back at the other queues
// go on with their checks.
void FactoryViewMgr::OnFinishGuideLine(MsgArgs /*args*/) {
    if (currentFactoryView) currentFactoryView->FinishGuideLine();
}

}  // namespace catline
