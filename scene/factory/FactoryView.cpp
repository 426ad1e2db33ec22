#include "scene/factory/FactoryView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/nav/NavObstacle.h"
#include "engine/tween/Tweener.h"
#include "framework/bus/Send.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/ObjectPool.h"
#include "framework/window/SoundNames.h"
#include "model/factory/FactoryInfo.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"
#include "model/upgrade/UpgradeMgr.h"
#include "scene/camera/StationSound.h"
#include "scene/factory/FloorView.h"
#include "scene/panel/StationPanels.h"
#include "scene/passenger/CatLineView.h"
#include "scene/passenger/CatView.h"
#include "scene/passenger/LineGuideProxy.h"
#include "scene/passenger/UnderpassEntranceView.h"

namespace catline {
namespace {

// Queue and entrance serving a carriage, by its id's last digit (1, 2, ..., 9, 0).
constexpr int kQueueOf[10] = {3, 0, 0, 1, 1, 1, 2, 2, 2, 3};
constexpr int kEntranceOf[10] = {4, 0, 0, 1, 1, 2, 2, 3, 3, 4};
constexpr engine::Vec3 kRailPos{-7.6f, -18.0f, -220.1f};

std::vector<engine::Transform*> LineChildrenOf(engine::Transform& root, const char* path) {
    engine::Transform* t = root.Find(path);
    if (!t) {
        engine::Log::Warning("FactoryView: " + root.Path() + " has no child " + path);
        return {};
    }
    return t->children();
}

template <class T>
T* SlotAt(const std::vector<T*>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)]
                                                               : nullptr;
}

}  // namespace

std::string_view TrainPhaseName(TrainPhase phase) {
    switch (phase) {
        case TrainPhase::Standing:
            return "Standing";
        case TrainPhase::Accelerating:
            return "Accelerating";
        case TrainPhase::Cruising:
            return "Cruising";
        case TrainPhase::Braking:
            return "Braking";
    }
    return "?";
}

FactoryView::FactoryView(engine::GameObject& go) : ItemGO(&go), Trans(&go.transform()) {
    catTran = Trans->Find("CatRoot");
    if (!catTran) {
        engine::Log::Warning("FactoryView: " + Trans->Path() + " has no CatRoot");
        catTran = Trans;
    }
    FloorParent = Trans->Find("Room");
    headstockTran = Trans->Find("HeadStock");
    if (headstockTran) headStorkOrinalPos = headstockTran->localPosition;
    if (engine::Transform* guide = Trans->Find("guideClick")) {
        lineGuideClick = &guide->gameObject();
        // The hint's look and its pressing hand.
        if (!lineGuideClick->GetComponent<LineGuideProxy>())
            lineGuideClick->AddComponent<LineGuideProxy>();
    }
    stationTran = Trans->Find("Station");
    if (!stationTran) {
        // Without a platform the cats still need something to stand on that can move.
        engine::Log::Warning("FactoryView: " + Trans->Path() + " has no Station");
        stationTran = &go.CreateChild("Station").transform();
    }
    stationPos = stationTran->localPosition;
    if (FloorParent) {
        for (engine::Transform* car : FloorParent->children())
            floorGoList.push_back(&car->gameObject());
    }
    for (engine::Transform* e : LineChildrenOf(*Trans, "Station/UnderpassEntrance")) {
        underpassEntranceList.push_back(std::make_unique<UnderpassEntranceView>(e->gameObject()));
    }
    lineRootList = LineChildrenOf(*Trans, "Station/IdleRoot");
    for (engine::Transform* q : LineChildrenOf(*Trans, "Station/EnterLineRoot")) {
        catLineViews.push_back(std::make_unique<CatLineView>(q->gameObject(), *this));
    }
}

FactoryView::~FactoryView() = default;

int FactoryView::LineId() const { return factoryInfo ? factoryInfo->FactoryID : 0; }

void FactoryView::SetData(FactoryInfo* info, bool /*isRight*/) {
    factoryInfo = info;
    State = ItemState::InUse;
    SweepCats();
    CreateFloorView();
    allLength = 2.0f * stationLength;
    Trans->SetPosition({0.0f, 0.0f, 0.0f});
    ItemGO->SetActive(true);
    Speed = 0.0f;
    driveOn = false;
    trips_ = 0;
    earned_ = 0.0;
    // A line shown afresh has no riders: boarding is open from the start.
    boarding_ = true;
    leaving_.clear();
    RefreshTailstock();
    ToolMgr::Instance()
        .Timer(0.5f,
               [this] {
                   CatTakeTrail();
                   ToolMgr::Instance().Timer(5.0f, [this] { SetObstacle(false); }).SetTarget(this);
               })
        .SetTarget(this);
    SetObstacle(true);
    RefreshLine();
    SetCanCloseDoor(true);
    RefreshSpeed();
    StationPanels::Instance().Attach(ItemGO, info);  // the panels over the line and its carriages
}

void FactoryView::CreateFloorView() {
    if (!factoryInfo) return;
    for (const auto& floor : factoryInfo->FloorDic()) {
        const RefFloor* ref = floor->GetRefFloor();
        if (!ref) continue;
        const int key = ref->FloorID;
        if (floorViewDic.count(key)) continue;
        FloorView* view = nullptr;
        const auto spare = std::find_if(floorViewList.begin(), floorViewList.end(),
                                        [](const FloorView* v) { return v->FloorInfo == nullptr; });
        if (spare != floorViewList.end()) {
            view = *spare;
            floorViewList.erase(spare);
        } else {
            engine::GameObject* car = SlotAt(floorGoList, ref->ProductID - 1);
            if (!car) {
                engine::Log::Warning("FactoryView: " + Trans->Path() + " has no carriage " +
                                     std::to_string(ref->ProductID) + " for floor " +
                                     std::to_string(key));
                continue;
            }
            // Two carriages on one object draw and seat their cats in the same place.
            for (const auto& owned : ownedFloors_) {
                if (owned->ItemGO != car) continue;
                engine::Log::Warning("FactoryView: " + Trans->Path() + " carriage " +
                                     std::to_string(ref->ProductID) + " serves two floors; floor " +
                                     std::to_string(key) + " shares it");
                break;
            }
            ownedFloors_.push_back(
                std::make_unique<FloorView>(*car, SlotAt(lineRootList, ref->ProductID - 1), *this));
            view = ownedFloors_.back().get();
        }
        floorViewDic[key] = view;
        view->SetData(floor.get(), GetUnderpassEntranceView(key), GetCatLineView(key));
    }
}

void FactoryView::ClearData() {
    engine::Tweener::Main().KillTarget(this);
    State = ItemState::None;
    Speed = 0.0f;
    driveOn = false;
    boarding_ = false;
    leaving_.clear();
    InitTrain();
    for (const auto& [id, view] : floorViewDic) {
        if (std::find(floorViewList.begin(), floorViewList.end(), view) == floorViewList.end()) {
            floorViewList.push_back(view);
        }
    }
    floorViewDic.clear();
    for (FloorView* view : floorViewList) view->ClearData();
    for (const auto& q : catLineViews) q->ClearData();
    // The tutorial's hint comes back with the next cat that waits at the check.
    if (lineGuideClick) lineGuideClick->SetActive(false);
    StationPanels::Instance().Detach();
    ItemGO->SetActive(false);
    factoryInfo = nullptr;
    SweepCats();
}

void FactoryView::Update(float dt) {
    if (sweepPending_) SweepCats();
    if (!leaving_.empty() && !LeaveNextCarriage()) CheckCatIsLeave();
    for (const auto& [id, view] : floorViewDic) {
        if (view->State == ItemState::InUse) view->CatUpdate(dt);
    }
    FlushLineCats(kLineCatsPerFrame);
    SpeedStep(dt);
    const engine::Vec3 move = moveVDir * (Speed * speedMul * dt);
    if (Speed > 0.0f) {
        stationTran->localPosition = stationTran->localPosition + move;
        for (RailView& rail : railViews) {
            rail.Trans->localPosition =
                rail.Trans->localPosition + rail.dir * (Speed * speedMul * dt);
        }
    }
}

void FactoryView::SpeedStep(float dt) {
    if (driveOn) {
        if (Speed <= 0.0f) Send::SendMsg(SendType::TrainSpeedChange);
        Speed = std::min(Speed + dt * addSpeed * speedMul, MaxSpeed);
        curTime += dt * speedMul;
        if (curTime >= stationChangePosTime) ChangeStationPos();
        if (curTime >= slowDownTime) driveOn = false;
    } else if (Speed > 0.0f) {
        Speed -= dt * addSpeed * speedMul;
        if (Speed <= 0.0f) {
            Speed = 0.0f;
            TrainStop();
            return;
        }
    } else {
        Send::SendMsg(SendType::TrainSpeedChange);
    }
    if (Speed > 0.0f) {
        for (const auto& [id, view] : floorViewDic) view->UpdateGain(dt);
    }
}

void FactoryView::LateUpdate(float dt) {
    for (const auto& [id, view] : floorViewDic) view->CatRamdowAction(dt);
    for (const auto& cat : cats_) cat->LateUpdate();
}

TrainPhase FactoryView::Phase() const {
    if (driveOn) return Speed >= MaxSpeed ? TrainPhase::Cruising : TrainPhase::Accelerating;
    return Speed > 0.0f ? TrainPhase::Braking : TrainPhase::Standing;
}

FloorView* FactoryView::GetFloorViewWithID(int floorID) const {
    const auto it = floorViewDic.find(floorID);
    return it == floorViewDic.end() ? nullptr : it->second;
}

FloorView* FactoryView::GetFloorViewWithInfo(const FloorInfo* info) const {
    if (!info || !info->GetRefFloor()) return nullptr;
    return GetFloorViewWithID(info->GetRefFloor()->FloorID);
}

CatLineView* FactoryView::GetCatLineView(int floorID) const {
    const int index = kQueueOf[((floorID % 10) + 10) % 10];
    if (index >= static_cast<int>(catLineViews.size())) {
        engine::Log::Warning("FactoryView: no queue " + std::to_string(index) + " for floor " +
                             std::to_string(floorID));
        return nullptr;
    }
    return catLineViews[static_cast<size_t>(index)].get();
}

UnderpassEntranceView* FactoryView::GetUnderpassEntranceView(int floorID) const {
    const int index = kEntranceOf[((floorID % 10) + 10) % 10];
    if (index >= static_cast<int>(underpassEntranceList.size())) {
        engine::Log::Warning("FactoryView: no underpass entrance " + std::to_string(index) +
                             " for floor " + std::to_string(floorID));
        return nullptr;
    }
    return underpassEntranceList[static_cast<size_t>(index)].get();
}

SitView* FactoryView::GetCanUseSit(FloorView* curFloor, bool isoverrall) {
    if (!curFloor) return nullptr;
    const int key = curFloor->FloorId();
    auto usable = [](FloorView* v) { return v && v->FloorInfo && v->FloorInfo->IsUnlock(); };
    if (isoverrall) {
        for (const auto& [id, view] : floorViewDic) {
            if (view == curFloor || !usable(view)) continue;
            if (SitView* sit = view->GetCanUseSit()) return sit;
        }
    }
    FloorView* next = GetFloorViewWithID(key % 10 == 8 ? key - 1 : key + 1);
    if (usable(next)) {
        if (SitView* sit = next->GetCanUseSit()) return sit;
    }
    FloorView* prev = GetFloorViewWithID(key - 1);
    if (usable(prev)) return prev->GetCanUseSit();
    return nullptr;
}

bool FactoryView::CatAllOnTrain() const {
    return std::all_of(floorViewDic.begin(), floorViewDic.end(),
                       [](const auto& entry) { return entry.second->CatAllOnTrain(); });
}

void FactoryView::DriveOn() {
    driveOn = true;
    StationSound::Play(sounds::Horn, Trans->position());
    stationChangePos = false;
    Speed = 0.0f;
    boarding_ = false;
    AddRail();
    SetObstacle(true);
    SetDoorOpen(false);
    curTime = 0.0f;
    const float a = MaxSpeed / addSpeed;
    allTime = 2.0f * a + (allLength / MaxSpeed - a);
    slowDownTime = allTime - a;
    stationChangePosTime = allTime * 0.5f;
    Send::SendMsg(SendType::CameraOffestMove, {MsgValue(false)});
    for (const auto& q : catLineViews) q->ClearData();
}

void FactoryView::AddRail() {
    const int id = factoryInfo ? factoryInfo->FactoryID : 1;
    const std::string name = "Rail_" + std::to_string((id - 1) % 3 + 1);
    engine::GameObject* go = ObjectPool::Instance().Get("Factory", name, Trans);
    if (!go) {
        engine::Log::Warning("FactoryView: no rail " + name);
        return;
    }
    RailView rail;
    rail.ItemGO = go;
    rail.Trans = &go->transform();
    rail.Trans->localPosition = kRailPos;
    rail.Trans->localRotation = engine::Quat::Identity();
    railViews.push_back(rail);
}

void FactoryView::ChangeStationPos() {
    if (stationChangePos) return;
    stationChangePos = true;
    stationTran->localPosition.z -= allLength;
    CreateLineCat();
}

void FactoryView::InitTrain() {
    stationTran->localPosition = stationPos;
    for (RailView& rail : railViews) ObjectPool::Instance().Recycle(*rail.ItemGO);
    railViews.clear();
}

void FactoryView::TrainStop() {
    FlushLineCats(1 << 30);  // every picked passenger stands there when the train arrives
    InitTrain();
    StationSound::Play(sounds::Brake, Trans->position());
    ++trips_;
    SetDoorOpen(true);
    leaving_.clear();
    for (const auto& [id, view] : floorViewDic) leaving_.push_back(id);
    const bool more = LeaveNextCarriage();
    for (const auto& q : catLineViews) q->turnstile.OpenDoor();
    SetCanCloseDoor(false);
    Send::SendMsg(SendType::CameraOffestMove, {MsgValue(true)});
    // A stop without riders has no last leaver to open boarding.
    if (!more) CheckCatIsLeave();
}

bool FactoryView::LeaveNextCarriage() {
    while (!leaving_.empty()) {
        const int id = leaving_.front();
        leaving_.erase(leaving_.begin());
        const auto it = floorViewDic.find(id);
        if (it == floorViewDic.end()) continue;  // cleared since the stop
        const bool riders = !it->second->onTrainCatViews.empty();
        it->second->CatLeaveTrail();
        if (riders) break;
    }
    return !leaving_.empty();
}

void FactoryView::CheckCatIsLeave() {
    // Riders still in their seats until their carriage's turn count as leaving.
    if (State != ItemState::InUse || !Standing() || boarding_ || !leaving_.empty()) return;
    for (const auto& [id, view] : floorViewDic) {
        if (!view->CatIsLeave()) return;
    }
    boarding_ = true;
    for (const auto& [id, view] : floorViewDic) view->CheckBuildFinish();
    // Nobody waits for any carriage (every draw failed, a rebuild sent them away): fill the
    // free seats from the underpass rather than leave empty or stand here for good. Before the
    // queues start, whose emptiness alone would let the train go.
    bool anyoneWaits = false;
    for (const auto& q : catLineViews) anyoneWaits = anyoneWaits || q->HasCat();
    for (const auto& [id, view] : floorViewDic) {
        anyoneWaits =
            anyoneWaits || !view->onLineCatViews.empty() || !view->inUnderpassCats.empty();
    }
    if (!anyoneWaits) CatTakeTrail();
    for (const auto& q : catLineViews) q->TryGoTicketCheck();
    ToolMgr::Instance().Timer(1.0f, [this] { SetCanCloseDoor(true); }).SetTarget(this);
    ToolMgr::Instance().Timer(5.0f, [this] { SetObstacle(false); }).SetTarget(this);
    CheckCarIsReady();
}

void FactoryView::CheckCarIsReady() {
    if (State != ItemState::InUse || !Standing() || !boarding_) return;
    bool any = false;
    for (const auto& [id, view] : floorViewDic) {
        if (view->State != ItemState::InUse) continue;
        any = true;
        if (!view->CatIsReady() || !view->CatIsLeave() || !view->onLineCatViews.empty() ||
            view->FillRunning()) {
            return;
        }
    }
    if (!any) return;
    for (const auto& q : catLineViews) {
        if (q->HasCat()) return;
    }
    DriveOn();
}

void FactoryView::SetDoorOpen(bool open) {
    for (const auto& [id, view] : floorViewDic) view->SetDoorOpen(open);
}

void FactoryView::SetCanCloseDoor(bool canClose) {
    for (const auto& q : catLineViews) q->turnstile.SetClose(canClose);
}

void FactoryView::SetObstacle(bool on) {
    for (const auto& e : underpassEntranceList) {
        if (e->obstacle) e->obstacle->SetEnabled(on);
    }
}

void FactoryView::RefreshSpeed() {
    for (const auto& [id, view] : floorViewDic) view->RefreshAnimSpeed();
    speedMul = (FactoryMgr::Instance().BoostOpen ? 2.0f : 1.0f) *
               (1.0f + UpgradeMgr::Instance().GetProfit(ProfitType::ConveyorSpeed));
    engine::Tweener::timeScale = speedMul;
}

void FactoryView::RefreshUI() {
    for (const auto& [id, view] : floorViewDic) view->RefreshUI();
}

void FactoryView::RefreshFloor() {
    if (!factoryInfo) return;
    for (const auto& floor : factoryInfo->FloorDic()) {
        if (floor->State != FloorState::Unlock) continue;
        if (FloorView* view = GetFloorViewWithInfo(floor.get())) view->Refresh();
    }
    RefreshTailstock();
    RefreshLine();
}

void FactoryView::RefreshAllFloorIncome() {
    for (const auto& [id, view] : floorViewDic) view->RefreshIncome();
}

void FactoryView::RefreshTailstock() {
    if (!headstockTran || !factoryInfo) return;
    const int n = factoryInfo->UnlockFloorCount();
    headstockTran->localPosition =
        headStorkOrinalPos + engine::Vec3{0.0f, 0.0f, static_cast<float>(10 - n) * floorHeight};
}

void FactoryView::RefreshLine() {
    const int n = factoryInfo ? factoryInfo->UnlockFloorCount() : 0;
    for (size_t i = 0; i < catLineViews.size(); ++i) {
        catLineViews[i]->ItemGO->SetActive(n >= 3 * static_cast<int>(i) && n > 0);
    }
}

void FactoryView::CloseFloorUI() {
    for (const auto& [id, view] : floorViewDic) view->CloseUI();
}

void FactoryView::UnlockFloorSuccess(FloorInfo* floorInfo) {
    if (FloorView* view = GetFloorViewWithInfo(floorInfo)) {
        view->Refresh();
        view->UnlockSuccess();
    }
    RefreshTailstock();
    RefreshLine();
    if (factoryInfo && factoryInfo->UnlockFloorCount() == 1) {
        ToolMgr::Instance()
            .Timer(1.0f, [] { Send::SendMsg(SendType::CameraOffestMove, {MsgValue(true)}); })
            .SetTarget(this);
    }
}

void FactoryView::CatTryGoLine() {
    for (const auto& [id, view] : floorViewDic) view->CatTryGoLine();
}

void FactoryView::RefreshFloorSitView() {
    for (const auto& [id, view] : floorViewDic) view->RefreshCanUseSitCount();
}

void FactoryView::OnLineGuide() {
    if (lineGuideClick) lineGuideClick->SetActive(true);
}

void FactoryView::FinishGuideLine() {
    if (lineGuideClick) lineGuideClick->SetActive(false);
    if (!catLineViews.empty()) catLineViews.front()->FinishGuideLine();
    // The other queues' first cats also stood waiting for the tutorial: their checks start now.
    for (size_t i = 1; i < catLineViews.size(); ++i) {
        if (CatView* cat = catLineViews[i]->curCat) cat->ResumeCheck();
    }
}

void FactoryView::CatTakeTrail() {
    for (const auto& [id, view] : floorViewDic) {
        if (view->ItemGO->activeSelf()) view->CatTakeTrail();
    }
    if (factoryInfo && factoryInfo->UnlockFloorCount() >= 1) {
        Send::SendMsg(SendType::CameraOffestMove, {MsgValue(true)});
    }
}

void FactoryView::CreateLineCat() {
    for (const auto& [id, view] : floorViewDic) view->InitLineCat();
}

void FactoryView::FlushLineCats(int budget) {
    for (const auto& [id, view] : floorViewDic) {
        if (budget <= 0) return;
        budget -= view->FlushLineCats(budget);
    }
}

CatView* FactoryView::AdoptCat(engine::GameObject& model) {
    cats_.push_back(std::make_unique<CatView>(model, *this));
    return cats_.back().get();
}

void FactoryView::ForgetCat(CatView* cat) {
    for (const auto& q : catLineViews) q->Forget(cat);
    sweepPending_ = true;
}

void FactoryView::SweepCats() {
    sweepPending_ = false;
    std::erase_if(cats_, [](const std::unique_ptr<CatView>& c) { return c->IsRecycled(); });
}

int FactoryView::LiveCats() const {
    return static_cast<int>(
        std::count_if(cats_.begin(), cats_.end(), [](const auto& c) { return !c->IsRecycled(); }));
}

}  // namespace catline
