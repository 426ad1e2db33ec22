// AchievementWindow: the current line's passenger goals in a recycling list; claiming one
// raises the line's passenger profit, and a panel says what the line's fares are now worth.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/window/BaseWindowWrapper.h"
#include "model/achievement/AchievementData.h"

namespace catline {

class AchievementWindow : public BaseWindowWrapper<AchievementWindow> {
    ENGINE_COMPONENT(AchievementWindow)
public:
    AchievementWindow() = default;
    AchievementWindow(const AchievementWindow& other) : BaseWindowWrapper(other) {}

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshList();
    void ScrollToTop();
    // After a claim: the completion panel with the line's passenger profit now.
    void ShowComplete(AchievementData& data);
    void OnOkClick();

    engine::Button* btnClose = nullptr;
    engine::RecycleList* circularScroll = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::Text* txtProfit = nullptr;
    engine::GameObject* completeGo = nullptr;
    engine::Text* txtTip = nullptr;
    engine::Button* btnOK = nullptr;
    std::vector<AchievementData*> dataList;

private:
    // The line's passenger profit now, under the title and on the completion panel.
    void RefreshProfit(engine::Text* label, int factoryID);
    void OnCell(engine::GameObject& cell, int index);
    // Passengers counted while the list is open move its bars.
    void OnProgress(MsgArgs) { RefreshList(); }
};

}  // namespace catline
