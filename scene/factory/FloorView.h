// FloorView: the scene view of one carriage: its seat rows, door, looks per construction step
// and the passenger cats that belong to it (where each of them is), the creation of new
// passengers, the answers to the train at the platform, and the riders' periodic earning.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "model/economy/StationTiming.h"
#include "model/factory/ItemState.h"
#include "scene/factory/ChairView.h"
#include "scene/passenger/LinePosView.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace catline {

class CatLineView;
class CatView;
class FactoryView;
class FloorInfo;
class UnderpassEntranceView;

enum class CarriageType { Seat = 0, Restaurant = 1, Lavatory = 2, Bar = 3, Sleep = 4 };
CarriageType CarriageTypeOfTag(const std::string& tag);

class FloorView {
public:
    static constexpr float intervaltime = station::kSeatChangeSeconds;
    static constexpr float intervalGaintime = station::kRideFareSeconds;
    static constexpr float kFillStep = 0.1f;

    FloorView(engine::GameObject& go, engine::Transform* lineRoot, FactoryView& factory);
    ~FloorView();
    FloorView(const FloorView&) = delete;
    FloorView& operator=(const FloorView&) = delete;

    void SetData(catline::FloorInfo* floorInfo, UnderpassEntranceView* entrance,
                 CatLineView* line);
    void ClearData();
    void Refresh();
    // Panel hooks: the carriage's world-space panels take these when they exist.
    void RefreshUI();
    void RefreshIncome() {}
    void CloseUI();

    void CatUpdate(float dt);
    void CatRamdowAction(float dt);

    void CatTakeTrail();
    // Picks the next stop's passengers; they are made a few per frame (FlushLineCats).
    void InitLineCat();
    // Makes up to `budget` of the picked passengers; how many it made.
    int FlushLineCats(int budget);
    bool HasPendingLineCats() const { return pendingNext_ < pendingLine_.size(); }
    void CreateLineCat(SitView* sit);
    bool CanCreateCat();
    void OnUnlockClick();

    void AddCat(CatView* cat);
    void RemoveCat(CatView* cat);
    void AddTrainCat(CatView* cat);
    void RemoveTrainCat(CatView* cat);
    void CatEnterLine(CatView* cat);
    void CatExitLine(CatView* cat);
    void CatTryGoLine();
    // The cat came up the stair.
    void LeftUnderpass(CatView* cat);
    // Drops the cat from every list (it is being recycled).
    void Forget(CatView* cat);
    LinePosView* GetLinePosView();

    SitView* GetCanUseSit();
    SitView* GetHandwashing();
    void RefreshCanUseSitCount();

    void CatLeaveTrail();
    bool CatIsReady() const;
    bool CatIsLeave() const;
    bool CatAllOnTrain() const;
    void SetDoorOpen(bool open);
    void CheckBuildFinish();

    void UpdateGain(float dt);
    void DelayGetGain();
    void ShowEarn(double gain);

    void Build();
    void BuildFinish();
    void UnlockSuccess();
    void UpgradeSuccess();
    void ShowStepModel();
    void RefreshTip();
    void RefreshState();
    void RefreshAnimSpeed();
    engine::Transform* GetItemPos() const { return getItemPos; }

    bool FillRunning() const { return fillRunning_; }
    int FloorId() const;
    // Places of the usable rows (hand-washing spots not counted).
    int UsableSeats() const;
    int SeatedCount() const;

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    catline::FloorInfo* FloorInfo = nullptr;
    ItemState State = ItemState::None;
    catline::CarriageType CarriageType = CarriageType::Seat;
    engine::Transform* lineRoot = nullptr;
    std::vector<std::unique_ptr<LinePosView>> catPosList;
    engine::Transform* getItemPos = nullptr;
    engine::Transform* doorPosTran = nullptr;
    engine::Animator* doorAni = nullptr;
    engine::Animator* floorAni = nullptr;
    engine::GameObject* upgradeTipGo = nullptr;
    engine::GameObject* resetTipGo = nullptr;
    engine::GameObject* buildingTipGo = nullptr;
    engine::ParticleSystem* buildEffect = nullptr;
    engine::ParticleSystem* upgradeEffect = nullptr;
    FactoryView* factoryView = nullptr;
    UnderpassEntranceView* underpassEntrance = nullptr;
    CatLineView* catLineView = nullptr;
    std::vector<std::unique_ptr<ChairView>> chairs;
    std::vector<ChairView*> handwashings;
    std::vector<engine::GameObject*> stepModelList;
    std::vector<CatView*> catViews;
    std::vector<CatView*> onTrainCatViews;
    std::vector<CatView*> onLineCatViews;
    std::vector<CatView*> inUnderpassCats;
    float SpeedMul = 1.0f;
    float time = 0.0f;
    float gainTime = 0.0f;
    int catCount = 0;

private:
    void InitChairs();
    void InitCarriageType();
    std::string NextCatName();
    CatView* CreateCat(SitView* sit, LinePosView* pos);
    void SendOutOfUnderpass(CatView* cat);
    void StopFill();
    void FillStart();
    void FillNext(size_t index);
    bool Usable(const ChairView& chair) const;
    void ReserveWaitingSeats();
    // Frees every place but those the carriage's live cats hold.
    void ReserveHeldSeats();

    std::vector<SitView*> pendingLine_;
    size_t pendingNext_ = 0;
    bool fillRunning_ = false;
    std::vector<SitView*> fillSeats_;
    std::vector<CatView*> scratch_;
};

}  // namespace catline
