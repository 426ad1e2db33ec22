// FactoryView's train cycle: the stop (leavers out carriage by carriage, then boarding and the
// refill of empty carriages), departure when everyone sits, the trip with its half-way jump of
// the platform and the picking of the next stop's passengers, braking and arrival.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/nav/NavObstacle.h"
#include "engine/tween/Tweener.h"
#include "framework/bus/Send.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/ObjectPool.h"
#include "model/factory/FactoryInfo.h"
#include "model/factory/FactoryMgr.h"
#include "model/upgrade/UpgradeMgr.h"
#include "scene/factory/FactoryView.h"
#include "scene/factory/FloorView.h"
#include "scene/passenger/CatLineView.h"
#include "scene/passenger/CatView.h"
#include "scene/passenger/UnderpassEntranceView.h"
#include "framework/window/SoundNames.h"
#include "scene/camera/StationSound.h"

namespace catline {
namespace {

constexpr engine::Vec3 kRailPos{-7.6f, -18.0f, -220.1f};

}  // namespace

// Order matters here. Doors and boarding are settled before SpeedStep, so a departure decided in
// this frame already gains speed in it. While leaving_ holds carriages, one with riders is emptied
// per frame; when the last id has been taken out, CheckCatIsLeave runs once from here in case no
// rider is left to trigger it.
void FactoryView::Update(float dt) {
    if (sweepPending_) SweepCats();
    if (!leaving_.empty() && !LeaveNextCarriage()) CheckCatIsLeave();
    for (const auto& [id, view] : floorViewDic) {
        if (view->State == ItemState::InUse) view->CatUpdate(dt);
    }
    FlushLineCats(kLineCatsPerFrame);
    SpeedStep(dt);
    // Read after SpeedStep: on the frame of arrival Speed is already 0, so the platform stays
    // exactly where InitTrain put it.
    const engine::Vec3 move = moveVDir * (Speed * speedMul * dt);
    if (Speed > 0.0f) {
        stationTran->localPosition = stationTran->localPosition + move;
        for (RailView& rail : railViews) {
            rail.Trans->localPosition = rail.Trans->localPosition + rail.dir * (Speed * speedMul * dt);
        }
    }
}

// One step of the speed ramp: up to MaxSpeed while driveOn, down to 0 once it is cleared, then
// standing. The step is scaled by speedMul, like the movement in Update and curTime, so a boost
// shortens the trip without changing its length.
void FactoryView::SpeedStep(float dt) {
    if (driveOn) {
        const bool starting = Speed <= 0.0f;
        Speed = std::min(Speed + dt * addSpeed * speedMul, MaxSpeed);
        // Told once it moves: the speed lines show only for a train in motion.
        if (starting) Send::SendMsg(SendType::TrainSpeedChange);
        curTime += dt * speedMul;
        // True on each frame from half-way on; stationChangePos lets only the first of them jump.
        if (curTime >= stationChangePosTime) ChangeStationPos();
        if (curTime >= slowDownTime) driveOn = false;
    } else if (Speed > 0.0f) {
        Speed -= dt * addSpeed * speedMul;
        // The clamp to 0 comes before TrainStop, because the boarding checks it runs need
        // Standing() to hold. The return skips this frame's earning.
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

// A train that has just departed, with driveOn set and Speed still 0, counts as accelerating, not
// standing.
TrainPhase FactoryView::Phase() const {
    if (driveOn) return Speed >= MaxSpeed ? TrainPhase::Cruising : TrainPhase::Accelerating;
    return Speed > 0.0f ? TrainPhase::Braking : TrainPhase::Standing;
}

// Also true for a line without carriages, since all_of holds on an empty range.
bool FactoryView::CatAllOnTrain() const {
    return std::all_of(floorViewDic.begin(), floorViewDic.end(),
                       [](const auto& entry) { return entry.second->CatAllOnTrain(); });
}

// Starts a trip and plans its times. curTime runs against these plans in SpeedStep, so both are
// set anew on each departure.
void FactoryView::DriveOn() {
    driveOn = true;
    StationSound::Play(sounds::Horn, Trans->position());
    stationChangePos = false;
    Speed = 0.0f;
    // Must be cleared here: CheckCatIsLeave returns early while it is set, so the next stop would
    // never open boarding.
    boarding_ = false;
    AddRail();
    SetObstacle(true);
    SetDoorOpen(false);
    curTime = 0.0f;
    // Seconds of one ramp. The two ramps together cover MaxSpeed * a, which is why a is taken off
    // the cruising time below. With MaxSpeed 10, addSpeed 5 and allLength 100: a = 2, allTime = 4
    // + (10 - 2) = 12, braking from 10, jump at 6, and the distance is 10 + 80 + 10 = 100. This
    // needs allLength to be at least MaxSpeed * a, here 20.
    const float a = MaxSpeed / addSpeed;
    allTime = 2.0f * a + (allLength / MaxSpeed - a);
    slowDownTime = allTime - a;
    stationChangePosTime = allTime * 0.5f;
    Send::SendMsg(SendType::CameraOffestMove, {MsgValue(false)});
    for (const auto& q : catLineViews) q->ClearData();
}

// Three rail looks repeat over the lines: ids 1, 2, 3 give Rail_1 to Rail_3 and id 4 gives Rail_1
// again. Without a factoryInfo the first is used.
std::string FactoryView::RailName() const {
    const int id = factoryInfo ? factoryInfo->FactoryID : 1;
    return "Rail_" + std::to_string((id - 1) % 3 + 1);
}

void FactoryView::PreloadRail() {
    // One rail waits in the pool, so that the first departure does not read its template
    // from disk and build it mid-frame.
    if (engine::GameObject* go = ObjectPool::Instance().Get("Factory", RailName(), Trans))
        ObjectPool::Instance().Recycle(*go);
}

// Takes one rail for this trip; InitTrain gives it back at arrival. A missing rail is only logged
// and the train runs without it.
void FactoryView::AddRail() {
    const std::string name = RailName();
    engine::GameObject* go = ObjectPool::Instance().Get("Factory", name, Trans);
    if (!go) {
        engine::Log::Warning("FactoryView: no rail " + name);
        return;
    }
    RailView rail;
    rail.ItemGO = go;
    rail.Trans = &go->transform();
    // A pooled rail still has the place where its last trip ended, so position and rotation are
    // both reset.
    rail.Trans->localPosition = kRailPos;
    rail.Trans->localRotation = engine::Quat::Identity();
    railViews.push_back(rail);
}

// Shifts the platform back by a whole trip length, once per trip, and picks the next stop's
// passengers. They are made from the next Update on, a few per frame, and TrainStop makes the
// remainder.
void FactoryView::ChangeStationPos() {
    if (stationChangePos) return;
    stationChangePos = true;
    stationTran->localPosition.z -= allLength;
    CreateLineCat();
}

// Snapping to stationPos removes the small error that frame-sized steps leave. The list is cleared
// with the recycling, or Update would go on moving rails that are back in the pool.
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
    // The first carriage with riders empties at once, the others in later Updates. The result is
    // also false when only the last carriage had riders; CheckCatIsLeave then returns until each
    // carriage reports CatIsLeave.
    const bool more = LeaveNextCarriage();
    for (const auto& q : catLineViews) q->turnstile.OpenDoor();
    SetCanCloseDoor(false);
    Send::SendMsg(SendType::CameraOffestMove, {MsgValue(true)});
    // A stop without riders has no last leaver to open boarding.
    if (!more) CheckCatIsLeave();
}

// Empties carriages up to and including the first one with riders and tells whether more wait.
// With carriages 1, 2, 3 and riders only in 2, the first call passes 1, empties 2 and returns
// true; the second handles 3 and returns false.
bool FactoryView::LeaveNextCarriage() {
    while (!leaving_.empty()) {
        const int id = leaving_.front();
        leaving_.erase(leaving_.begin());
        const auto it = floorViewDic.find(id);
        if (it == floorViewDic.end()) continue;  // cleared since the stop
        // Read before CatLeaveTrail, which may change the list.
        const bool riders = !it->second->onTrainCatViews.empty();
        it->second->CatLeaveTrail();
        if (riders) break;
    }
    return !leaving_.empty();
}

// Opens boarding once per stop, when no carriage has leavers left. Extra calls are harmless, as
// boarding_ stops them.
void FactoryView::CheckCatIsLeave() {
    // Riders still in their seats until their carriage's turn count as leaving.
    if (State != ItemState::InUse || !Standing() || boarding_ || !leaving_.empty()) return;
    for (const auto& [id, view] : floorViewDic) {
        if (!view->CatIsLeave()) return;
    }
    // Set before the steps below, since CheckCarIsReady, which they can lead to, returns at once
    // without it.
    boarding_ = true;
    // A rebuild ends only now that the old riders are out, and before the seats are filled.
    for (const auto& [id, view] : floorViewDic) view->CheckBuildFinish();
    // A carriage nobody waits for (every draw failed, a rebuild sent them away) fills its free
    // seats from the underpass rather than travel empty; the train would not wait for it.
    // Before the queues start, whose emptiness alone would let the train go.
    bool anyoneWaits = false;
    for (const auto& [id, view] : floorViewDic) anyoneWaits = anyoneWaits || AnyoneWaitsFor(*view);
    if (!anyoneWaits) {
        CatTakeTrail();
    } else {
        for (const auto& [id, view] : floorViewDic) {
            if (!AnyoneWaitsFor(*view)) view->CatTakeTrail();
        }
    }
    for (const auto& q : catLineViews) q->TryGoTicketCheck();
    ToolMgr::Instance().Timer(1.0f, [this] { SetCanCloseDoor(true); }).SetTarget(this);
    ToolMgr::Instance().Timer(5.0f, [this] { SetObstacle(false); }).SetTarget(this);
    // Departs at once if there is nobody to wait for. A fill started above holds the train, as
    // CatTakeTrail sets its running flag immediately.
    CheckCarIsReady();
}

// A cat bound for the carriage can be on its line places, in the underpass, at the head of a queue
// as curCat, or in a queue's catViews; each is looked at.
bool FactoryView::AnyoneWaitsFor(const FloorView& view) const {
    if (!view.onLineCatViews.empty() || !view.inUnderpassCats.empty()) return true;
    for (const auto& q : catLineViews) {
        if (q->curCat && q->curCat->floorView == &view) return true;
        for (const CatView* cat : q->catViews) {
            if (cat->floorView == &view) return true;
        }
    }
    return false;
}

// Departs only if each carriage in use is ready, emptied of leavers, without line cats and not
// filling, and no queue holds a cat. One failed test just returns, so whatever changes one of
// these states must call this again.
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
    // With no carriage in use the loop above blocks nothing, and this keeps an empty line
    // standing.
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

// Boost and upgrade multiply: boost on with a profit of 0.5 gives 2 * 1.5 = 3. Tweener::timeScale
// is static, so it is not limited to this line's tweens.
void FactoryView::RefreshSpeed() {
    for (const auto& [id, view] : floorViewDic) view->RefreshAnimSpeed();
    speedMul = (FactoryMgr::Instance().BoostOpen ? 2.0f : 1.0f) *
               (1.0f + UpgradeMgr::Instance().GetProfit(ProfitType::ConveyorSpeed));
    engine::Tweener::timeScale = speedMul;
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

// The budget is shared in the order of the map. With a budget of 3 and two passengers pending in
// the first carriage, the second gets one and the rest wait for the next frame.
void FactoryView::FlushLineCats(int budget) {
    for (const auto& [id, view] : floorViewDic) {
        if (budget <= 0) return;
        budget -= view->FlushLineCats(budget);
    }
}

}  // namespace catline
