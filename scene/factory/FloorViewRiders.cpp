// FloorView's seats and riders: which list holds each of the carriage's cats, the seat
// search, the answers to the train at the platform, and the riders' earning while it travels.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/tools/ToolMgr.h"
#include "model/floor/FloorInfo.h"
#include "scene/factory/FactoryView.h"
#include "scene/factory/FloorView.h"
#include "scene/passenger/CatLineView.h"
#include "scene/passenger/CatView.h"

namespace catline {
namespace {

void EraseFloorCat(std::vector<CatView*>& list, CatView* cat) { std::erase(list, cat); }

bool FloorListHas(const std::vector<CatView*>& list, const CatView* cat) {
    return std::find(list.begin(), list.end(), cat) != list.end();
}

}  // namespace

// Keeps each cat on the list once: a second add of the same cat changes nothing, so a counting
// loop never meets it twice.
void FloorView::AddCat(CatView* cat) {
    if (!FloorListHas(catViews, cat)) catViews.push_back(cat);
}

void FloorView::RemoveCat(CatView* cat) { EraseFloorCat(catViews, cat); }

void FloorView::AddTrainCat(CatView* cat) {
    if (!FloorListHas(onTrainCatViews, cat)) onTrainCatViews.push_back(cat);
}

void FloorView::RemoveTrainCat(CatView* cat) { EraseFloorCat(onTrainCatViews, cat); }

// A cat sent to queue ends in one of three ways: with no queue its data is cleared, with room it
// joins the queue at once, and with a full queue it goes on onLineCatViews until CatTryGoLine
// finds it a place.
void FloorView::CatEnterLine(CatView* cat) {
    if (!catLineView) {
        engine::Log::Repeating(engine::LogLevel::Warning,
                               "FloorView: carriage " + std::to_string(FloorId()) +
                                   " has no queue; its passenger goes home");
        cat->ClearData();
        return;
    }
    if (catLineView->CanAddCat()) {
        catLineView->AddCat(cat);
        return;
    }
    // The queue is full: wait at the carriage's own place, whatever the train does.
    if (!FloorListHas(onLineCatViews, cat)) onLineCatViews.push_back(cat);
    // The cat is already on the waiting list here, so when TrailDriveOn() is true only this move
    // is skipped, not the wait.
    if (!factoryView->TrailDriveOn()) cat->MoveToIdlePos();
}

void FloorView::CatExitLine(CatView* cat) { EraseFloorCat(onLineCatViews, cat); }

// Moves waiting cats into the queue in the order they began to wait, and stops at the first
// refusal; the rest keep their places for the next call.
void FloorView::CatTryGoLine() {
    if (!catLineView || onLineCatViews.empty()) return;
    // The loop walks a copy because CatExitLine erases from onLineCatViews, which would invalidate
    // the iterators of a loop over the list itself.
    const std::vector<CatView*> copy = onLineCatViews;
    for (CatView* cat : copy) {
        if (!catLineView->CanAddCat()) break;
        CatExitLine(cat);
        catLineView->AddCat(cat);
    }
}

void FloorView::LeftUnderpass(CatView* cat) { EraseFloorCat(inUnderpassCats, cat); }

// Takes the cat out of all four lists. They hold raw pointers that the loops in this file
// dereference, so a cat about to go away must not stay on one of them. Lists it is not on are left
// as they are.
void FloorView::Forget(CatView* cat) {
    EraseFloorCat(catViews, cat);
    EraseFloorCat(onTrainCatViews, cat);
    EraseFloorCat(onLineCatViews, cat);
    EraseFloorCat(inUnderpassCats, cat);
}

// Picks at random among chairs rather than seats: each chair whose HasSit() is true offers one
// seat, so a long chair is no likelier than a short one. Null when no chair qualifies.
SitView* FloorView::GetCanUseSit() {
    std::vector<SitView*> found;
    for (const auto& chair : chairs) {
        if (chair->isHandwashing || !chair->HasSit()) continue;
        found.push_back(chair->GetSitView());
    }
    if (found.empty()) return nullptr;
    // The index is valid only while Range leaves out its upper bound: with three seats found it
    // has to give 0, 1 or 2. The empty case has already returned.
    return found[static_cast<size_t>(ToolMgr::Instance().Range(0, static_cast<int>(found.size())))];
}

SitView* FloorView::GetHandwashing() {
    for (ChairView* spot : handwashings) {
        if (spot->HasSit()) return spot->GetSitView();
    }
    return nullptr;
}

// Counts capacity, not vacancies: two usable chairs with 2 and 3 seats give 5 however many are
// taken. Hand-washing spots are left out.
int FloorView::UsableSeats() const {
    int n = 0;
    for (const auto& chair : chairs) {
        if (Usable(*chair) && !chair->isHandwashing) n += static_cast<int>(chair->sitList.size());
    }
    return n;
}

int FloorView::SeatedCount() const {
    return static_cast<int>(std::count_if(onTrainCatViews.begin(), onTrainCatViews.end(),
                                          [](const CatView* c) {
                                              return c->state == CatState::Sitting;
                                          }));
}

// Only marks seats as used and never frees one, so it suits the moment just after the chairs were
// cleared; ReserveHeldSeats corrects both ways.
void FloorView::ReserveWaitingSeats() {
    // The next stop's passengers were given their places before the riders left them.
    for (CatView* cat : catViews) {
        if (cat->targetSit && (cat->state == CatState::EnterLine ||
                               cat->state == CatState::TicketsChecked)) {
            cat->targetSit->SetUse(true);
        }
    }
}

// Rebuilds each seat's InUse from the cats themselves: a seat is held when some cat that is not
// recycled has it as targetSit, whatever that cat's state.
void FloorView::ReserveHeldSeats() {
    for (const auto& chair : chairs) {
        for (const auto& sit : chair->sitList) {
            const bool held = std::any_of(catViews.begin(), catViews.end(), [&](const CatView* c) {
                return !c->IsRecycled() && c->targetSit == sit.get();
            });
            // Seats already marked correctly are skipped, so SetUse runs only on a real change.
            if (sit->InUse != held) sit->SetUse(held);
        }
    }
}

void FloorView::CatLeaveTrail() {
    const engine::Vec3 door = doorPosTran ? doorPosTran->position() : Trans->position();
    // The riders are copied and the list emptied before any of them leaves, so the loop is not
    // disturbed if CatLeaveCar leads back to RemoveTrainCat.
    const std::vector<CatView*> riders = onTrainCatViews;
    onTrainCatViews.clear();
    for (CatView* cat : riders) cat->CatLeaveCar(door);
    // Clearing the chairs has to come before ReserveWaitingSeats; the other way round, the places
    // just marked for the next passengers would be open to being wiped.
    for (const auto& chair : chairs) chair->ClearData();
    gainTime = 0.0f;
    ReserveWaitingSeats();
}

// A carriage with nobody aboard and nobody in the underpass counts as ready, since all_of is true
// for an empty list.
bool FloorView::CatIsReady() const {
    if (!inUnderpassCats.empty()) return false;
    return std::all_of(onTrainCatViews.begin(), onTrainCatViews.end(),
                       [](const CatView* c) { return c->state == CatState::Sitting; });
}

// Looks through catViews, not the riders' list, because CatLeaveTrail has emptied that list by the
// time cats are getting off.
bool FloorView::CatIsLeave() const {
    return std::none_of(catViews.begin(), catViews.end(),
                        [](const CatView* c) { return c->state == CatState::LeaveSit; });
}

// An unlocked carriage without riders answers false, so it is still waiting for some; a locked
// one, or one without FloorInfo, answers true when empty.
bool FloorView::CatAllOnTrain() const {
    if (FloorInfo && FloorInfo->IsUnlock() && onTrainCatViews.empty()) return false;
    return std::all_of(onTrainCatViews.begin(), onTrainCatViews.end(),
                       [](const CatView* c) { return c->OnCar(); });
}

// Pays at most once per call and drops any time beyond the interval. SpeedMul scales the clock, so
// a value of 2 halves the real wait between payouts.
void FloorView::UpdateGain(float dt) {
    gainTime += dt * SpeedMul;
    if (gainTime < intervalGaintime) return;
    gainTime = 0.0f;
    DelayGetGain();
}

// Staggers the riders by 0.1 s each, so the first earns at once and the fourth 0.3 s later instead
// of all in the same instant.
void FloorView::DelayGetGain() {
    for (size_t i = 0; i < onTrainCatViews.size(); ++i) {
        onTrainCatViews[i]->DelayGetGain(static_cast<float>(i) * 0.1f, this);
    }
}

// The floating earning text over the carriage belongs to the effects manager, which takes
// FloorEarnCoin itself; the carriage has nothing more to show.
void FloorView::ShowEarn(double /*gain*/) {}

}  // namespace catline
