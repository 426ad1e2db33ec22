/*
 * Runs one train carriage in the scene and tracks the passenger cats that belong to it. The
 * constructor collects the scene objects, SetData binds the carriage's model and ClearData unbinds
 * it; the view can outlive a binding, so FloorInfo may be null. A new cat gets its seat and a
 * waiting place in CreateCat and joins catViews, then either comes up from the underpass
 * (FillNext, OnUnlockClick) or goes to the queue (CreateLineCat). The lists onTrainCatViews,
 * onLineCatViews and inUnderpassCats tell where a cat is, and CatIsReady, CatIsLeave and
 * CatAllOnTrain answer the train from the lists and the cats' states.
 */
#include "scene/factory/FloorView.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweener.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/ObjectPool.h"
#include "model/factory/FactoryInfo.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"
#include "scene/factory/FactoryView.h"
#include "scene/passenger/CatLineView.h"
#include "scene/passenger/CatView.h"
#include "scene/passenger/DoorProxy.h"

namespace catline {
namespace {

// Gives null both when the path is missing and when the object has no particle system. PlayFloorFx
// accepts null, so a carriage may go without an effect.
engine::ParticleSystem* FloorFx(engine::Transform& root, const char* path) {
    engine::Transform* t = root.Find(path);
    return t ? t->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
}

engine::GameObject* FloorChildObject(engine::Transform& root, const char* path) {
    engine::Transform* t = root.Find(path);
    return t ? &t->gameObject() : nullptr;
}

void PlayFloorFx(engine::ParticleSystem* fx) {
    if (fx) fx->Play();
}

// Does nothing when the cat is not in the list, so the removal methods can be called more than
// once for the same cat.
void EraseFloorCat(std::vector<CatView*>& list, CatView* cat) { std::erase(list, cat); }

bool FloorListHas(const std::vector<CatView*>& list, const CatView* cat) {
    return std::find(list.begin(), list.end(), cat) != list.end();
}

}  // namespace

// An unknown or empty tag counts as a plain seat carriage.
CarriageType CarriageTypeOfTag(const std::string& tag) {
    if (tag == "Restaurant") return CarriageType::Restaurant;
    if (tag == "Lavatory") return CarriageType::Lavatory;
    if (tag == "Bar") return CarriageType::Bar;
    if (tag == "Sleeper") return CarriageType::Sleep;
    return CarriageType::Seat;
}

FloorView::FloorView(engine::GameObject& go, engine::Transform* lineRoot_, FactoryView& factory)
    : ItemGO(&go), Trans(&go.transform()), lineRoot(lineRoot_), factoryView(&factory) {
    getItemPos = Trans->Find("getItemPos");
    doorPosTran = Trans->Find("DoorPos");
    if (engine::Transform* door = Trans->Find("Double door")) {
        doorAni = door->gameObject().GetComponentInChildren<engine::Animator>(true);
        // The door opens for the cats passing through its volume.
        if (!door->gameObject().GetComponent<DoorProxy>()) door->gameObject().AddComponent<DoorProxy>();
    }
    floorAni = go.GetComponent<engine::Animator>();
    upgradeTipGo = FloorChildObject(*Trans, "Tips/Square");
    resetTipGo = FloorChildObject(*Trans, "Tips/Square (1)");
    buildingTipGo = FloorChildObject(*Trans, "Tips/Square (2)");
    buildEffect = FloorFx(*Trans, "Loot_pick_up");
    upgradeEffect = FloorFx(*Trans, "HealOnce02");
    // Only a warning, because CatLeaveTrail falls back on the carriage's own position when there
    // is no door position.
    if (!doorPosTran) engine::Log::Warning("FloorView: " + Trans->Path() + " has no DoorPos");
    InitChairs();
    if (lineRoot) {
        // The number of children sets how many cats can stand at the carriage's own places, and
        // their order is the order in which GetLinePosView offers them.
        for (engine::Transform* pos : lineRoot->children()) {
            auto view = std::make_unique<LinePosView>();
            view->ItemGO = &pos->gameObject();
            view->Trans = pos;
            catPosList.push_back(std::move(view));
        }
    }
    // Child order matters: ShowStepModel shows child 0 for step 1, child 1 for step 2, and so on.
    if (engine::Transform* models = Trans->Find("Models")) {
        for (engine::Transform* m : models->children()) stepModelList.push_back(&m->gameObject());
    }
}

FloorView::~FloorView() = default;

void FloorView::InitChairs() {
    engine::Transform* root = Trans->Find("chairs");
    if (!root) {
        engine::Log::Warning("FloorView: " + Trans->Path() + " has no chairs");
        return;
    }
    // Child order is also the order in which rows open, since RefreshCanUseSitCount compares the
    // row's index with the model's SitCount.
    for (engine::Transform* row : root->children()) {
        chairs.push_back(std::make_unique<ChairView>(*row, *this, false));
    }
}

// Can run again on each SetData. The handwashings test keeps a second binding from appending the
// same spots twice.
void FloorView::InitCarriageType() {
    CarriageType = CarriageTypeOfTag(ItemGO->tag());
    if (CarriageType != CarriageType::Lavatory || !handwashings.empty()) return;
    if (engine::Transform* wash = Trans->Find("Handwashing")) {
        for (engine::Transform* spot : wash->children()) {
            chairs.push_back(std::make_unique<ChairView>(*spot, *this, true));
            // chairs owns the spot and handwashings only points to it. The pointer stays valid
            // when chairs grows, because the ChairView itself does not move.
            handwashings.push_back(chairs.back().get());
        }
    }
}

int FloorView::FloorId() const {
    return FloorInfo && FloorInfo->GetRefFloor() ? FloorInfo->GetRefFloor()->FloorID : 0;
}

void FloorView::SetData(catline::FloorInfo* floorInfo, UnderpassEntranceView* entrance,
                        CatLineView* line) {
    FloorInfo = floorInfo;
    underpassEntrance = entrance;
    catLineView = line;
    RefreshCanUseSitCount();
    // One frame later, when the whole line is set up.
    ToolMgr::Instance()
        .Timer(0.0f,
               [this] {
                   // SetData accepts a null model, so the binding is tested again here.
                   if (!FloorInfo) return;
                   Refresh();
                   // A carriage bound while its model is still building has its construction
                   // finished here.
                   CheckBuildFinish();
               })
        .SetTarget(this);
    // The state is set at once, without waiting for the timer, so the carriage is shown or hidden
    // in the frame it is bound.
    RefreshState();
    // Hand-washing spots added on a first binding get their usable flag from the delayed Refresh,
    // as the earlier count ran before they existed.
    InitCarriageType();
}

void FloorView::ClearData() {
    // Timers go first, so that neither the delayed Refresh nor a fill step fires on a carriage
    // that has been cleared.
    engine::Tweener::Main().KillTarget(this);
    StopFill();
    pendingLine_.clear();
    pendingNext_ = 0;
    if (catLineView) catLineView->ClearData();
    // Each cat recycles itself once, whichever lists hold it.
    for (std::vector<CatView*>* list : {&onTrainCatViews, &onLineCatViews, &catViews}) {
        // A recycled cat is dropped from the lists through Forget, which would break a walk over
        // the list itself. The copy is taken when each list's turn comes, so cats dropped during
        // an earlier pass do not come up again.
        const std::vector<CatView*> copy = *list;
        for (CatView* cat : copy) cat->ClearData();
    }
    catViews.clear();
    onTrainCatViews.clear();
    onLineCatViews.clear();
    inUnderpassCats.clear();
    FloorInfo = nullptr;
    State = ItemState::None;
    for (const auto& chair : chairs) chair->ClearData();
    ItemGO->SetActive(false);
    // The places stay with the view between bindings, so their marks must be cleared for the next
    // one.
    for (const auto& pos : catPosList) pos->InUse = false;
}

void FloorView::Refresh() {
    RefreshCanUseSitCount();
    RefreshState();
    RefreshUI();
    RefreshAnimSpeed();
    ShowStepModel();
}

void FloorView::RefreshUI() { RefreshTip(); }

void FloorView::CloseUI() { RefreshTip(); }

void FloorView::RefreshState() {
    const bool wasActive = ItemGO->activeSelf();
    State = FloorInfo && FloorInfo->Level() > 0 ? ItemState::InUse : ItemState::None;
    const bool active = State == ItemState::InUse;
    ItemGO->SetActive(active);
    // The animation plays only on the change from hidden to shown; a refresh of a visible carriage
    // does not restart it.
    if (active && !wasActive && floorAni && floorAni->HasState("Room")) floorAni->Play("Room");
}

bool FloorView::Usable(const ChairView& chair) const { return chair.CanUse; }

// SitCount counts rows, not single places: with SitCount 2 and state Unlock, chairs 0 and 1 become
// usable and the later ones do not. In any other state no row is usable.
void FloorView::RefreshCanUseSitCount() {
    if (!FloorInfo) {
        engine::Log::Info("FloorInfo is null");
        return;
    }
    const int n = FloorInfo->SitCount();
    const bool unlocked = FloorInfo->State == FloorState::Unlock;
    for (size_t i = 0; i < chairs.size(); ++i) {
        chairs[i]->SetCanUse(static_cast<int>(i) < n && unlocked, ItemGO->activeInHierarchy());
    }
}

void FloorView::RefreshAnimSpeed() {
    // Cats are refreshed even without a model; only the carriage's own factor needs one.
    for (CatView* cat : catViews) cat->RefreshSpeed();
    if (!FloorInfo) return;
    // The factors multiply: boost on, conveyor 1.5 and efficiency 1.2 give 2 * 1.5 * 1.2 = 3.6.
    // UpdateGain uses the result to shorten the earning interval.
    SpeedMul = (FactoryMgr::Instance().BoostOpen ? 2.0f : 1.0f) * FloorInfo->ConveyorSpeedMul *
               FloorInfo->efficiencyMul;
}

void FloorView::ShowStepModel() {
    // During construction the previous look stays until BuildFinish calls this again.
    if (!FloorInfo || FloorInfo->Building()) return;
    // Steps count from 1 and models from 0, so step 3 shows index 2. Step 0 gives -1, which
    // matches no entry of stepModelList.
    const int index = FloorInfo->GetShowStep() - 1;
    for (int i = 0; i < static_cast<int>(stepModelList.size()); ++i) {
        stepModelList[static_cast<size_t>(i)]->SetActive(i == index);
    }
    for (const auto& chair : chairs) chair->ShowModel(index);
}

void FloorView::RefreshTip() {
    if (!FloorInfo) return;
    // The building tip excludes the other two, whatever the model says about upgrade and reset.
    const bool building = FloorInfo->Building();
    if (upgradeTipGo) upgradeTipGo->SetActive(FloorInfo->CanUpgrade() && !building);
    if (resetTipGo) resetTipGo->SetActive(FloorInfo->CanReset() && !building);
    if (buildingTipGo) buildingTipGo->SetActive(building);
}

void FloorView::CatUpdate(float dt) {
    // Cats may leave or change carriage during their step: walk a copy.
    scratch_ = catViews;
    for (CatView* cat : scratch_) {
        // The step of an earlier cat may have recycled one that is still in the copy. scratch_ is
        // a member so that its storage is reused from frame to frame.
        if (!cat->IsRecycled()) cat->Update(dt);
    }
}

void FloorView::CatRamdowAction(float dt) {
    if (!factoryView->TrailDriveOn()) return;
    time += dt;
    if (time <= intervaltime) return;
    // The clock restarts between -1.0 and 1.9 s, which puts the next attempt roughly 3.1 to 6 s
    // away and keeps carriages from acting in step. It restarts even when nobody is aboard.
    time = static_cast<float>(ToolMgr::Instance().Range(-10, 20)) * 0.1f;
    if (onTrainCatViews.empty()) return;
    const int i = ToolMgr::Instance().Range(0, static_cast<int>(onTrainCatViews.size()));
    onTrainCatViews[static_cast<size_t>(i)]->TryFindCanUseSit(false);
}

std::string FloorView::NextCatName() {
    ++catCount;
    // The first two cats of a carriage get coats 1 and 2 in turn; later ones draw from 1 to 8. The
    // result, such as "cat03", is the name asked of the pool.
    const int coat = catCount <= 2 ? catCount : ToolMgr::Instance().Range(1, 9);
    return "cat0" + std::to_string(coat);
}

// Only finds a free place and does not mark it. Null means that all are taken, and CreateCat then
// makes no cat.
LinePosView* FloorView::GetLinePosView() {
    for (const auto& pos : catPosList) {
        if (!pos->InUse) return pos.get();
    }
    return nullptr;
}

CatView* FloorView::CreateCat(SitView* sit, LinePosView* pos) {
    // Tested before the pool is asked, so that no model is taken out for a cat that cannot be
    // placed.
    if (!pos || !FloorInfo) return nullptr;
    engine::GameObject* model = ObjectPool::Instance().Get("Cat", NextCatName(),
                                                           factoryView->stationTran);
    if (!model) {
        engine::Log::Warning("FloorView: no cat model to create a passenger");
        return nullptr;
    }
    model->transform().SetPosition(pos->Trans->position());
    model->transform().SetRotation(pos->Trans->rotation());
    CatView* cat = factoryView->AdoptCat(*model);
    cat->SetData(this, pos, underpassEntrance, FloorInfo);
    cat->targetSit = sit;
    // The seat is reserved from creation, long before the cat sits down, so that FillNext and
    // OnUnlockClick do not hand it out again. A null seat is allowed and leaves the cat without a
    // target.
    if (sit) sit->SetUse(true);
    AddCat(cat);
    return cat;
}

// With a single unlocked carriage or a single row the answer is yes. Otherwise ToolMgr's Next(10)
// decides, so callers must expect a refusal even for a free seat.
bool FloorView::CanCreateCat() {
    if (!FloorInfo || !FloorInfo->GetFactoryInfo()) return false;
    if (FloorInfo->GetFactoryInfo()->UnlockFloorCount() == 1 || FloorInfo->SitCount() == 1) {
        return true;
    }
    return ToolMgr::Instance().Next(10);
}

void FloorView::CreateLineCat(SitView* sit) {
    if (onLineCatViews.size() >= catPosList.size()) return;
    CatView* cat = CreateCat(sit, GetLinePosView());
    if (cat) CatEnterLine(cat);
}

// Only picks seats; FlushLineCats makes the cats later. Picks left over from an earlier call are
// dropped first.
void FloorView::InitLineCat() {
    if (!ItemGO->activeSelf() || !FloorInfo) return;
    pendingLine_.clear();
    pendingNext_ = 0;
    // During construction only the first row is considered, without asking whether it is usable.
    if (FloorInfo->Building()) {
        if (chairs.empty()) return;
        for (const auto& sit : chairs.front()->sitList) {
            if (CanCreateCat()) pendingLine_.push_back(sit.get());
        }
        return;
    }
    for (const auto& chair : chairs) {
        if (!Usable(*chair) || chair->isHandwashing) continue;
        // InUse is not tested, because the present riders may still hold these seats;
        // ReserveWaitingSeats marks them again once the riders have left.
        for (const auto& sit : chair->sitList) {
            if (CanCreateCat()) pendingLine_.push_back(sit.get());
        }
    }
}

// The budget counts picks consumed, so a seat for which no cat could be made uses it up too. Five
// picks with a budget of 2 take three calls: 2, 2 and 1.
int FloorView::FlushLineCats(int budget) {
    int made = 0;
    while (made < budget && HasPendingLineCats()) {
        CreateLineCat(pendingLine_[pendingNext_++]);
        ++made;
    }
    // Reset once all picks are used, so that the next InitLineCat starts from an empty list.
    if (!HasPendingLineCats()) {
        pendingLine_.clear();
        pendingNext_ = 0;
    }
    return made;
}

void FloorView::SendOutOfUnderpass(CatView* cat) {
    // Listed before the walk starts, so that a LeftUnderpass call made during it finds the entry.
    // CatIsReady stays false while the cat is listed.
    inUnderpassCats.push_back(cat);
    cat->OutUnderpassEntrance();
}

void FloorView::CatTakeTrail() {
    if (!ItemGO->activeSelf() || factoryView->TrailDriveOn()) return;
    // Ends a fill already under way, so that only one chain of timers works on fillSeats_.
    StopFill();
    // Set before the timer fires, so FillRunning already holds during the initial delay.
    fillRunning_ = true;
    ToolMgr::Instance().Timer(kFillStep, [this] { FillStart(); }).SetTarget(&fillSeats_);
}

void FloorView::StopFill() {
    fillRunning_ = false;
    // The address of fillSeats_ serves as the timers' key. It keeps fill timers apart from the
    // delayed Refresh, which is registered under the view itself.
    engine::Tweener::Main().KillTarget(&fillSeats_);
}

void FloorView::FillStart() {
    // Tested again because the train may have left, or the carriage been hidden, during the delay.
    if (!ItemGO->activeSelf() || factoryView->TrailDriveOn()) {
        fillRunning_ = false;
        return;
    }
    int free = 0;
    for (const auto& chair : chairs) {
        if (!Usable(*chair) || chair->isHandwashing) continue;
        for (const auto& sit : chair->sitList) free += sit->InUse ? 0 : 1;
    }
    // Cats waiting at the carriage's places are counted against the free seats: 4 free seats and 4
    // waiting cats leave 0, so no one new is made and the train is asked at once whether it can
    // go.
    if (free - static_cast<int>(onLineCatViews.size()) < 1) {
        fillRunning_ = false;
        factoryView->CheckCarIsReady();
        return;
    }
    SetDoorOpen(true);
    fillSeats_.clear();
    for (const auto& chair : chairs) {
        if (!Usable(*chair) || chair->isHandwashing) break;
        for (const auto& sit : chair->sitList) {
            if (!sit->InUse) fillSeats_.push_back(sit.get());
        }
    }
    FillNext(0);
}

// Makes at most one cat per call and continues from a timer, so that passengers appear 0.1 s
// apart. Seats that are skipped cost no delay: if seat 0 is taken and seat 1 gets a cat, the next
// call starts at index 2.
void FloorView::FillNext(size_t index) {
    for (; index < fillSeats_.size(); ++index) {
        SitView* sit = fillSeats_[index];
        // A seat that was free in FillStart may have been taken between two steps.
        if (sit->InUse || !CanCreateCat()) continue;
        CatView* cat = CreateCat(sit, GetLinePosView());
        if (!cat) continue;
        SendOutOfUnderpass(cat);
        ToolMgr::Instance()
            .Timer(kFillStep, [this, index] { FillNext(index + 1); })
            .SetTarget(&fillSeats_);
        return;
    }
    // Cleared before CheckCarIsReady, so that a FillRunning query made from there sees the fill as
    // over.
    fillRunning_ = false;
    // Nobody may have come: the train must not wait for that.
    factoryView->CheckCarIsReady();
}

// Fills the last usable row, the one opened most recently. It skips CanCreateCat and the fill
// timer, so every free place there gets a cat at once as long as waiting places and models last.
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
        if (CatView* cat = CreateCat(sit.get(), GetLinePosView())) SendOutOfUnderpass(cat);
    }
}

void FloorView::AddCat(CatView* cat) {
    if (!FloorListHas(catViews, cat)) catViews.push_back(cat);
}

void FloorView::RemoveCat(CatView* cat) { EraseFloorCat(catViews, cat); }

void FloorView::AddTrainCat(CatView* cat) {
    // A rider listed twice would be counted twice by SeatedCount and would earn twice in
    // DelayGetGain.
    if (!FloorListHas(onTrainCatViews, cat)) onTrainCatViews.push_back(cat);
}

void FloorView::RemoveTrainCat(CatView* cat) { EraseFloorCat(onTrainCatViews, cat); }

// The cat may be recycled on return, so a caller must not go on using it.
void FloorView::CatEnterLine(CatView* cat) {
    if (!catLineView) {
        engine::Log::Warning("FloorView: carriage " + std::to_string(FloorId()) +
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
    if (!factoryView->TrailDriveOn()) cat->MoveToIdlePos();
}

void FloorView::CatExitLine(CatView* cat) { EraseFloorCat(onLineCatViews, cat); }

void FloorView::CatTryGoLine() {
    // Cats move up in the order in which they began to wait, until the queue is full. The copy is
    // needed because CatExitLine erases from the list being walked.
    if (!catLineView || onLineCatViews.empty()) return;
    const std::vector<CatView*> copy = onLineCatViews;
    for (CatView* cat : copy) {
        if (!catLineView->CanAddCat()) break;
        CatExitLine(cat);
        catLineView->AddCat(cat);
    }
}

void FloorView::LeftUnderpass(CatView* cat) { EraseFloorCat(inUnderpassCats, cat); }

void FloorView::Forget(CatView* cat) {
    EraseFloorCat(catViews, cat);
    EraseFloorCat(onTrainCatViews, cat);
    EraseFloorCat(onLineCatViews, cat);
    // A recycled cat left in this list would keep CatIsReady false and hold the train.
    EraseFloorCat(inUnderpassCats, cat);
}

// Draws among rows, not among places: a row with three free places is as likely as a row with one.
// Null when no row has a place.
SitView* FloorView::GetCanUseSit() {
    std::vector<SitView*> found;
    for (const auto& chair : chairs) {
        if (chair->isHandwashing || !chair->HasSit()) continue;
        found.push_back(chair->GetSitView());
    }
    if (found.empty()) return nullptr;
    return found[static_cast<size_t>(ToolMgr::Instance().Range(0, static_cast<int>(found.size())))];
}

// Takes the first spot with a place, without a draw. Null when there is none, as in a carriage
// that is not a lavatory.
SitView* FloorView::GetHandwashing() {
    for (ChairView* spot : handwashings) {
        if (spot->HasSit()) return spot->GetSitView();
    }
    return nullptr;
}

int FloorView::UsableSeats() const {
    int n = 0;
    for (const auto& chair : chairs) {
        if (Usable(*chair) && !chair->isHandwashing) n += static_cast<int>(chair->sitList.size());
    }
    return n;
}

// Riders aboard but still walking to their seats are not counted.
int FloorView::SeatedCount() const {
    return static_cast<int>(std::count_if(onTrainCatViews.begin(), onTrainCatViews.end(),
                                          [](const CatView* c) {
                                              return c->state == CatState::Sitting;
                                          }));
}

void FloorView::ReserveWaitingSeats() {
    // The next stop's passengers were given their places before the riders left them.
    for (CatView* cat : catViews) {
        if (cat->targetSit && (cat->state == CatState::EnterLine ||
                               cat->state == CatState::TicketsChecked)) {
            cat->targetSit->SetUse(true);
        }
    }
}

// The order matters: the riders leave, then the rows are cleared, and only then are the waiting
// passengers' seats reserved, so that clearing cannot undo the new marks.
void FloorView::CatLeaveTrail() {
    const engine::Vec3 door = doorPosTran ? doorPosTran->position() : Trans->position();
    // The list is emptied before the cats are told to leave, so changes they cause to it do not
    // disturb this loop.
    const std::vector<CatView*> riders = onTrainCatViews;
    onTrainCatViews.clear();
    for (CatView* cat : riders) cat->CatLeaveCar(door);
    for (const auto& chair : chairs) chair->ClearData();
    // The next riders start a full earning interval, with nothing carried over from the last ride.
    gainTime = 0.0f;
    ReserveWaitingSeats();
}

bool FloorView::CatIsReady() const {
    // A cat on the stairs is not among the riders yet, so the test on seated riders alone would
    // miss it.
    if (!inUnderpassCats.empty()) return false;
    // True for an empty carriage, which therefore does not hold the train.
    return std::all_of(onTrainCatViews.begin(), onTrainCatViews.end(),
                       [](const CatView* c) { return c->state == CatState::Sitting; });
}

bool FloorView::CatIsLeave() const {
    // Looks at catViews, because CatLeaveTrail has already emptied onTrainCatViews when the riders
    // walk out.
    return std::none_of(catViews.begin(), catViews.end(),
                        [](const CatView* c) { return c->state == CatState::LeaveSit; });
}

bool FloorView::CatAllOnTrain() const {
    // An unlocked carriage without riders counts as not boarded, while a locked or unbound one
    // passes and does not hold up the others.
    if (FloorInfo && FloorInfo->IsUnlock() && onTrainCatViews.empty()) return false;
    return std::all_of(onTrainCatViews.begin(), onTrainCatViews.end(),
                       [](const CatView* c) { return c->OnCar(); });
}

void FloorView::SetDoorOpen(bool open) {
    if (doorAni) doorAni->SetBool("OpenDoor", open);
}

void FloorView::CheckBuildFinish() {
    if (FloorInfo && FloorInfo->Building()) BuildFinish();
}

void FloorView::UpdateGain(float dt) {
    // SpeedMul makes the clock run faster: at 2 the 17 s interval takes 8.5 s.
    gainTime += dt * SpeedMul;
    if (gainTime < intervalGaintime) return;
    gainTime = 0.0f;
    DelayGetGain();
}

void FloorView::DelayGetGain() {
    for (size_t i = 0; i < onTrainCatViews.size(); ++i) {
        // Payments are staggered by list position: the first rider has no delay, the second waits
        // 0.1 s, the third 0.2 s.
        onTrainCatViews[i]->DelayGetGain(static_cast<float>(i) * 0.1f, this);
    }
}

// The floating earning text over the carriage belongs to the effects manager, which takes
// FloorEarnCoin itself; the carriage has nothing more to show.
void FloorView::ShowEarn(double /*gain*/) {}

void FloorView::Build() {
    pendingLine_.clear();
    pendingNext_ = 0;
    // The list is copied and emptied first, because recycling a cat reaches back into it.
    const std::vector<CatView*> waiting = onLineCatViews;
    onLineCatViews.clear();
    for (CatView* cat : waiting) {
        RemoveCat(cat);
        cat->ClearData();
    }
    // Places must be free before OnUnlockClick, which needs one for each new cat.
    for (const auto& pos : catPosList) pos->InUse = false;
    if (catLineView) catLineView->RemoveFloorCat(this);
    OnUnlockClick();
    RefreshTip();
}

void FloorView::BuildFinish() {
    if (!FloorInfo) return;
    PlayFloorFx(buildEffect);
    FloorInfo->BuildFinish();
    if (!FloorInfo) return;  // the line was hidden by a handler of the rebuild
    // Must follow the model's BuildFinish, since ShowStepModel changes nothing while the model is
    // building.
    ShowStepModel();
    RefreshTip();
    if (floorAni && floorAni->HasState("Room")) floorAni->Play("Room");
}

void FloorView::UnlockSuccess() {
    // While the train is moving this shuts the door, and OnUnlockClick then returns without making
    // cats.
    SetDoorOpen(!factoryView->TrailDriveOn());
    OnUnlockClick();
}

void FloorView::UpgradeSuccess() {
    PlayFloorFx(upgradeEffect);
    if (!FloorInfo) return;
    // The level comes from the model, which must already hold the new one. Reaching 5, 10, 15 or
    // 25 adds a spring and the build effect to the usual upgrade effect.
    const int level = FloorInfo->Level();
    if (level == 5 || level == 10 || level == 15 || level == 25) {
        ToolMgr::Instance().Spring(*Trans, 1.0f);
        PlayFloorFx(buildEffect);
    }
}

}  // namespace catline
