/*
 * Carries one passenger from its queue place through the ticket check to a seat, bed or basin,
 * pays its fare there, and finally gives the model back to the pool. SetData starts the cycle.
 * After that, control mostly returns through callbacks: the end of a walk, a full check bar, a
 * timer or a finished tween. Those callbacks can arrive late, so the steps they start look at
 * isRecycle, the state or targetSit before acting. The state also decides what Update does and
 * which place ClearData has to free.
 */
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
#include "model/currency/CurrencyMgr.h"
#include "model/economy/StationTiming.h"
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
#include "scene/passenger/CatViewTimes.h"
#include "scene/passenger/LinePosView.h"
#include "scene/passenger/ProgressProxy.h"
#include "scene/passenger/UnderpassEntranceView.h"
#include "scene/passenger/Video_CatEmoji.h"
#include "framework/window/SoundNames.h"

namespace catline {
namespace {

constexpr float kCatWashTime = 0.25f;
constexpr float kCatCheckTime = station::kCheckSeconds;
constexpr float kCatCrewCheckTime = station::kCrewCheckSeconds;
// In the model's local space, above the cat's origin, because TakeItem parents the item to the
// cat.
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
    // Reached only by a value outside the enum. With no default case, the compiler can still point
    // out a state added later without a name.
    return "?";
}

// Reuses the helper components already on a pooled model and adds the absent ones. The move and
// sit-action proxies therefore always exist and are used without a test, while the animator, event
// proxy, face, bar and shadow depend on children of the model and may stay null. The callbacks
// capture this agent.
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
        // A full bar ends in the same method as the plain timer that StartCheckBar uses for models
        // without a bar.
        progressProxy->FinishAction = [this] { CheckTicketOver(); };
    }
    if (engine::Transform* shadow = Trans->Find("shadow")) shadowGo = &shadow->gameObject();
    // Taken once, when the model is wrapped, so the model must already be at standing height by
    // then.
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
    // Claims the queue place until ReleaseLinePos; a cat that does not queue passes null.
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
    // Drawn per cat, so that cats seated together do not all change their action at the same
    // moment.
    intervalTime_SitAction = ToolMgr::GetRandomFloatInRange(3.0f, 5.0f);
    intervalTime_RandomAction = ToolMgr::GetRandomFloatInRange(10.0f, 15.0f);
}

// The flag goes up first: anything below that leads back here returns at once, and callbacks that
// still fire see a recycled cat.
void CatView::ClearData() {
    if (isRecycle) return;
    isRecycle = true;
    engine::Tweener::Main().KillTarget(this);
    // The turns and the move to the basin are not tagged with this agent, so they have to be ended
    // through the transform.
    engine::KillTweens(*Trans);
    // Must come before the model is recycled: a carried item is a child of the model and would go
    // into the pool along with it.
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
    // Stays last, since the pool may hand the model to another agent from here on.
    ObjectPool::Instance().Recycle(*ItemGO, true);
}

void CatView::Update(float dt) {
    if (isRecycle) return;
    catMoveProxy->Step(dt);
    // Tested again because the step above may end the walk, and the arrival it reports can recycle
    // the cat or change its state.
    if (isRecycle || state != CatState::Sitting || !floorView) return;
    if (floorView->CarriageType == CarriageType::Seat) {
        curTime_sitAction += dt;
        // Plain sitting lasts the short interval, any other action the long one. With 4 and 12
        // seconds drawn, a cat sits for 4 seconds, and an action such as reading then lasts 12.
        const float interval = curActionType == CatSitActionType::Sit ? intervalTime_SitAction
                                                                      : intervalTime_RandomAction;
        if (curTime_sitAction >= interval) {
            curTime_sitAction = 0.0f;
            SitAction();
        }
    }
    // Runs in every carriage type, unlike the sit actions, and only while the cat is Sitting.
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

void CatView::Place(const engine::Transform& at) {
    Trans->SetPosition(at.position());
    Trans->SetRotation(at.rotation());
}

// Clears the pointer too, so a second call cannot free a place that another cat has taken since.
void CatView::ReleaseLinePos() {
    if (linePos) linePos->InUse = false;
    linePos = nullptr;
}

// While the queue tutorial is open this only turns the cat and sends the guide message. The cat
// then stays in TicketsChecked with no bar running until ResumeCheck starts it.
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
        // Tagged with this agent so that ClearData cancels it.
        ToolMgr::Instance().Timer(time, [this] { CheckTicketOver(); }).SetTarget(this);
    }
}

// The state alone is not enough, because a cat still walking to the door can already be in
// TicketsChecked.
bool CatView::AtCheck() const {
    return !isRecycle && state == CatState::TicketsChecked && !catMoveProxy->Walking();
}

void CatView::ResumeCheck() {
    if (!AtCheck()) return;
    // A bar already filling is left alone, so resuming does not throw away its progress.
    if (progressProxy && progressProxy->Running()) return;
    StartCheckBar(FactoryMgr::Instance().IsCrewMember ? kCatCrewCheckTime : kCatCheckTime);
}

// Taps count only once the cat stands at the check: a bar filled on its way would let it
// board without ever reaching the door.
void CatView::TapCheck() {
    if (!AtCheck()) return;
    if (progressProxy) progressProxy->TryAddProgress();
}

// The state test makes a late or repeated finish harmless once the cat has moved on.
void CatView::CheckTicketOver() {
    if (isRecycle || state != CatState::TicketsChecked) return;
    // Read before boarding or recycling, as the queue must be served afterwards whatever became of
    // this cat.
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
        // The check has to be emptied before the next cat is sent to it.
        line->ClearCurCat();
        line->TryGoTicketCheck();
    }
}

void CatView::TakeItem() {
    // Gives back any earlier item first, so a cat never holds two.
    ReturnItem();
    const char* name = floorView->CarriageType == CarriageType::Bar ? "goblet" : "Pancakes";
    itemView = ObjectPool::Instance().Get("Other", std::string_view(name), Trans);
    if (itemView) {
        itemView->transform().localPosition = {0.0f, kCatItemHeight, 0.0f};
        // Set in world space, so the item is upright whichever way the cat faces.
        itemView->transform().SetRotation(engine::Quat::Identity());
    }
}

void CatView::ReturnItem() {
    if (!itemView) return;
    ObjectPool::Instance().Recycle(*itemView, true);
    itemView = nullptr;
}

// Moves the item from the cat to the carriage, so it rides with the train and no longer follows
// the cat. It lands 0.7 ahead and 0.6 up: for a cat at the origin with forward (0, 0, 1), at (0,
// 0.6, 0.7). itemView is kept, so ReturnItem can still recycle it.
void CatView::LayDownItem() {
    if (!itemView || !floorView) return;
    itemView->transform().SetParent(floorView->Trans, true);
    itemView->transform().SetPosition(Trans->position() + Trans->forward() * 0.7f +
                                      engine::Vec3{0.0f, 0.6f, 0.0f});
}

// A bed takes the cat at once, a seat by a short move and turn. Either way the cat counts as
// Sitting and is paid immediately, without waiting for the tween.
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
                // The move aimed at where the place was when it began; a moving carriage may have
                // carried it on, so the cat is put on its present position.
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
    // While driveOn is set, a cat that sits down again is neither counted as a new passenger nor a
    // reason to ask for departure.
    if (!factoryView->driveOn) {
        if (counted) {
            Send::SendMsg(SendType::AddAchievement,
                          {MsgValue(AchievementType::Product), MsgValue(0), MsgValue(1),
                           MsgValue(factoryView->LineId())});
        }
        // Only a standing train may leave because this cat sat down.
        if (factoryView->Speed <= 0.0f) Send::SendMsg(SendType::CheckCarIsReady);
    }
    // Tested again after the messages, so a cat that their receivers recycled or moved on earns
    // nothing.
    if (!isRecycle && state == CatState::Sitting) GetGain();
}

// Looks for a basin before giving up the current place, so on false the cat keeps its place and
// state. The basin becomes targetSit, and the SitOverAction test in ClearData frees it if the cat
// is recycled on the way.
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
    // Runs as long as the move above, so its completion stands for both. Only then does the cat
    // become Sitting again and earn another fare.
    engine::DoRotate(*Trans, {0.0f, 90.0f, 0.0f}, kCatWashTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            if (isRecycle || state != CatState::SitOverAction) return;
            Trigger("Wash");
            ChangeState(CatState::Sitting);
            curTime_emoji = 0.0f;
            GetGain();
            // The basin stays in use during these two seconds; afterwards the cat looks for a new
            // place.
            ToolMgr::Instance().Timer(2.0f, [this] { TryFindCanUseSit(true); }).SetTarget(this);
        });
}

// SitOverAction is left out although such a cat may hold a basin, which is why ClearData tests for
// it separately.
bool CatView::OnCar() const {
    return state == CatState::Sitting || state == CatState::FindSit ||
           state == CatState::SitPreAction;
}

// Measures the fare as the change in gold around AddCoin, so the floating text shows what was
// really added: 1000 before and 1250 after reports 250.
void CatView::GetGain() {
    if (!info) return;
    const double before = CurrencyMgr::Instance().Gold();
    info->AddCoin();
    StationSound::Play(sounds::Fare, Trans->position());
    // The fare floats once, over the carriage (FloorEarnCoin), summed with its neighbours'.
    factoryView->AddEarned(CurrencyMgr::Instance().Gold() - before);
}

void CatView::DelayGetGain(float time, FloorView* floor) {
    ToolMgr::Instance()
        .Timer(time,
               [this, floor] {
                   // Pays only if the cat still sits in the same carriage when the time is up. The
                   // captured pointer is merely compared, not followed.
                   if (!isRecycle && floorView == floor && state == CatState::Sitting) GetGain();
               })
        .SetTarget(this);
}

void CatView::RefreshSpeed() {
    catMoveProxy->SpeedChange(FactoryMgr::Instance().BoostOpen ? CatMoveProxy::kBoostSpeed
                                                               : CatMoveProxy::kNormalSpeed);
}

}  // namespace catline
