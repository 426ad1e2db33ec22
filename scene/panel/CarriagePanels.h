// CarriagePanels: what a carriage shows and takes by touch: its panel (FloorUI on
// "productLineUI"), its seat-row bubble (FloorLockUIView on "LockUi") over the next row to
// buy, the tap receivers on the carriage and on its "Tips" marker, and its earning text.
// A carriage view owns one and calls it; the station panels keep one per carriage slot.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace catline {

class FloorInfo;
class FloorUI;
class FloorLockUIView;
class ClickProxy;
class FxEarnProxy;

class CarriagePanels {
public:
    explicit CarriagePanels(engine::GameObject& carriage);
    ~CarriagePanels();
    CarriagePanels(const CarriagePanels&) = delete;
    CarriagePanels& operator=(const CarriagePanels&) = delete;

    // Binds the floor; `onSitBought` runs after a seat row was bought (the carriage sends
    // passengers for it).
    void SetData(FloorInfo* floorInfo, std::function<void()> onSitBought = {});
    void ClearData();
    // The tap on the carriage: ignored while it is rebuilt or three or more windows are open;
    // opens its panel (closing every other, "CloseFloorUI") or closes it.
    void OnPointDown();
    // The panel's and the bubble's figures.
    void RefreshUI();
    void RefreshIncome();
    // The bubble's price, and its place over row `SitCount` ("chairs", then "Handwashing");
    // hidden once every row is bought.
    void RefreshCanUseSitCount();
    void CloseUI();
    // The earning text over this carriage. Fares within kEarnSumSeconds of the text's start
    // join its sum, so a burst of fares reads as one figure.
    void ShowEarn(double gain);
    static constexpr float kEarnSumSeconds = 0.6f;

    FloorInfo* floorInfo() const { return floorInfo_; }
    engine::GameObject* carriage() const { return carriage_.get(); }
    FloorUI* floorUI() const { return floorUI_.get(); }
    FloorLockUIView* floorLockUI() const { return floorLockUI_.get(); }
    // The carriage's latest earning text, while it is shown.
    FxEarnProxy* earnText() const;

private:
    engine::Weak<engine::GameObject> carriage_;
    FloorInfo* floorInfo_ = nullptr;
    std::unique_ptr<FloorUI> floorUI_;
    std::unique_ptr<FloorLockUIView> floorLockUI_;
    engine::Weak<ClickProxy> clickProxy_, tipGoClickProxy_;
    engine::Weak<FxEarnProxy> earn_;
};

}  // namespace catline
