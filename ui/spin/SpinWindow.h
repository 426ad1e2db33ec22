// SpinWindow: the prize wheel. Each spin costs a rewarded advert (or the free spin of the day);
// the wheel turns with an ease-out and a tick per segment (its prizes riding round upright),
// stops with the drawn prize under the pointer, grants it and names it in a pop-up. Spinning
// and closing wait while it turns.
#pragma once

#include <vector>

#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/window/BaseWindowWrapper.h"
#include "model/spin/SpinInfo.h"
#include "ui/spin/WheelFace.h"

namespace catline {

// One segment of the wheel, bound to a child of the wheel.
struct SpinView {
    engine::GameObject* ItemGO = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtCount = nullptr;
    const SpinInfo* spinInfo = nullptr;
    float angle = 0.0f;
};

class SpinWindow : public BaseWindowWrapper<SpinWindow> {
    ENGINE_COMPONENT(SpinWindow)
public:
    static constexpr float kSpinSeconds = 3.0f;
    static constexpr float kExtraTurns = 1080.0f;
    static constexpr const char* kSpriteCoin = "coin_02";
    static constexpr const char* kSpriteDiamond = "diamond_11";
    // How far the spin label sits right of the middle beside the advert icon.
    static constexpr float kLabelShift = 36.0f;

    SpinWindow() = default;
    SpinWindow(const SpinWindow& other) : BaseWindowWrapper(other) {}

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnPreClose() override;
    void OnClose() override;
    bool CanBackClose() override { return !IsTurning() && BaseWindowWrapper::CanBackClose(); }

    bool IsTurning() const { return tweener.IsActive(); }
    // The spin button: the free spin of the day, else a rewarded advert.
    void OnSpinClick();
    // The wheel's turn in degrees, 0 to 360.
    float WheelAngle() const;
    // The segment now under the pointer (-1 without segments).
    int SegmentUnderPointer() const;
    // Segments that passed the pointer in the last spin (one tick each).
    int TickCount() const { return ticks_; }

    std::vector<SpinView> viewList;

private:
    // Binds the segments to the spin rows at the income of this moment.
    void LayoutWheel();
    void RefreshButton();
    void StartSpin();
    void SetWheelAngle(float degrees);
    void KeepLabelsUpright();
    void OnSpinDone(int index);
    void ShowPrize(const SpinInfo& info, double value);
    void SetTurning(bool turning);

    engine::Weak<engine::Button> btnClose;
    engine::Weak<engine::Button> btnSpin;
    engine::Weak<engine::Text> txtSpin;
    engine::GameObject* imgAd = nullptr;
    engine::Weak<engine::Text> txtTip;
    engine::Transform* spinParent = nullptr;
    WheelFace* face = nullptr;
    engine::GameObject* prize = nullptr;
    engine::Weak<engine::Image> imgPrize;
    engine::Weak<engine::Text> txtPrize;
    engine::TweenHandle tweener;
    int lastSegment_ = 0;
    int ticks_ = 0;
};

}  // namespace catline
