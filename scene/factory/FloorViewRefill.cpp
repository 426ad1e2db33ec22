// FloorView's new passengers: the next stop's riders picked half-way through a trip and made a
// few per frame, the filling of free seats from the underpass at a stop, and the row of
// passengers a bought seat row or a rebuild sends.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweener.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/ObjectPool.h"
#include "model/factory/FactoryInfo.h"
#include "model/floor/FloorInfo.h"
#include "scene/factory/FactoryView.h"
#include "scene/factory/FloorView.h"
#include "scene/passenger/CatView.h"

namespace catline {
// The first two cats of a view are always cat01 and cat02, later ones are drawn. ClearData does
// not reset catCount, so a view bound again goes on drawing.
std::string FloorView::NextCatName() {
    ++catCount;
    const int coat = catCount <= 2 ? catCount : ToolMgr::Instance().Range(1, 9);
    return "cat0" + std::to_string(coat);
}

// Returns the first free place without marking it, or null when each is taken.
LinePosView* FloorView::GetLinePosView() {
    for (const auto& pos : catPosList) {
        if (!pos->InUse) return pos.get();
    }
    return nullptr;
}

// Makes a passenger at a waiting place and reserves its seat. Each way of failing returns null
// before the seat is touched, so a failed try leaves the seat free for the next one.
CatView* FloorView::CreateCat(SitView* sit, LinePosView* pos) {
    if (!pos || !FloorInfo) return nullptr;
    engine::GameObject* model = ObjectPool::Instance().Get("Cat", NextCatName(),
                                                           factoryView->stationTran);
    if (!model) {
        engine::Log::Repeating(engine::LogLevel::Warning,
                               "FloorView: no cat model to create a passenger");
        return nullptr;
    }
    model->transform().SetPosition(pos->Trans->position());
    model->transform().SetRotation(pos->Trans->rotation());
    CatView* cat = factoryView->AdoptCat(*model);
    cat->SetData(this, pos, underpassEntrance, FloorInfo);
    cat->targetSit = sit;
    // Reserved from the moment the cat exists, not when it sits down, so that two cats are not
    // sent to one seat. A cat may also be made without a seat.
    if (sit) sit->SetUse(true);
    AddCat(cat);
    return cat;
}

// With a single open carriage, or a single row here, a passenger always comes. Otherwise a draw
// decides, so seats can stay empty and callers must cope with nobody coming.
bool FloorView::CanCreateCat() {
    if (!FloorInfo || !FloorInfo->GetFactoryInfo()) return false;
    if (FloorInfo->GetFactoryInfo()->UnlockFloorCount() == 1 || FloorInfo->SitCount() == 1) {
        return true;
    }
    return ToolMgr::Instance().Next(10);
}

void FloorView::CreateLineCat(SitView* sit) {
    // No more line cats than waiting places; a pick beyond that is dropped.
    if (onLineCatViews.size() >= catPosList.size()) return;
    CatView* cat = CreateCat(sit, GetLinePosView());
    if (cat) CatEnterLine(cat);
}

// Only notes the seats; cats are made and seats reserved later in FlushLineCats. InUse is not
// tested, because the present riders may still hold their seats half-way through the trip.
void FloorView::InitLineCat() {
    if (!ItemGO->activeSelf() || !FloorInfo) return;
    pendingLine_.clear();
    pendingNext_ = 0;
    // A carriage under rebuild draws passengers for its first row only.
    if (FloorInfo->Building()) {
        if (chairs.empty()) return;
        for (const auto& sit : chairs.front()->sitList) {
            if (CanCreateCat()) pendingLine_.push_back(sit.get());
        }
        return;
    }
    for (const auto& chair : chairs) {
        if (!Usable(*chair) || chair->isHandwashing) continue;
        for (const auto& sit : chair->sitList) {
            if (CanCreateCat()) pendingLine_.push_back(sit.get());
        }
    }
}

// Counts tries, not cats, so a pick that fails uses up budget too. Five picks with a budget of 2
// take three calls: 2, 2 and 1.
int FloorView::FlushLineCats(int budget) {
    int made = 0;
    while (made < budget && HasPendingLineCats()) {
        CreateLineCat(pendingLine_[pendingNext_++]);
        ++made;
    }
    if (!HasPendingLineCats()) {
        pendingLine_.clear();
        pendingNext_ = 0;
    }
    return made;
}

void FloorView::SendOutOfUnderpass(CatView* cat) {
    // Listed before the cat sets off, so that AnyoneWaitsFor already finds it if the walk calls
    // back.
    inUnderpassCats.push_back(cat);
    cat->OutUnderpassEntrance();
}

// Starts filling the free seats after a short delay, replacing a fill still under way. The flag is
// set now rather than in FillStart, since the train would otherwise be free to leave during the
// delay.
void FloorView::CatTakeTrail() {
    if (!ItemGO->activeSelf() || factoryView->TrailDriveOn()) return;
    StopFill();
    fillRunning_ = true;
    ToolMgr::Instance().Timer(kFillStep, [this] { FillStart(); }).SetTarget(&fillSeats_);
}

void FloorView::StopFill() {
    fillRunning_ = false;
    engine::Tweener::Main().KillTarget(&fillSeats_);
}

void FloorView::FillStart() {
    // Checked again, as the carriage may have been hidden or the train may have left during the
    // delay.
    if (!ItemGO->activeSelf() || factoryView->TrailDriveOn()) {
        fillRunning_ = false;
        return;
    }
    int free = 0;
    for (const auto& chair : chairs) {
        if (!Usable(*chair) || chair->isHandwashing) continue;
        for (const auto& sit : chair->sitList) free += sit->InUse ? 0 : 1;
    }
    // Line cats are counted against the free seats: with 4 free and 4 in line nobody is called,
    // and the departure check runs again because this fill was holding it.
    if (free - static_cast<int>(onLineCatViews.size()) < 1) {
        fillRunning_ = false;
        factoryView->CheckCarIsReady();
        return;
    }
    SetDoorOpen(true);
    fillSeats_.clear();
    for (const auto& chair : chairs) {
        // Usable rows come first and hand-washing spots last, so the first miss ends the walk.
        if (!Usable(*chair) || chair->isHandwashing) break;
        for (const auto& sit : chair->sitList) {
            if (!sit->InUse) fillSeats_.push_back(sit.get());
        }
    }
    FillNext(0);
}

// Sends one passenger, then schedules itself for the next seat, so they come out kFillStep apart.
// Seats taken meanwhile, failed draws and failed creations are passed over without a wait.
void FloorView::FillNext(size_t index) {
    for (; index < fillSeats_.size(); ++index) {
        SitView* sit = fillSeats_[index];
        if (sit->InUse || !CanCreateCat()) continue;
        CatView* cat = CreateCat(sit, GetLinePosView());
        if (!cat) continue;
        SendOutOfUnderpass(cat);
        ToolMgr::Instance()
            .Timer(kFillStep, [this, index] { FillNext(index + 1); })
            .SetTarget(&fillSeats_);
        return;
    }
    // Cleared before the check below, which refuses to depart while a fill is running.
    fillRunning_ = false;
    // Nobody may have come: the train must not wait for that.
    factoryView->CheckCarIsReady();
}

// Sends passengers for the newest usable row, the last one in order. Nothing happens during a trip
// or when everyone is already aboard.
void FloorView::OnUnlockClick() {
    if (!FloorInfo || factoryView->TrailDriveOn() || factoryView->CatAllOnTrain()) return;
    ChairView* last = nullptr;
    for (const auto& chair : chairs) {
        if (Usable(*chair) && !chair->isHandwashing) last = chair.get();
    }
    if (!last) return;
    for (const auto& sit : last->sitList) {
        // A place already given keeps its cat.
        if (sit->InUse) continue;
        // Unlike a fill, this makes no draw and no pause: each free seat of the row gets its cat
        // in the same frame, as long as a waiting place and a model are found.
        if (CatView* cat = CreateCat(sit.get(), GetLinePosView())) SendOutOfUnderpass(cat);
    }
}

}  // namespace catline
