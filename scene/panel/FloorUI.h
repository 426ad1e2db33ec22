// FloorUI: the carriage panel over a carriage: level and medal, the income of one passenger
// payment, the construction step's stars and bar, and the upgrade button, or at the top level
// the rebuild button. Hidden until the carriage is tapped.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace catline {

class FloorInfo;

class FloorUI {
public:
    static constexpr const char* kCanUpgrade = "#58C3FFFF";
    static constexpr const char* kCannotUpgrade = "#0080C8FF";

    // Builds the panel on the carriage's child object `ItemGO` ("productLineUI").
    explicit FloorUI(engine::GameObject& itemGo);
    ~FloorUI();
    FloorUI(const FloorUI&) = delete;
    FloorUI& operator=(const FloorUI&) = delete;

    // Binds the carriage (the carriage object and its floor) and hides the panel.
    void SetData(FloorInfo* floorInfo, engine::GameObject* floorView);
    void ClearData();
    void Refresh();
    void RefreshIncome();
    void CloseUI();
    void Show();
    bool IsShown() const;
    void OnUpgradeClick();
    void OnResetClick();

    FloorInfo* floorInfo() const { return FloorInfo_; }
    engine::GameObject* itemGo() const { return ItemGO.get(); }

    engine::Weak<engine::GameObject> ItemGO;
    engine::Weak<engine::GameObject> FloorView;
    engine::Weak<engine::Text> txtLevel, txtCost, txtIncome;
    engine::Weak<engine::GameObject> fillBG, imgMedalGo, unableGo, startsTR, psCoin;
    engine::Weak<engine::Image> imgFill, imgMedal, imgBtn;
    engine::Weak<engine::Button> btnUpgrade, btnReset;
    std::vector<engine::Weak<engine::GameObject>> starList;
    float btnUpgradeScale = 1.0f;

private:
    FloorInfo* FloorInfo_ = nullptr;
};

}  // namespace catline
