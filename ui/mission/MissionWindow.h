// MissionWindow: the three mission slots, each with its progress and a claim button that pays
// diamonds; a claimed row slides out and back in with the slot's new mission.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "framework/window/BaseWindowWrapper.h"
#include "ui/mission/MissionView.h"

namespace catline {

class MissionWindow : public BaseWindowWrapper<MissionWindow> {
    ENGINE_COMPONENT(MissionWindow)
public:
    MissionWindow() = default;
    MissionWindow(const MissionWindow& other) : BaseWindowWrapper(other) {}

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;
    // Not while a claimed row is sliding (the close button, a tap outside, the back key).
    void CloseWindow() override;
    bool CanBackClose() override { return !inAnim && BaseWindowWrapper::CanBackClose(); }

    // One row per slot (cloned from the template as needed), surplus rows hidden; nothing
    // while a claim animation runs.
    void RefreshList();
    // The claimed row has slid out: the list comes back with the new mission.
    void OnSlideOutDone();
    MissionView* RowOf(int index) const;

    engine::Button* btnClose = nullptr;
    engine::GameObject* rowTemplate = nullptr;
    std::vector<std::unique_ptr<MissionView>> viewList;
    bool inAnim = false;

private:
    void OnMissionValueChange(MsgArgs) { RefreshList(); }
    void OnMissionComplete(MsgArgs args);
};

}  // namespace catline
