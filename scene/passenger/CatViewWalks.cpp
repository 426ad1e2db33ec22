// CatView's walks: to its waiting place and the queue, to the ticket check, into the carriage
// to its item and place, to another seat, out through the door and down the underpass stair,
// and up it when a new passenger comes.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tweener.h"
#include "framework/bus/Send.h"
#include "framework/tools/ToolMgr.h"
#include "model/factory/FactoryMgr.h"
#include "scene/factory/ChairView.h"
#include "scene/factory/FactoryView.h"
#include "scene/factory/FloorView.h"
#include "scene/passenger/CatMoveProxy.h"
#include "scene/passenger/CatView.h"
#include "scene/passenger/CatViewTimes.h"
#include "scene/passenger/LinePosView.h"
#include "scene/passenger/UnderpassEntranceView.h"
#include "framework/window/SoundNames.h"
#include "scene/camera/StationSound.h"

namespace catline {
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
    // Inside the carriage the aisle is narrow and the riders share the counter's one spot:
    // they slip past each other instead of waiting for one another.
    catMoveProxy->SetObstacle(false);
    if (type == CarriageType::Restaurant || type == CarriageType::Bar) {
        ChangeState(CatState::SitPreAction);
        MoveTo(floorView->GetItemPos() ? floorView->GetItemPos()->position()
                                       : targetSit->Trans->position());
        return;
    }
    ChangeState(CatState::FindSit);
    MoveTo(targetSit->Trans->position());
}

void CatView::OnReach() {
    if (isRecycle) return;
    Trigger("Idle");
    switch (state) {
        case CatState::EnterLine:
            engine::DoRotate(*Trans, {0.0f, -90.0f, 0.0f}, kCatTurnTime);
            break;
        case CatState::TicketsChecked: CheckTickets(); break;
        case CatState::TakeCar: TakeCarAction(); break;
        case CatState::SitPreAction: {
            if (engine::Transform* at = floorView->GetItemPos()) {
                engine::DoRotate(*Trans, at->eulerAngles(), kCatTurnTime);
            }
            TakeItem();
            if (targetSit) MoveTo(targetSit->Trans->position());
            ChangeState(CatState::FindSit);
            break;
        }
        case CatState::SitOverAction: WashHands(); break;
        case CatState::FindSit: SitDown(); break;
        case CatState::Sitting: break;
        case CatState::LeaveSit: CatOut(true); break;
        case CatState::Out: EnterUnderpassEntrance(); break;
    }
}

void CatView::TryFindCanUseSit(bool isoverrall) {
    if (isRecycle || state != CatState::Sitting || !floorView) return;
    if (targetSit && targetSit->IsToilet() && MoveToHandwashing()) return;
    SitView* next = factoryView->GetCanUseSit(floorView, isoverrall);
    if (!next) {
        engine::Log::Repeating(engine::LogLevel::Info, "没有找到可以坐的座位");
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

void CatView::CatLeaveCar(engine::Vec3 doorWorld) {
    engine::Tweener::Main().KillTarget(this);
    engine::KillTweens(*Trans);
    ReturnItem();
    ClearProps();
    SetFace(true);
    const bool fromBed = targetSit && targetSit->IsBed() && state == CatState::Sitting;
    // All the carriage's riders make for the one door point together: they pass each other
    // rather than wait in a knot for the stuck watchdog.
    catMoveProxy->SetObstacle(false);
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

}  // namespace catline
