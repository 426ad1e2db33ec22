// MainWindow: the HUD over the station for the whole main state: the top and bottom panels,
// the flying reward and the speed lines. Its menu buttons appear once the first carriage
// earns and stay.
#pragma once

#include <memory>

#include "framework/window/BaseWindowWrapper.h"
#include "ui/main/BottomPanelProxy.h"
#include "ui/main/FlyRewardProxy.h"
#include "ui/main/TopPanelProxy.h"

namespace catline {

class MainWindow : public BaseWindowWrapper<MainWindow> {
    ENGINE_COMPONENT(MainWindow)
public:
    MainWindow() = default;
    // A clone of the layout binds its own panels.
    MainWindow(const MainWindow& other) : BaseWindowWrapper(other) {}

    bool isShowBtn = false;
    std::unique_ptr<TopPanelProxy> topPanelProxy;
    std::unique_ptr<BottomPanelProxy> bottomPanelProxy;
    std::unique_ptr<FlyRewardProxy> flyRewardProxy;
    engine::GameObject* lineGo = nullptr;
    engine::GameObject* lineGo2 = nullptr;

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;
    void OnDestroy() override;

    void ShowBtn();
    void RefreshLine();

private:
    void OnFloorUnlock(MsgArgs) { ShowBtn(); }
    void OnRefreshLine(MsgArgs) { RefreshLine(); }
    engine::GameObject* Object(std::string_view path) const;
    void ClosePanels();
    bool panelsOpen_ = false;
};

}  // namespace catline
