// ResetFloorWindow: a fully upgraded carriage's rebuild (prestige): its stage now and next, the
// income factor a rebuild brings, and the rewarded advert that starts it.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/window/BaseWindowWrapper.h"
#include "model/floor/FloorInfo.h"

namespace catline {

class ResetFloorWindow : public BaseWindowWrapper<ResetFloorWindow> {
    ENGINE_COMPONENT(ResetFloorWindow)
public:
    // Each rebuild multiplies the carriage's income by this.
    static constexpr int kProfitFactor = 4;
    static constexpr const char* kMedalPrefix = "ranking";

    ResetFloorWindow() = default;
    ResetFloorWindow(const ResetFloorWindow& other) : BaseWindowWrapper(other) {}

    // The carriage: a model reference, or its game-wide id (the driver's `open`).
    void SetArgs(MsgArgs args) override;
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;

    // Holds the carriage and fills the window.
    void SetData(FloorInfo* _info);
    void OnResetClick();

    // The carriage of a game-wide id, or null.
    static FloorInfo* FindFloor(int floorID);

    FloorInfo* floorInfo = nullptr;
    engine::Text* txtCurStage = nullptr;
    engine::Text* txtNextStage = nullptr;
    engine::Text* txtProfit = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Button* btnClose = nullptr;
    engine::Button* btnReset = nullptr;

private:
    void Refresh();
    bool CanRebuild() const;
};

}  // namespace catline
