#include "scene/passenger/CatView.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tweener.h"
#include "framework/bus/Send.h"
#include "framework/table/RefEnums.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/ObjectPool.h"
#include "framework/window/SoundNames.h"
#include "model/boost/BoostMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryInfo.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"
#include "scene/camera/StationSound.h"
#include "scene/factory/ChairView.h"
#include "scene/factory/FactoryView.h"
#include "scene/factory/FloorView.h"
#include "scene/passenger/AniEventProxy.h"
#include "scene/passenger/CatLineView.h"
#include "scene/passenger/CatMoveProxy.h"
#include "scene/passenger/CatSitActionProxy.h"
#include "scene/passenger/LinePosView.h"
#include "scene/passenger/ProgressProxy.h"
#include "scene/passenger/UnderpassEntranceView.h"
#include "scene/passenger/Video_CatEmoji.h"

namespace catline {
namespace {

constexpr float kCatTurnTime = 0.3f;
constexpr float kCatSitTime = 0.2f;
constexpr float kCatWashTime = 0.25f;
constexpr float kCatStairTime = 2.0f;
constexpr float kCatCheckTime = 2.0f;
constexpr float kCatCrewCheckTime = 0.5f;
constexpr float kCatItemHeight = 1.5f;

}  // namespace

std::string_view CatStateName(CatState state) {
    switch (state) {
        case CatState::EnterLine:
            return "EnterLine";
        case CatState::TicketsChecked:
            return "TicketsChecked";
        case CatState::TakeCar:
            return "TakeCar";
        case CatState::SitPreAction:
            return "SitPreAction";
        case CatState::SitOverAction:
            return "SitOverAction";
        case CatState::FindSit:
            return "FindSit";
        case CatState::Sitting:
            return "Sitting";
        case CatState::LeaveSit:
            return "LeaveSit";
        case CatState::Out:
            return "Out";
    }
    return "?";
}

CatView::CatView(engine::GameObject& model, FactoryView& factory)
    : ItemGO(&model), Trans(&model.transform()), factoryView(&factory) {
    if (engine::Transform* root = Trans->Find("Root")) {
        animator = root->gameObject().GetComponent<engine::Animator>();
        aniEventProxy = root->gameObject().GetComponent<AniEventProxy>();
        if (!aniEventProxy) aniEventProxy = &root->gameObject().AddComponent<AniEventProxy>();
        aniEventProxy->Drink = [this] { DrinkAction(); };
        aniEventProxy->DrinkOver = [this] { DrinkOverAction(); };
    }
    catSitAction = model.GetComponent<CatSitActionProxy>();
    if (!catSitAction) catSitAction = &model.AddComponent<CatSitActionProxy>();
    catSitAction->Init();
    if (engine::Transform* face = Trans->Find("Root/Cat_Face")) {
        catEmoji = face->gameObject().GetComponent<Video_CatEmoji>();
        if (!catEmoji) catEmoji = &face->gameObject().AddComponent<Video_CatEmoji>();
    }
    catMoveProxy = model.GetComponent<CatMoveProxy>();
    if (!catMoveProxy) catMoveProxy = &model.AddComponent<CatMoveProxy>();
    catMoveProxy->OnReach = [this] { OnReach(); };
    // Which walk the model uses is its animator's own data.
    if (animator)
        catMoveProxy->MoveIndex = animator->GetInteger("MoveIndex", catMoveProxy->MoveIndex);
    if (engine::Transform* bar = Trans->Find("Progress bar")) {
        progressProxy = bar->gameObject().GetComponent<ProgressProxy>();
        if (!progressProxy) progressProxy = &bar->gameObject().AddComponent<ProgressProxy>();
        progressProxy->Init();
        progressProxy->FinishAction = [this] { CheckTicketOver(); };
    }
    if (engine::Transform* shadow = Trans->Find("shadow")) shadowGo = &shadow->gameObject();
    orinalY = Trans->position().y;
    catMoveProxy->ClearMoveData();
}

// Scene objects may be gone when the agents are freed (the game shutting down).
CatView::~CatView() = default;

void CatView::SetData(FloorView* floor, LinePosView* pos, UnderpassEntranceView* entrance,
                      FloorInfo* floorInfo) {
    ChangeState(CatState::EnterLine);
    floorView = floor;
    linePos = pos;
    if (linePos) linePos->InUse = true;
    underpassEntrance = entrance;
    info = floorInfo;
    SetShadow(true);
    catMoveProxy->ClearMoveData();  // the trail of the model's last walk goes
    ClearProps();
    SetFace(false);
    curTime_sitAction = 0.0f;
    curTime_emoji = 0.0f;
    RefreshSpeed();
    intervalTime_SitAction = ToolMgr::GetRandomFloatInRange(3.0f, 5.0f);
    intervalTime_RandomAction = ToolMgr::GetRandomFloatInRange(10.0f, 15.0f);
}

void CatView::ClearData() {
    if (isRecycle) return;
    isRecycle = true;
    engine::Tweener::Main().KillTarget(this);
    engine::KillTweens(*Trans);
    ReturnItem();
    ClearProps();
    // The model goes back to the pool: its events must not reach this agent any more.
    if (aniEventProxy) {
        aniEventProxy->Drink = nullptr;
        aniEventProxy->DrinkOver = nullptr;
    }
    // The callbacks stay wired (one may be running now); they test isRecycle.
    if (progressProxy) progressProxy->ClearData();
    catMoveProxy->ClearMoveData();
    ReleaseLinePos();
    // A cat in the carriage holds its place; a waiting cat's place is settled at the stop.
    if (targetSit && (OnCar() || state == CatState::SitOverAction)) targetSit->SetUse(false);
    targetSit = nullptr;
    // No list may keep a recycled agent.
    if (floorView) floorView->Forget(this);
    factoryView->ForgetCat(this);
    Trans->localPosition = {0.0f, 0.0f, 0.0f};
    ObjectPool::Instance().Recycle(*ItemGO, true);
}

void CatView::Update(float dt) {
    if (isRecycle) return;
    catMoveProxy->Step(dt);
    if (isRecycle || state != CatState::Sitting || !floorView) return;
    if (floorView->CarriageType == CarriageType::Seat) {
        curTime_sitAction += dt;
        const float interval = curActionType == CatSitActionType::Sit ? intervalTime_SitAction
                                                                      : intervalTime_RandomAction;
        if (curTime_sitAction >= interval) {
            curTime_sitAction = 0.0f;
            SitAction();
        }
    }
    curTime_emoji += dt;
    if (curTime_emoji >= intervalGaintime_emiji) {
        curTime_emoji = 0.0f;
        ShowEmoji();
    }
}

void CatView::LateUpdate() {
    if (!isRecycle && progressProxy && progressProxy->gameObject().activeSelf()) {
        progressProxy->FaceCamera();
    }
}

void CatView::Trigger(std::string_view name) {
    if (animator) animator->SetTrigger(name);
}

void CatView::SetShadow(bool on) {
    if (shadowGo) shadowGo->SetActive(on);
}

void CatView::MoveTo(engine::Vec3 world) {
    if (isRecycle) return;
    catMoveProxy->MoveTo_Nav(world);
    Trigger("Walk_" + std::to_string(catMoveProxy->MoveIndex));
}

void CatView::MoveToIdlePos() {
    if (linePos) MoveTo(linePos->Trans->position());
}

void CatView::StandAt(engine::Transform& place, bool walk) {
    if (walk) {
        MoveTo(place.position());
    } else {
        catMoveProxy->ClearMoveData();
        Trans->SetPosition({place.position().x, Trans->position().y, place.position().z});
    }
    Trans->SetRotation(place.rotation());
}

void CatView::Place(const engine::Transform& at) {
    Trans->SetPosition(at.position());
    Trans->SetRotation(at.rotation());
}

void CatView::ReleaseLinePos() {
    if (linePos) linePos->InUse = false;
    linePos = nullptr;
}

void CatView::GoTicketCheck() {
    ChangeState(CatState::TicketsChecked);
    StationSound::Play(sounds::Turnstile, Trans->position());
    catMoveProxy->SetObstacle(true);
    Trans->SetParent(factoryView->catTran, true);
    if (floorView && floorView->doorPosTran) {
        MoveTo(floorView->doorPosTran->position());
    } else {
        CheckTickets();  // a carriage without a door: the check happens where the cat stands
    }
    ReleaseLinePos();
}

void CatView::CheckTickets() {
    engine::DoRotate(*Trans, {0.0f, -90.0f, 0.0f}, kCatTurnTime);
    if (!FactoryMgr::Instance().GuideLineClick()) {
        // The first check waits for the player's taps on the queue.
        Send::SendMsg(SendType::LineGuide);
        return;
    }
    StartCheckBar(FactoryMgr::Instance().IsCrewMember ? kCatCrewCheckTime : kCatCheckTime);
}

void CatView::StartCheckBar(float time) {
    if (isRecycle) return;
    if (progressProxy) {
        progressProxy->ProgressStart(time);
    } else {
        ToolMgr::Instance().Timer(time, [this] { CheckTicketOver(); }).SetTarget(this);
    }
}

bool CatView::AtCheck() const {
    return !isRecycle && state == CatState::TicketsChecked && !catMoveProxy->Walking();
}

void CatView::ResumeCheck() {
    if (!AtCheck()) return;
    if (progressProxy && progressProxy->Running()) return;
    StartCheckBar(FactoryMgr::Instance().IsCrewMember ? kCatCrewCheckTime : kCatCheckTime);
}

// Taps count only once the cat stands at the check: a bar filled on its way would let it
// board without ever reaching the door.
void CatView::TapCheck() {
    if (!AtCheck()) return;
    if (progressProxy) progressProxy->TryAddProgress();
}

void CatView::CheckTicketOver() {
    if (isRecycle || state != CatState::TicketsChecked) return;
    CatLineView* line = floorView ? floorView->catLineView : nullptr;
    if (targetSit) {
        floorView->AddTrainCat(this);
        TakeCarAction();
    } else {
        engine::Log::Error("IsNull:" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        // A passenger without a place goes; nothing waits for it.
        ClearData();
    }
    if (line) {
        line->ClearCurCat();
        line->TryGoTicketCheck();
    }
}

void CatView::TakeCarAction() {
    if (isRecycle || !floorView) return;
    const CarriageType type = floorView->CarriageType;
    if (!targetSit) {
        engine::Log::Error("IsNull:" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        FloorView* floor = floorView;
        ClearData();
        floor->factoryView->CheckCarIsReady();
        return;
    }
    if (type == CarriageType::Restaurant || type == CarriageType::Bar) {
        ChangeState(CatState::SitPreAction);
        MoveTo(floorView->GetItemPos() ? floorView->GetItemPos()->position()
                                       : targetSit->Trans->position());
        return;
    }
    ChangeState(CatState::FindSit);
    MoveTo(targetSit->Trans->position());
}

void CatView::TakeItem() {
    ReturnItem();
    const char* name = floorView->CarriageType == CarriageType::Bar ? "goblet" : "Pancakes";
    itemView = ObjectPool::Instance().Get("Other", std::string_view(name), Trans);
    if (itemView) {
        itemView->transform().localPosition = {0.0f, kCatItemHeight, 0.0f};
        itemView->transform().SetRotation(engine::Quat::Identity());
    }
}

void CatView::ReturnItem() {
    if (!itemView) return;
    ObjectPool::Instance().Recycle(*itemView, true);
    itemView = nullptr;
}

void CatView::LayDownItem() {
    if (!itemView || !floorView) return;
    itemView->transform().SetParent(floorView->Trans, true);
    itemView->transform().SetPosition(Trans->position() + Trans->forward() * 0.7f +
                                      engine::Vec3{0.0f, 0.6f, 0.0f});
}

void CatView::OnReach() {
    if (isRecycle) return;
    Trigger("Idle");
    switch (state) {
        case CatState::EnterLine:
            engine::DoRotate(*Trans, {0.0f, -90.0f, 0.0f}, kCatTurnTime);
            break;
        case CatState::TicketsChecked:
            CheckTickets();
            break;
        case CatState::TakeCar:
            TakeCarAction();
            break;
        case CatState::SitPreAction: {
            if (engine::Transform* at = floorView->GetItemPos()) {
                engine::DoRotate(*Trans, at->eulerAngles(), kCatTurnTime);
            }
            TakeItem();
            if (targetSit) MoveTo(targetSit->Trans->position());
            ChangeState(CatState::FindSit);
            break;
        }
        case CatState::SitOverAction:
            WashHands();
            break;
        case CatState::FindSit:
            SitDown();
            break;
        case CatState::Sitting:
            break;
        case CatState::LeaveSit:
            CatOut(true);
            break;
        case CatState::Out:
            EnterUnderpassEntrance();
            break;
    }
}

void CatView::SitDown() {
    if (!targetSit) return;
    SetFace(true);
    if (targetSit->IsBed()) {
        curActionType = CatSitActionType::Sleep;
        ActionOrder(CatSitActionType::Sleep);
        Place(*targetSit->Trans);
        LayDownItem();
    } else {
        engine::DoMove(*Trans, targetSit->Trans->position(), kCatSitTime)
            .SetTarget(this)
            .OnComplete([this] {
                if (!targetSit) return;
                Trans->SetPosition(targetSit->Trans->position());
                LayDownItem();
            });
        engine::DoRotate(*Trans, targetSit->Trans->eulerAngles(), kCatSitTime);
    }
    ChangeState(CatState::Sitting);
    SetShadow(false);
    targetSit->SetUse(true);
    // A rider of a carriage the model no longer has unlocked (the world was just reset under
    // the game-clear window) is not a passenger of the new cycle.
    const bool counted = floorView && floorView->FloorInfo && floorView->FloorInfo->Level() > 0;
    if (!factoryView->driveOn) {
        if (counted) {
            Send::SendMsg(SendType::AddAchievement,
                          {MsgValue(AchievementType::Product), MsgValue(0), MsgValue(1),
                           MsgValue(factoryView->LineId())});
        }
        // Only a standing train may leave because this cat sat down.
        if (factoryView->Speed <= 0.0f) Send::SendMsg(SendType::CheckCarIsReady);
    }
    if (!isRecycle && state == CatState::Sitting) GetGain();
}

bool CatView::MoveToHandwashing() {
    if (!floorView) return false;
    SitView* wash = floorView->GetHandwashing();
    if (!wash) return false;
    if (targetSit) targetSit->SetUse(false);
    targetSit = wash;
    wash->SetUse(true);
    ChangeState(CatState::SitOverAction);
    MoveTo(wash->Trans->position());
    return true;
}

void CatView::WashHands() {
    if (!targetSit) return;
    targetSit->PlayWater(true);
    engine::DoMove(*Trans, targetSit->Trans->position(), kCatWashTime)
        .SetEase(engine::Ease::Linear);
    engine::DoRotate(*Trans, {0.0f, 90.0f, 0.0f}, kCatWashTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            if (isRecycle || state != CatState::SitOverAction) return;
            Trigger("Wash");
            ChangeState(CatState::Sitting);
            curTime_emoji = 0.0f;
            GetGain();
            ToolMgr::Instance().Timer(2.0f, [this] { TryFindCanUseSit(true); }).SetTarget(this);
        });
}

void CatView::TryFindCanUseSit(bool isoverrall) {
    if (isRecycle || state != CatState::Sitting || !floorView) return;
    if (targetSit && targetSit->IsToilet() && MoveToHandwashing()) return;
    SitView* next = factoryView->GetCanUseSit(floorView, isoverrall);
    if (!next) {
        engine::Log::Info("没有找到可以坐的座位");
        return;
    }
    ReturnItem();
    SitView* from = targetSit;
    if (targetSit) targetSit->SetUse(false);
    next->SetUse(true);
    targetSit = next;
    FloorView* old = floorView;
    FloorView* now = next->floorView;
    old->RemoveTrainCat(this);
    old->RemoveCat(this);
    now->AddCat(this);
    now->AddTrainCat(this);
    floorView = now;
    info = now->FloorInfo;
    underpassEntrance = now->underpassEntrance;
    ClearProps();
    SetFace(true);
    // On its way from now on: no second change and no seated pay while it gets up.
    ChangeState(CatState::FindSit);
    StandUp(from, [this] { TakeCarAction(); });
}

void CatView::StandUp(const SitView* from, std::function<void()> then) {
    engine::Tweener::Main().KillTarget(this);
    engine::KillTweens(*Trans);
    if (from && from->IsBed() && from->downTrans) {
        // Out of bed beside it, not through the mattress.
        Place(*from->downTrans);
        then();
        return;
    }
    const engine::Vec3 p = Trans->position();
    engine::DoMove(*Trans, {p.x, orinalY, p.z}, kCatSitTime)
        .SetTarget(this)
        .OnComplete([this, then = std::move(then)] {
            if (!isRecycle) then();
        });
}

bool CatView::OnCar() const {
    return state == CatState::Sitting || state == CatState::FindSit ||
           state == CatState::SitPreAction;
}

void CatView::CatLeaveCar(engine::Vec3 doorWorld) {
    engine::Tweener::Main().KillTarget(this);
    engine::KillTweens(*Trans);
    ReturnItem();
    ClearProps();
    SetFace(true);
    const bool fromBed = targetSit && targetSit->IsBed() && state == CatState::Sitting;
    StandUp(fromBed ? targetSit : nullptr, [this, doorWorld] { MoveTo(doorWorld); });
    if (targetSit) targetSit->SetUse(false);
    targetSit = nullptr;
    ChangeState(CatState::LeaveSit);
}

void CatView::CatOut(bool checkLeave) {
    SetShadow(true);
    catMoveProxy->SetObstacle(false);
    Trans->SetParent(factoryView->catTran, true);
    ChangeState(CatState::Out);
    if (underpassEntrance && underpassEntrance->HasEnterPath()) {
        MoveTo(underpassEntrance->enterPath[0]->position());
    } else {
        // No stair to walk to: the cat goes down where it stands.
        ToolMgr::Instance().Timer(0.0f, [this] { EnterUnderpassEntrance(); }).SetTarget(this);
    }
    if (checkLeave) Send::SendMsg(SendType::CheckCatIsLeave);
}

void CatView::EnterUnderpassEntrance() {
    if (isRecycle) return;
    catMoveProxy->ClearMoveData();
    auto gone = [this] {
        if (floorView) floorView->RemoveCat(this);
        ClearData();
    };
    if (!underpassEntrance || !underpassEntrance->HasEnterPath()) {
        gone();
        return;
    }
    WalkStair(underpassEntrance->enterPath, gone);
}

void CatView::WalkStair(const std::vector<engine::Transform*>& path, std::function<void()> done) {
    Place(*path[0]);
    engine::DoMove(*Trans, path[1]->position(), kCatStairTime)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this)
        .OnComplete(std::move(done));
}

void CatView::OutUnderpassEntrance() {
    catMoveProxy->ClearMoveData();
    auto arrived = [this] {
        if (isRecycle || !floorView) return;
        floorView->LeftUnderpass(this);
        floorView->CatEnterLine(this);
    };
    if (!FactoryMgr::Instance().GuideLineClick() || !underpassEntrance ||
        !underpassEntrance->HasOutPath()) {
        // Before the first check (or without a stair) the cat appears at its waiting place.
        if (linePos) Place(*linePos->Trans);
        arrived();
        return;
    }
    WalkStair(underpassEntrance->outPath, arrived);
}

void CatView::GetGain() {
    if (!info) return;
    const double before = CurrencyMgr::Instance().Gold();
    info->AddCoin();
    StationSound::Play(sounds::Fare, Trans->position());
    factoryView->AddEarned(CurrencyMgr::Instance().Gold() - before);
    const double fare = info->gain() * static_cast<double>(BoostMgr::Instance().GetTotalMul());
    Send::SendMsg(SendType::FlyText,
                  {MsgValue(fare), MsgValue(Trans->position() + engine::Vec3{0.0f, 1.5f, 0.0f})});
}

void CatView::DelayGetGain(float time, FloorView* floor) {
    ToolMgr::Instance()
        .Timer(time,
               [this, floor] {
                   if (!isRecycle && floorView == floor && state == CatState::Sitting) GetGain();
               })
        .SetTarget(this);
}

void CatView::RefreshSpeed() {
    catMoveProxy->SpeedChange(FactoryMgr::Instance().BoostOpen ? CatMoveProxy::kBoostSpeed
                                                               : CatMoveProxy::kNormalSpeed);
}

}  // namespace catline
