// FactoryView: the scene view of one line: a train of up to ten carriages at a station. It
// keeps the carriage views, queues and underpass entrances of its scene object and runs the
// train cycle: at the platform the leavers get off, then boarding opens; the train departs
// when every passenger sits and nobody waits, travels (the platform slides past and jumps back
// half-way), brakes and stops at the next station.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "model/economy/StationTiming.h"
#include "model/factory/ItemState.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace catline {

class CatLineView;
class CatView;
class FactoryInfo;
class FloorInfo;
class FloorView;
class UnderpassEntranceView;
struct SitView;

struct RailView {
    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    engine::Vec3 dir{0.0f, 0.0f, 1.0f};
};

enum class TrainPhase { Standing, Accelerating, Cruising, Braking };
std::string_view TrainPhaseName(TrainPhase phase);

class FactoryView {
public:
    static constexpr float floorHeight = 8.15f;
    static constexpr float addSpeed = station::kTrainAccel;
    static constexpr float MaxSpeed = station::kTrainTopSpeed;
    static constexpr float stationLength = station::kPlatformLength;
    // Next-stop passengers made per frame: the platform is far behind then, and making all
    // of a full line's at once would cost a millisecond in one frame (one costs 50 to 100 us).
    static constexpr int kLineCatsPerFrame = 3;

    explicit FactoryView(engine::GameObject& go);
    ~FactoryView();
    FactoryView(const FactoryView&) = delete;
    FactoryView& operator=(const FactoryView&) = delete;

    void SetData(FactoryInfo* factoryInfo, bool isRight = false);
    void ClearData();
    void Update(float dt);
    void LateUpdate(float dt);

    FloorView* GetFloorViewWithID(int floorID) const;
    FloorView* GetFloorViewWithInfo(const FloorInfo* info) const;
    CatLineView* GetCatLineView(int floorID) const;
    UnderpassEntranceView* GetUnderpassEntranceView(int floorID) const;
    SitView* GetCanUseSit(FloorView* curFloor, bool isoverrall);
    bool TrailDriveOn() const { return Speed > 0.0f; }
    bool CatAllOnTrain() const;
    // Boarding runs from the moment the leavers are out until departure.
    bool BoardingOpen() const { return boarding_; }

    void DriveOn();
    void TrainStop();
    void InitTrain();
    void AddRail();
    // The rail of this line's trips, and one of it made ahead in the pool.
    std::string RailName() const;
    void PreloadRail();
    void ChangeStationPos();
    void CheckCarIsReady();
    void CheckCatIsLeave();
    void SetDoorOpen(bool open);
    void SetCanCloseDoor(bool canClose);
    void SetObstacle(bool on);
    void RefreshSpeed();

    void RefreshUI();
    void RefreshFloor();
    void RefreshAllFloorIncome();
    void RefreshTailstock();
    void RefreshLine();
    void CloseFloorUI();
    void UnlockFloorSuccess(FloorInfo* floorInfo);
    void CatTryGoLine();
    void RefreshFloorSitView();
    void OnLineGuide();
    void FinishGuideLine();
    void CatTakeTrail();
    void CreateLineCat();

    // The agents of this line's cats are owned here; recycled ones are freed between frames.
    CatView* AdoptCat(engine::GameObject& model);
    void ForgetCat(CatView* cat);
    int LiveCats() const;
    const std::vector<std::unique_ptr<CatView>>& Cats() const { return cats_; }

    TrainPhase Phase() const;
    int LineId() const;
    int Trips() const { return trips_; }
    // Cash the passengers of this line credited since it was shown.
    double Earned() const { return earned_; }
    void AddEarned(double cash) { earned_ += cash; }
    const std::map<int, FloorView*>& FloorViews() const { return floorViewDic; }
    const std::vector<std::unique_ptr<CatLineView>>& CatLineViews() const { return catLineViews; }

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    engine::Transform* catTran = nullptr;
    FactoryInfo* factoryInfo = nullptr;
    ItemState State = ItemState::None;
    engine::Transform* FloorParent = nullptr;
    engine::Transform* headstockTran = nullptr;
    engine::Vec3 headStorkOrinalPos{};
    engine::GameObject* lineGuideClick = nullptr;
    engine::Transform* stationTran = nullptr;
    engine::Vec3 stationPos{};
    float speedMul = 1.0f;
    float Speed = 0.0f;
    bool driveOn = false;
    bool stationChangePos = false;
    float curTime = 0.0f;
    float allTime = 0.0f;
    float slowDownTime = 0.0f;
    float stationChangePosTime = 0.0f;
    float allLength = 2.0f * stationLength;
    engine::Vec3 moveVDir{0.0f, 0.0f, 1.0f};
    std::vector<RailView> railViews;
    std::vector<std::unique_ptr<UnderpassEntranceView>> underpassEntranceList;
    std::vector<engine::Transform*> lineRootList;
    std::vector<engine::GameObject*> floorGoList;
    std::vector<std::unique_ptr<CatLineView>> catLineViews;

private:
    void CreateFloorView();
    void SpeedStep(float dt);
    void SweepCats();
    // Makes up to `budget` of the next stop's picked passengers, carriage by carriage.
    void FlushLineCats(int budget);
    bool Standing() const { return !driveOn && Speed <= 0.0f; }
    // A cat of the carriage waits in a queue, at its waiting places or on the stair.
    bool AnyoneWaitsFor(const FloorView& view) const;
    // Sends the riders of the next carriage out; true while carriages are left. One carriage a
    // frame: a full train standing up at once cost a millisecond in one frame, and again when
    // they all reached their feet together.
    bool LeaveNextCarriage();

    std::map<int, FloorView*> floorViewDic;
    std::vector<FloorView*> floorViewList;
    std::vector<std::unique_ptr<FloorView>> ownedFloors_;
    std::vector<std::unique_ptr<CatView>> cats_;
    bool boarding_ = false;
    bool sweepPending_ = false;
    // Carriages whose riders have yet to get up at this stop, front first.
    std::vector<int> leaving_;
    int trips_ = 0;
    double earned_ = 0.0;
};

}  // namespace catline
