// TipInfoWindow: what the gift and guide windows share: close and OK buttons, title, button
// label and icon, and the tip they were opened for, which goes back to its group when the
// window closes.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/window/BaseWindowWrapper.h"
#include "model/tip/TipInfo.h"

namespace catline {

template <class T>
class TipInfoWindow : public BaseWindowWrapper<T> {
public:
    TipInfoWindow() = default;
    TipInfoWindow(const TipInfoWindow& other) : BaseWindowWrapper<T>(other) {}

    void InitCtrl() override {
        btnClose = this->template Child<engine::Button>("Root/BG/btnClose");
        btnOK = this->template Child<engine::Button>("Root/BG/btnOK");
        txtTitle = this->template Child<engine::Text>("Root/BG/title");
        txtBtn = this->template Child<engine::Text>("Root/BG/btnOK/Text");
        imgIcon = this->template Child<engine::Image>("Root/BG/icon");
        if (engine::Button* b = btnClose.get()) b->AddListener([this] { OnCloseClick(); });
        if (engine::Button* b = btnOK.get()) b->AddListener([this] { OnOKClick(); });
    }
    void OnPreOpen() override { Refresh(); }
    void OnPreClose() override { ReturnTip(); }

    virtual void OnCloseClick() { this->CloseWindow(); }
    virtual void OnOKClick() {}
    virtual void Refresh() {}

    TipInfo* tipInfo = nullptr;

protected:
    // Gives the held tip back to its group, once.
    void ReturnTip() {
        TipInfo* tip = tipInfo;
        tipInfo = nullptr;
        if (tip) tip->Recycle();
    }
    // A new tip for a window that still holds one: the old one goes back first (one gift
    // tip object can be out twice, so each hold is one tip out).
    void Hold(TipInfo* tip) {
        ReturnTip();
        tipInfo = tip;
    }

    engine::Weak<engine::Button> btnClose;
    engine::Weak<engine::Button> btnOK;
    engine::Weak<engine::Text> txtTitle;
    engine::Weak<engine::Text> txtBtn;
    engine::Weak<engine::Image> imgIcon;
};

}  // namespace catline
