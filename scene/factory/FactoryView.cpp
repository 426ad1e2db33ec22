/*
 * Turns one line's scene object into a working view and keeps it in step with the line's model.
 * The constructor finds the carriages, queues, entrances and platform by child name; SetData then
 * binds a line to them and ClearData lets go of it, so one view can be shown again and again. In
 * between, refresh calls fan out over floorViewDic, which maps floor ids to the carriage views in
 * use, while floorViewList holds the spare ones. Cats are owned here too: a recycled cat stays in
 * cats_ until SweepCats frees it.
 */
#include "scene/factory/FactoryView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/nav/NavObstacle.h"
#include "engine/tween/Tweener.h"
#include "framework/bus/Send.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/ObjectPool.h"
#include "model/factory/FactoryInfo.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"
#include "model/upgrade/UpgradeMgr.h"
#include "scene/factory/FloorView.h"
#include "scene/panel/StationPanels.h"
#include "scene/passenger/CatLineView.h"
#include "scene/passenger/CatView.h"
#include "scene/passenger/LineGuideProxy.h"
#include "scene/passenger/UnderpassEntranceView.h"

namespace catline {
namespace {

// Queue and entrance serving a carriage, by its id's last digit (1, 2, ..., 9, 0).
constexpr const int (&kQueueOf)[10] = station::kQueueOfDigit;
// Neighbouring carriages share an entrance: ids ending in 1 and 2 use entrance 0, 7 and 8 use 3,
// and 9 and 0 use 4, the 0 being the tenth carriage.
constexpr int kEntranceOf[10] = {4, 0, 0, 1, 1, 2, 2, 3, 3, 4};

// A missing path gives an empty list after a warning, so the loops over it do nothing and later
// lookups by index have to allow for too few entries.
std::vector<engine::Transform*> LineChildrenOf(engine::Transform& root, const char* path) {
    engine::Transform* t = root.Find(path);
    if (!t) {
        engine::Log::Warning("FactoryView: " + root.Path() + " has no child " + path);
        return {};
    }
    return t->children();
}

// The index is tested while still signed: a ProductID of 0 arrives as -1 and gives null instead of
// wrapping to a huge size_t.
template <class T>
T* SlotAt(const std::vector<T*>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)]
                                                              : nullptr;
}

}  // namespace

std::string_view TrainPhaseName(TrainPhase phase) {
    switch (phase) {
        case TrainPhase::Standing: return "Standing";
        case TrainPhase::Accelerating: return "Accelerating";
        case TrainPhase::Cruising: return "Cruising";
        case TrainPhase::Braking: return "Braking";
    }
    // Reached only by a value outside the enum; with no default case, the compiler can still warn
    // about an enumerator the switch lacks.
    return "?";
}

// Child order matters here: carriages and waiting places are later picked by ProductID - 1, queues
// and entrances by the last digit of the floor id. Reordering these children in the scene object
// therefore moves cats to other carriages, queues or entrances.
FactoryView::FactoryView(engine::GameObject& go) : ItemGO(&go), Trans(&go.transform()) {
    catTran = Trans->Find("CatRoot");
    if (!catTran) {
        engine::Log::Warning("FactoryView: " + Trans->Path() + " has no CatRoot");
        catTran = Trans;
    }
    FloorParent = Trans->Find("Room");
    headstockTran = Trans->Find("HeadStock");
    // The rest position is kept because RefreshTailstock works out each new place from it, not
    // from where the headstock stands at the time.
    if (headstockTran) headStorkOrinalPos = headstockTran->localPosition;
    if (engine::Transform* guide = Trans->Find("guideClick")) {
        lineGuideClick = &guide->gameObject();
        // The hint's look and its pressing hand.
        auto* proxy = lineGuideClick->GetComponent<LineGuideProxy>();
        if (!proxy) proxy = &lineGuideClick->AddComponent<LineGuideProxy>();
        // A tap on the hint is a tap on the first queue, which it points at.
        proxy->onTap = [this] {
            if (!catLineViews.empty()) catLineViews.front()->OnClick();
        };
    }
    stationTran = Trans->Find("Station");
    if (!stationTran) {
        // Without a platform the cats still need something to stand on that can move.
        engine::Log::Warning("FactoryView: " + Trans->Path() + " has no Station");
        stationTran = &go.CreateChild("Station").transform();
    }
    stationPos = stationTran->localPosition;
    if (FloorParent) {
        for (engine::Transform* car : FloorParent->children()) floorGoList.push_back(&car->gameObject());
    }
    for (engine::Transform* e : LineChildrenOf(*Trans, "Station/UnderpassEntrance")) {
        underpassEntranceList.push_back(std::make_unique<UnderpassEntranceView>(e->gameObject()));
    }
    lineRootList = LineChildrenOf(*Trans, "Station/IdleRoot");
    for (engine::Transform* q : LineChildrenOf(*Trans, "Station/EnterLineRoot")) {
        catLineViews.push_back(std::make_unique<CatLineView>(q->gameObject(), *this));
    }
}

// Defined here, where the carriage, cat, queue and entrance types are complete; the header only
// declares them, and the unique_ptr members need the full types to delete them.
FactoryView::~FactoryView() = default;

int FactoryView::LineId() const { return factoryInfo ? factoryInfo->FactoryID : 0; }

// factoryInfo has to be set first, since the carriage, headstock and queue steps below read it.
// The trip and cash counters restart, so Trips and Earned count from this showing.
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
    PreloadRail();
    // SetObstacle(true) below runs at once. The cats are placed after 0.5 s and the obstacles go
    // off 5 s after that, 5.5 s in all. Both timers carry this view as target, the same one
    // ClearData passes to KillTarget.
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
    // The panels over the line and its carriages; a bought seat row brings its passengers.
    StationPanels::Instance().Attach(ItemGO, info, [this](FloorInfo* floor) {
        if (FloorView* view = GetFloorViewWithInfo(floor)) view->OnUnlockClick();
    });
}

// Floors that already have a view are skipped, so a repeated call adds only the new ones. A spare
// view is used before another is made.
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
            // Taken off the spare list because a view belongs either to floorViewDic or to
            // floorViewList, not to both.
            floorViewList.erase(spare);
        } else {
            // ProductID counts from 1: product 3 takes the third carriage object, index 2.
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
                                     std::to_string(ref->ProductID) +
                                     " serves two floors; floor " + std::to_string(key) +
                                     " shares it");
                break;
            }
            // ownedFloors_ holds the ownership; the map and the spare list keep raw pointers,
            // which stay valid when this vector grows because the views themselves don't move.
            ownedFloors_.push_back(
                std::make_unique<FloorView>(*car, SlotAt(lineRootList, ref->ProductID - 1), *this));
            view = ownedFloors_.back().get();
        }
        floorViewDic[key] = view;
        // The entrance or the queue may be null here, when the scene object has fewer of them than
        // the floor's last digit asks for.
        view->SetData(floor.get(), GetUnderpassEntranceView(key), GetCatLineView(key));
    }
}

// Stops the view's tweens before it takes anything apart, then empties train, carriages and
// queues. factoryInfo is dropped near the end, so the steps before it can still reach the line.
void FactoryView::ClearData() {
    engine::Tweener::Main().KillTarget(this);
    State = ItemState::None;
    Speed = 0.0f;
    driveOn = false;
    boarding_ = false;
    leaving_.clear();
    InitTrain();
    for (const auto& [id, view] : floorViewDic) {
        // The search keeps a view from entering the spare list twice, which would let two floors
        // be given the same carriage view.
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

// Walks cats_ directly, so nothing called from here may add or erase a cat. That is why ForgetCat
// only sets a flag.
void FactoryView::LateUpdate(float dt) {
    for (const auto& [id, view] : floorViewDic) view->CatRamdowAction(dt);
    for (const auto& cat : cats_) cat->LateUpdate();
}

FloorView* FactoryView::GetFloorViewWithID(int floorID) const {
    const auto it = floorViewDic.find(floorID);
    return it == floorViewDic.end() ? nullptr : it->second;
}

// Matches by FloorID, not by pointer, so another FloorInfo with the same id finds the same view.
// Null, or a floor without its table row, gives null.
FloorView* FactoryView::GetFloorViewWithInfo(const FloorInfo* info) const {
    if (!info || !info->GetRefFloor()) return nullptr;
    return GetFloorViewWithID(info->GetRefFloor()->FloorID);
}

CatLineView* FactoryView::GetCatLineView(int floorID) const {
    // The double remainder keeps the index within 0..9 for negative ids as well: -3 % 10 is -3,
    // plus 10 is 7.
    const int index = kQueueOf[((floorID % 10) + 10) % 10];
    if (index >= static_cast<int>(catLineViews.size())) {
        engine::Log::Warning("FactoryView: no queue " + std::to_string(index) + " for floor " +
                             std::to_string(floorID));
        return nullptr;
    }
    return catLineViews[static_cast<size_t>(index)].get();
}

UnderpassEntranceView* FactoryView::GetUnderpassEntranceView(int floorID) const {
    // For floor 27 the digit is 7 and the entrance 3; a scene object with only three entrances
    // then gives null and a warning.
    const int index = kEntranceOf[((floorID % 10) + 10) % 10];
    if (index >= static_cast<int>(underpassEntranceList.size())) {
        engine::Log::Warning("FactoryView: no underpass entrance " + std::to_string(index) +
                             " for floor " + std::to_string(floorID));
        return nullptr;
    }
    return underpassEntranceList[static_cast<size_t>(index)].get();
}

// Looks for a free place outside the cat's own carriage. With isoverrall the other unlocked
// carriages are tried in ascending id first; the neighbours follow if that finds nothing or wasn't
// asked for. From carriage 13 these are 14, then 12.
SitView* FactoryView::GetCanUseSit(FloorView* curFloor, bool isoverrall) {
    if (!curFloor) return nullptr;
    const int key = curFloor->FloorId();
    // Accepts null, so a neighbour past the end of the train needs no check of its own.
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

void FactoryView::RefreshUI() {
    for (const auto& [id, view] : floorViewDic) view->RefreshUI();
}

void FactoryView::RefreshFloor() {
    if (!factoryInfo) return;
    for (const auto& floor : factoryInfo->FloorDic()) {
        if (floor->State != FloorState::Unlock) continue;
        if (FloorView* view = GetFloorViewWithInfo(floor.get())) view->Refresh();
    }
    // The headstock and the queues depend on the number of unlocked carriages, so they follow any
    // refresh of the floors.
    RefreshTailstock();
    RefreshLine();
}

void FactoryView::RefreshAllFloorIncome() {
    for (const auto& [id, view] : floorViewDic) view->RefreshIncome();
}

void FactoryView::RefreshTailstock() {
    if (!headstockTran || !factoryInfo) return;
    const int n = factoryInfo->UnlockFloorCount();
    // Each carriage short of ten shifts the headstock by one carriage length: with 3 unlocked it
    // is 7 * 8.15 = 57.05 along z, with 10 it is back at rest. Repeated calls don't add up.
    headstockTran->localPosition =
        headStorkOrinalPos + engine::Vec3{0.0f, 0.0f, static_cast<float>(10 - n) * floorHeight};
}

void FactoryView::RefreshLine() {
    const int n = factoryInfo ? factoryInfo->UnlockFloorCount() : 0;
    for (size_t i = 0; i < catLineViews.size(); ++i) {
        // Queue i opens at 3 * i unlocked carriages: 1 carriage shows queue 0, 3 show queues 0 and
        // 1, 7 show 0 to 2. The n > 0 test hides queue 0 too while nothing is unlocked.
        catLineViews[i]->ItemGO->SetActive(n >= 3 * static_cast<int>(i) && n > 0);
    }
}

void FactoryView::CloseFloorUI() {
    for (const auto& [id, view] : floorViewDic) view->CloseUI();
}

// A null or unknown floor skips the carriage's own effect, but headstock and queues are still
// brought up to date.
void FactoryView::UnlockFloorSuccess(FloorInfo* floorInfo) {
    if (FloorView* view = GetFloorViewWithInfo(floorInfo)) {
        view->Refresh();
        view->UnlockSuccess();
    }
    RefreshTailstock();
    RefreshLine();
    // One unlocked carriage means the line has just got its first, and the camera message follows
    // a second later.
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

// The returned pointer stays good while cats_ grows, because each cat is held by unique_ptr. It
// ends at the first SweepCats after the cat is recycled.
CatView* FactoryView::AdoptCat(engine::GameObject& model) {
    cats_.push_back(std::make_unique<CatView>(model, *this));
    return cats_.back().get();
}

// The queues drop their pointers at once, but the cat is not deleted here: the call may come while
// cats_ is being walked or from the cat itself.
void FactoryView::ForgetCat(CatView* cat) {
    for (const auto& q : catLineViews) q->Forget(cat);
    sweepPending_ = true;
}

void FactoryView::SweepCats() {
    sweepPending_ = false;
    std::erase_if(cats_, [](const std::unique_ptr<CatView>& c) { return c->IsRecycled(); });
}

// Recycled cats that still wait for a sweep are left out, so this can be less than Cats().size().
int FactoryView::LiveCats() const {
    return static_cast<int>(std::count_if(cats_.begin(), cats_.end(),
                                          [](const auto& c) { return !c->IsRecycled(); }));
}

}  // namespace catline
