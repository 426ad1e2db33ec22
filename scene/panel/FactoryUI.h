// FactoryUI: the line panel over the next locked slot of the train: pay to unlock the carriage,
// or buy its building permit, wait out the countdown and skip it with diamonds or an advert.
#pragma once

#include "engine/core/Component.h"
#include "framework/bus/MsgValue.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace catline {

class FactoryInfo;
class FloorInfo;

class FactoryUI {
public:
    static constexpr const char* kAffordable = "#FF9600";
    static constexpr const char* kUnaffordable = "#A8A8A8";

    // Builds the panel on the line's child object `ItemGO` ("FactoryUI").
    explicit FactoryUI(engine::GameObject& itemGo);
    ~FactoryUI();
    FactoryUI(const FactoryUI&) = delete;
    FactoryUI& operator=(const FactoryUI&) = delete;

    // Binds the line and its carriage slots ("Room/Carriage_<n>" of the line object, where the
    // panel stands for slot n), shows the panel and listens to cash changes.
    void SetData(const FactoryInfo* factoryInfo, engine::Transform* room);
    void ClearData();
    void RefreshUI();
    void RefreshUnlock();
    void RefreshAnim();
    void RefreshGuide();
    void OnUnlockClick();
    void OnBuildingUnlockClick();
    void OnADClick();
    void OnSkipClick();

    // The floor it offers, or null when every floor of the line is unlocked.
    FloorInfo* floorInfo() const { return FloorInfo_; }
    bool IsShown() const;
    // "Lock", "BuildingPermit", "BuildingPermitPending" or "" (hidden).
    const char* Mode() const;

    engine::Weak<engine::GameObject> ItemGO, Lock, TimeLock, BuildingPermit, BuildingPermitPending,
        guideGo;
    engine::Weak<engine::Text> txtCost, txtBuildingCost, txtTime, txtSkipCost;
    engine::Weak<engine::Button> btnUnlock, btnBuilding, btnSkip, btnAD;
    engine::Weak<engine::Image> imgUnlock, imgBuilding;
    engine::Weak<engine::Animator> animUnlock, animBuildingUnlock;

private:
    bool IsCanRefresh();
    void OnGoldChange(MsgArgs args);
    void PlaceAtSlot(int slot);
    void UnlockClick();

    const FactoryInfo* FactoryInfo_ = nullptr;
    FloorInfo* FloorInfo_ = nullptr;
    engine::Weak<engine::GameObject> room_;
    engine::Vec3 rest_;
    bool registered_ = false;
};

}  // namespace catline
