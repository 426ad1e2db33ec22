// FloorLockUIView: the seat-row purchase bubble of a carriage: the price of the next row,
// shown while the player can pay it; a tap buys the row.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace catline {

class FloorInfo;

class FloorLockUIView {
public:
    // Builds the bubble on the carriage's child object `go` ("LockUi").
    explicit FloorLockUIView(engine::GameObject& go);
    ~FloorLockUIView();
    FloorLockUIView(const FloorLockUIView&) = delete;
    FloorLockUIView& operator=(const FloorLockUIView&) = delete;

    void SetData(FloorInfo* info);
    void RefreshButton();
    void Refresh();
    void OnUnlockClick();
    // Stands over `chair` (its x and z in the carriage; the bubble keeps its height), or hides
    // when there is no further row to buy.
    void PlaceOver(const engine::Transform* chair);
    bool IsShown() const;

    // The purchase itself: with the carriage in service and the cash for the next row, the
    // price leaves the balance and the row is bought. False changes nothing.
    static bool TryBuySitRow(FloorInfo& floor);

    engine::Weak<engine::GameObject> go, uiGo, notGo;
    engine::Weak<engine::Text> txtPrice;
    engine::Weak<engine::Button> btnUnlock;
    double price = 0.0;
    FloorInfo* info = nullptr;
    std::function<void()> onUnlockClick;
};

}  // namespace catline
