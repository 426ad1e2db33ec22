// StationPanels: the panels of the line on screen: the line panel over its next locked slot and
// the panels of each carriage slot, kept in step with the model through the bus. Whoever shows
// a line object calls Attach; a press on the ground or on another carriage closes the open
// carriage panel ("CloseFloorUI").
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "framework/bus/MsgValue.h"
#include "framework/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace catline {

class CarriagePanels;
class FactoryInfo;
class FactoryUI;
class FloorInfo;

class StationPanels : public Singleton<StationPanels> {
public:
    static constexpr int kSlots = 10;

    StationPanels();
    ~StationPanels() override;

    // Runs after a carriage's seat row was bought: the carriage sends its passengers.
    using SitBought = std::function<void(FloorInfo* floor)>;

    // Shows the panels of the line object `line` ("FactoryUI", "Room/Carriage_<n>") for the
    // line `info`; the same pair again only refreshes them.
    void Attach(engine::GameObject* line, const FactoryInfo* info, SitBought onSitBought = {});
    void Detach();
    void Clear() { Detach(); }
    void Refresh();
    // Once a frame, after the game's steps: brings the panels up to date with the cash and
    // tells the panels where the carriages' markers are drawn, to keep off them.
    void LateUpdate();
    // The keep-out sources of the markers and of the open carriage panel and the line panel
    // (which the seat-row bubbles keep off); the fixed interface is another.
    static constexpr int kMarkerSource = 2;
    static constexpr int kPanelSource = 3;
    // The seat-row bubbles, one source each (kBubbleSource + slot): a bubble keeps off those
    // of the slots before it, and the earning texts keep off them all.
    static constexpr int kBubbleSource = 4;

    FactoryUI* factoryUI() const { return factoryUI_.get(); }
    // The panels of carriage slot 1 to 10, or null.
    CarriagePanels* Carriage(int slot) const;
    // The slot whose carriage panel is open, 0 when none is.
    int OpenSlot() const;

private:
    void Register(bool on);
    void OnRefresh(MsgArgs args);
    void OnGold(MsgArgs args);
    void OnSitView(MsgArgs args);
    void OnUnlockTime(MsgArgs args);
    void OnCloseFloorUI(MsgArgs args);
    void OnFloorEarnCoin(MsgArgs args);
    void PublishMarkers();

    engine::Weak<engine::GameObject> line_;
    const FactoryInfo* info_ = nullptr;
    std::unique_ptr<FactoryUI> factoryUI_;
    std::array<std::unique_ptr<CarriagePanels>, kSlots> carriages_;
    bool registered_ = false;
    bool goldChanged_ = false;
};

}  // namespace catline
