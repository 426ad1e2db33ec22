/*
 * Ties one carriage's scene objects to its FloorInfo and keeps its looks, seats and cats in step
 * with it. The constructor finds the child objects once; SetData then binds the model, entrance
 * and queue, and ClearData undoes that and hides the carriage so it can be bound again. FloorInfo
 * is null outside that span, and handlers can end it in the middle of a call, so methods test it
 * before use. A rebuild has two halves: Build sends the waiting cats away, and BuildFinish shows
 * the new look once the train has emptied at a stop.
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
#include "scene/panel/CarriagePanels.h"
#include "scene/panel/StationPanels.h"
#include "scene/passenger/CatLineView.h"
#include "scene/passenger/CatView.h"
#include "scene/passenger/DoorProxy.h"

namespace catline {
namespace {

// Null when the child or its particle system is missing; PlayFloorFx accepts that, so a carriage
// without the effect still works.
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

}  // namespace

// A tag not listed here, an empty one included, makes an ordinary seat carriage.
CarriageType CarriageTypeOfTag(const std::string& tag) {
    if (tag == "Restaurant") return CarriageType::Restaurant;
    if (tag == "Lavatory") return CarriageType::Lavatory;
    if (tag == "Bar") return CarriageType::Bar;
    if (tag == "Sleeper") return CarriageType::Sleep;
    return CarriageType::Seat;
}

// Only looks things up and builds the rows and places; no model is bound until SetData. Missing
// children leave null pointers that later methods test.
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
    if (!doorPosTran) engine::Log::Warning("FloorView: " + Trans->Path() + " has no DoorPos");
    InitChairs();
    // Each child of lineRoot becomes one waiting place. Without a lineRoot there are none, and
    // CreateCat then makes no passengers, as it needs a place.
    if (lineRoot) {
        for (engine::Transform* pos : lineRoot->children()) {
            auto view = std::make_unique<LinePosView>();
            view->ItemGO = &pos->gameObject();
            view->Trans = pos;
            catPosList.push_back(std::move(view));
        }
    }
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
    for (engine::Transform* row : root->children()) {
        // The order of the children is the order in which rows become usable, because
        // RefreshCanUseSitCount goes by index.
        chairs.push_back(std::make_unique<ChairView>(*row, *this, false));
    }
}

void FloorView::InitCarriageType() {
    CarriageType = CarriageTypeOfTag(ItemGO->tag());
    // The handwashings test keeps a second SetData from adding the same spots again.
    if (CarriageType != CarriageType::Lavatory || !handwashings.empty()) return;
    if (engine::Transform* wash = Trans->Find("Handwashing")) {
        for (engine::Transform* spot : wash->children()) {
            // The spots go behind the seat rows, so the rows keep their indices. chairs owns them;
            // handwashings only points to them, and the pointers stay valid when the vector grows.
            chairs.push_back(std::make_unique<ChairView>(*spot, *this, true));
            handwashings.push_back(chairs.back().get());
        }
    }
}

int FloorView::FloorId() const {
    return FloorInfo && FloorInfo->GetRefFloor() ? FloorInfo->GetRefFloor()->FloorID : 0;
}

// Binds the carriage to its model and shows or hides it at once. The fuller Refresh waits a frame;
// it also covers the hand-washing spots, which InitCarriageType adds after the first seat count.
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
                   if (!FloorInfo) return;
                   Refresh();
                   CheckBuildFinish();
               })
        .SetTarget(this);
    RefreshState();
    InitCarriageType();
}

// Stops the timers first, so that none fires on a half-cleared carriage, then recycles the cats
// while FloorInfo is still set, and only then drops the model and frees the places.
void FloorView::ClearData() {
    engine::Tweener::Main().KillTarget(this);
    // The fill timers have their own target, &fillSeats_, so the KillTarget above does not reach
    // them.
    StopFill();
    pendingLine_.clear();
    pendingNext_ = 0;
    if (catLineView) catLineView->ClearData();
    // Each cat recycles itself once, whichever lists hold it.
    for (std::vector<CatView*>* list : {&onTrainCatViews, &onLineCatViews, &catViews}) {
        // A cat may take itself out of the carriage's lists while it is cleared, so the loop walks
        // a copy.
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

// Level 0 means not bought: the carriage is hidden and its State is None, which also keeps it out
// of the departure check.
void FloorView::RefreshState() {
    const bool wasActive = ItemGO->activeSelf();
    State = FloorInfo && FloorInfo->Level() > 0 ? ItemState::InUse : ItemState::None;
    const bool active = State == ItemState::InUse;
    ItemGO->SetActive(active);
    // Played only when the carriage goes from hidden to shown; otherwise each refresh would
    // restart the animation. That is why wasActive is read before SetActive.
    if (active && !wasActive && floorAni && floorAni->HasState("Room")) floorAni->Play("Room");
}

bool FloorView::Usable(const ChairView& chair) const { return chair.CanUse; }

void FloorView::RefreshCanUseSitCount() {
    if (!FloorInfo) {
        engine::Log::Repeating(engine::LogLevel::Info, "FloorInfo is null");
        return;
    }
    const int n = FloorInfo->SitCount();
    const bool unlocked = FloorInfo->State == FloorState::Unlock;
    for (size_t i = 0; i < chairs.size(); ++i) {
        // With a SitCount of 3 and five rows, rows 0 to 2 are usable and 3 and 4 are not. In a
        // carriage that is not unlocked none is.
        chairs[i]->SetCanUse(static_cast<int>(i) < n && unlocked, ItemGO->activeInHierarchy());
    }
}

// The cats are refreshed even without a model. The factors multiply: boost on, 1.5 and 1.0 give a
// SpeedMul of 3.
void FloorView::RefreshAnimSpeed() {
    for (CatView* cat : catViews) cat->RefreshSpeed();
    if (!FloorInfo) return;
    SpeedMul = (FactoryMgr::Instance().BoostOpen ? 2.0f : 1.0f) * FloorInfo->ConveyorSpeedMul *
               FloorInfo->efficiencyMul;
}

// Steps count from 1: step 2 shows model 1 and hides the others. During a rebuild nothing changes,
// so the old look stays until BuildFinish.
void FloorView::ShowStepModel() {
    if (!FloorInfo || FloorInfo->Building()) return;
    const int index = FloorInfo->GetShowStep() - 1;
    for (int i = 0; i < static_cast<int>(stepModelList.size()); ++i) {
        stepModelList[static_cast<size_t>(i)]->SetActive(i == index);
    }
    for (const auto& chair : chairs) chair->ShowModel(index);
}

void FloorView::RefreshTip() {
    if (!FloorInfo) return;
    const bool building = FloorInfo->Building();
    if (upgradeTipGo) upgradeTipGo->SetActive(FloorInfo->CanUpgrade() && !building);
    if (resetTipGo) resetTipGo->SetActive(FloorInfo->CanReset() && !building);
    if (buildingTipGo) buildingTipGo->SetActive(building);
}

// scratch_ is a member so that its memory is reused from frame to frame. A cat recycled by an
// earlier cat's step is still in the copy, hence the IsRecycled test.
void FloorView::CatUpdate(float dt) {
    // Cats may leave or change carriage during their step: walk a copy.
    scratch_ = catViews;
    for (CatView* cat : scratch_) {
        if (!cat->IsRecycled()) cat->Update(dt);
    }
}

void FloorView::CatRamdowAction(float dt) {
    if (!factoryView->TrailDriveOn()) return;
    time += dt;
    if (time <= intervaltime) return;
    // Restarting from a random value varies the next wait: a draw of -10 sets -1.0 and makes it a
    // second longer than intervaltime, a draw of 15 makes it 1.5 seconds shorter.
    time = static_cast<float>(ToolMgr::Instance().Range(-10, 20)) * 0.1f;
    if (onTrainCatViews.empty()) return;
    const int i = ToolMgr::Instance().Range(0, static_cast<int>(onTrainCatViews.size()));
    onTrainCatViews[static_cast<size_t>(i)]->TryFindCanUseSit(false);
}

void FloorView::SetDoorOpen(bool open) {
    if (doorAni) doorAni->SetBool("OpenDoor", open);
}

// Does nothing unless a rebuild is pending, so it can be called at each stop and after each
// SetData.
void FloorView::CheckBuildFinish() {
    if (FloorInfo && FloorInfo->Building()) BuildFinish();
}

// Starts the carriage's rebuild: drops the picked and waiting passengers, frees their places and
// seats, then calls a new row. The freeing must come before OnUnlockClick, which needs free
// waiting places and skips seats in use.
void FloorView::Build() {
    pendingLine_.clear();
    pendingNext_ = 0;
    // The copy lets the member list be emptied first, so the loop does not depend on what
    // RemoveCat and ClearData do to it.
    const std::vector<CatView*> waiting = onLineCatViews;
    onLineCatViews.clear();
    for (CatView* cat : waiting) {
        RemoveCat(cat);
        cat->ClearData();
    }
    // Nothing to offer while it is rebuilt.
    CarriagePanels* panels =
        FloorInfo ? StationPanels::Instance().Carriage(FloorInfo->GetFloorID()) : nullptr;
    if (panels) panels->CloseUI();
    for (const auto& pos : catPosList) pos->InUse = false;
    if (catLineView) catLineView->RemoveFloorCat(this);
    // The cats sent away held places: only those still here keep theirs, and the new row
    // takes the rest.
    ReserveHeldSeats();
    OnUnlockClick();
    RefreshTip();
}

// The model is finished before ShowStepModel, which returns without a change while Building() is
// true.
void FloorView::BuildFinish() {
    if (!FloorInfo) return;
    PlayFloorFx(buildEffect);
    FloorInfo->BuildFinish();
    if (!FloorInfo) return;  // the line was hidden by a handler of the rebuild
    ShowStepModel();
    RefreshTip();
    if (floorAni && floorAni->HasState("Room")) floorAni->Play("Room");
}

void FloorView::UnlockSuccess() {
    // At a standing train the door opens for the new row's passengers; during a trip it is kept
    // shut.
    SetDoorOpen(!factoryView->TrailDriveOn());
    OnUnlockClick();
}

void FloorView::UpgradeSuccess() {
    PlayFloorFx(upgradeEffect);
    if (!FloorInfo) return;
    const int level = FloorInfo->Level();
    // These levels get a bounce and the second effect on top of the usual one: level 10 plays
    // both, level 11 only upgradeEffect.
    if (level == 5 || level == 10 || level == 15 || level == 25) {
        ToolMgr::Instance().Spring(*Trans, 1.0f);
        PlayFloorFx(buildEffect);
    }
}

}  // namespace catline
