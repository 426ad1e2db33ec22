// TipGuideWindow: a guide tip's message with a button that takes the player where it points
// (the wheel, the shop or research) or simply closes.
#pragma once

#include "model/tip/TipGuideInfo.h"
#include "ui/tip/TipInfoWindow.h"

namespace catline {

class TipGuideWindow : public TipInfoWindow<TipGuideWindow> {
    ENGINE_COMPONENT(TipGuideWindow)
public:
    TipGuideWindow() = default;
    TipGuideWindow(const TipGuideWindow& other) : TipInfoWindow(other) {}

    // The tip to show; the caller then opens the window. Anything but a guide tip is logged.
    void SetData(TipInfo* tip);

    void InitCtrl() override;
    void OnOpen() override;
    void OnClose() override;
    void OnOKClick() override;
    void Refresh() override;

    TipGuideInfo* tipGuideInfo = nullptr;

private:
    engine::Weak<engine::Text> txtDesc;
};

}  // namespace catline
