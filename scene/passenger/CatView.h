// CatView: one passenger cat around a pooled cat model: it comes up from the underpass or is
// placed on the platform, queues, shows its ticket at the carriage door, takes its place,
// earns its carriage's income, changes seats now and then, leaves at the next stop and goes
// down the underpass, where its model goes back to the pool.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace catline {

class AniEventProxy;
class CatLineView;
class CatMoveProxy;
class CatSitActionProxy;
class FactoryView;
class FloorInfo;
class FloorView;
class ProgressProxy;
class UnderpassEntranceView;
struct LinePosView;
struct SitView;
class Video_CatEmoji;

enum class CatState {
    EnterLine = 0,
    TicketsChecked = 1,
    TakeCar = 2,
    SitPreAction = 3,
    SitOverAction = 4,
    FindSit = 5,
    Sitting = 6,
    LeaveSit = 7,
    Out = 8,
};
inline constexpr int kCatStateCount = 9;
std::string_view CatStateName(CatState state);

enum class CatSitActionType { Sit = 0, Read = 1, Drink = 2, Sleep = 3, Phone = 4, Switch = 5 };

class CatView {
public:
    // Wraps a cat model taken from the pool; the train view owns the agent.
    CatView(engine::GameObject& model, FactoryView& factory);
    ~CatView();
    CatView(const CatView&) = delete;
    CatView& operator=(const CatView&) = delete;

    void SetData(FloorView* floor, LinePosView* linePos, UnderpassEntranceView* entrance,
                 FloorInfo* floorInfo);
    // Recycles the agent: its model goes back to the pool, every list forgets it. Once only.
    void ClearData();
    void Update(float dt);

    void MoveTo(engine::Vec3 world);
    void MoveToIdlePos();
    // Puts the cat at a queue place: walking there, or at once while the train moves.
    void StandAt(engine::Transform& place, bool walk);
    void GoTicketCheck();
    void TakeCarAction();
    bool MoveToHandwashing();
    void CatLeaveCar(engine::Vec3 doorWorld);
    void CatOut(bool checkLeave);
    void OutUnderpassEntrance();
    void EnterUnderpassEntrance();
    void OnReach();

    void CheckTickets();
    void CheckTicketOver();
    void StartCheckBar(float time);
    void TapCheck();
    // A cat waiting at the door for the tutorial starts its check.
    void ResumeCheck();
    // Standing at its carriage's door for the ticket check (not still walking there).
    bool AtCheck() const;

    void TryFindCanUseSit(bool isoverrall);
    // Sitting, on its way to its place, or fetching its item.
    bool OnCar() const;
    void GetGain();
    void DelayGetGain(float time, FloorView* floor);
    void RefreshSpeed();
    // Seated acting: a new sit action now and then, an emoji every few seconds.
    void SitAction();
    void ActionOrder(CatSitActionType action);
    void ShowEmoji();
    // The drink clip's events: the cup to the mouth and away.
    void DrinkAction();
    void DrinkOverAction();
    void ChangeState(CatState next) { state = next; }
    // After all per-frame steps: the check bar faces the camera.
    void LateUpdate();

    bool IsRecycled() const { return isRecycle; }

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    engine::Animator* animator = nullptr;
    AniEventProxy* aniEventProxy = nullptr;
    CatMoveProxy* catMoveProxy = nullptr;
    CatSitActionProxy* catSitAction = nullptr;
    Video_CatEmoji* catEmoji = nullptr;
    ProgressProxy* progressProxy = nullptr;
    engine::GameObject* shadowGo = nullptr;
    FloorView* floorView = nullptr;
    FactoryView* factoryView = nullptr;
    FloorInfo* info = nullptr;
    LinePosView* linePos = nullptr;
    UnderpassEntranceView* underpassEntrance = nullptr;
    SitView* targetSit = nullptr;
    engine::GameObject* itemView = nullptr;
    CatState state = CatState::EnterLine;
    CatSitActionType curActionType = CatSitActionType::Sit;
    // World height of a standing cat.
    float orinalY = 0.0f;

private:
    void Trigger(std::string_view name);
    void SitDown();
    void WashHands();
    void TakeItem();
    void ReturnItem();
    void LayDownItem();
    void ReleaseLinePos();
    void ClearProps();
    // Gets up from `from` (beside a bed, or down to standing height), then `then`.
    void StandUp(const SitView* from, std::function<void()> then);
    // Up or down an underpass stair: from the path's first point to its second.
    void WalkStair(const std::vector<engine::Transform*>& path, std::function<void()> done);
    void SetFace(bool happy);
    void Place(const engine::Transform& at);
    void SetShadow(bool on);

    bool isRecycle = false;
    float curTime_sitAction = 0.0f;
    float intervalTime_SitAction = 4.0f;
    float intervalTime_RandomAction = 12.0f;
    float curTime_emoji = 0.0f;
    static constexpr float intervalGaintime_emiji = 6.0f;
};

}  // namespace catline
