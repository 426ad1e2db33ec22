/*
 * Runs the prize wheel: it lays the prizes out as segments, draws one, turns the wheel to it and
 * pays it. The draw comes first and is recorded in SpinMgr as pending; the turn only displays a
 * result that is already fixed, and its end pays what is pending. A free spin starts at once, any
 * other goes through a rewarded request. The wheel's angle is read back from its transform, and
 * both the upright labels and the segment under the pointer are worked out from it.
 */
#include "ui/spin/SpinWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"
#include "framework/bus/Send.h"
#include "framework/tips/MsgTipWindow.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/SoundMgr.h"
#include "framework/window/SoundNames.h"
#include "framework/window/Util.h"
#include "model/currency/CurrencyType.h"
#include "model/spin/SpinMgr.h"
#include "ui/common/FlyCoins.h"
#include "ui/common/HudPanel.h"
#include "ui/common/RewardRequest.h"

namespace catline {
namespace {

// fmod keeps the sign of its input, hence the correction: 725 gives 5, while -90 stays -90 and
// becomes 270.
float Wrap360(float degrees) {
    float z = std::fmod(degrees, 360.0f);
    if (z < 0.0f) z += 360.0f;
    return z;
}

// The text a segment shows for its prize: the cash as a short number, diamonds in full.
std::string PrizeText(const SpinInfo& info, double value) {
    // Cash is credited rounded to whole coins: show what will be credited.
    if (info.refSpin->RewardType == RewardType::Coin) {
        return ToolMgr::Instance().ACNum(std::round(value), false, 3);
    }
    // Rounded to an integer first, because to_string on a double would print six decimals.
    return std::to_string(static_cast<long long>(std::llround(value)));
}

}  // namespace

void SpinWindow::InitCtrl() {
    btnClose = Child<engine::Button>("Root/BG/btnClose");
    btnSpin = Child<engine::Button>("Root/BG/btnHire");
    txtSpin = Child<engine::Text>("Root/BG/btnHire/Text");
    if (engine::Transform* t = transform().Find("Root/BG/btnHire/icon")) imgAd = &t->gameObject();
    txtTip = Child<engine::Text>("Root/BG/txtTip");
    spinParent = transform().Find("Root/BG/spinBg");
    if (spinParent) {
        face = spinParent->gameObject().GetComponent<WheelFace>();
        // Each direct child of the wheel is one segment, and the order of the children decides
        // which prize it gets in LayoutWheel.
        for (engine::Transform* child : spinParent->children()) {
            SpinView view;
            view.ItemGO = &child->gameObject();
            view.imgIcon = Util::GetChildControl<engine::Image>(view.ItemGO, "Image");
            view.txtCount = Util::GetChildControl<engine::Text>(view.ItemGO, "Text");
            viewList.push_back(view);
        }
    }
    if (engine::Transform* t = transform().Find("Root/BG/prize")) {
        prize = &t->gameObject();
        prize->SetActive(false);
        imgPrize = Child<engine::Image>("Root/BG/prize/icon");
        txtPrize = Child<engine::Text>("Root/BG/prize/txtCount");
        if (auto* ok = Child<engine::Button>("Root/BG/prize/btnOK")) {
            ok->AddListener([this] { SetShown(prize, false); });
        }
    }
    if (engine::Button* b = btnClose.get()) {
        // The button refuses to close during a turn; a close from elsewhere is handled in
        // OnPreClose.
        b->AddListener([this] {
            if (!IsTurning()) CloseWindow();
        });
    }
    if (engine::Button* b = btnSpin.get()) b->AddListener([this] { OnSpinClick(); });
}

void SpinWindow::OnPreOpen() {
    SetShown(prize, false);
    LayoutWheel();
    RefreshButton();
}

// OnClose sends the matching true.
void SpinWindow::OnOpen() { Send::SendMsg(SendType::SetTimeGo, {false}); }

void SpinWindow::OnPreClose() {
    // Closed from elsewhere mid-turn: the drawn prize is still paid.
    if (IsTurning()) tweener.Complete();
}

void SpinWindow::OnClose() {
    Send::SendMsg(SendType::SetTimeGo, {true});
    BaseWindowWrapper::OnClose();
}

void SpinWindow::LayoutWheel() {
    const std::vector<SpinInfo>& infos = SpinMgr::Instance().infoList;
    const size_t n = infos.size();
    // Prizes beyond the last segment are not shown but can still be drawn; StartSpin then finds no
    // segment for them.
    if (n > viewList.size()) {
        engine::Log::Warning("Spin wheel has " + std::to_string(viewList.size()) +
                             " segments for " + std::to_string(n) + " prizes");
    }
    // One coloured sector per prize the wheel shows.
    if (face) face->segments = static_cast<int>(std::min(n, viewList.size()));
    for (size_t i = 0; i < viewList.size(); ++i) {
        SpinView& view = viewList[i];
        if (i >= n) {
            view.spinInfo = nullptr;
            SetShown(view.ItemGO, false);
            continue;
        }
        // Points into SpinMgr's list, so it holds only while that list is not rebuilt or resized.
        view.spinInfo = &infos[i];
        // Segments are spread evenly, against the wheel's turning direction. With 8 prizes the
        // step is -45, so segment 2 sits at -90 and reaches the pointer when the wheel stands at
        // 90.
        view.angle = (-360.0f / static_cast<float>(n)) * static_cast<float>(i);
        view.ItemGO->transform().SetLocalEulerAngles({0.0f, 0.0f, view.angle});
        const SpinInfo& info = infos[i];
        switch (info.refSpin->RewardType) {
            case RewardType::Coin:
                Util::SetSprite(view.imgIcon, kSpriteCoin);
                SetPlainText(view.txtCount, PrizeText(info, info.GetRewardValue()));
                break;
            case RewardType::Diamond:
                Util::SetSprite(view.imgIcon, kSpriteDiamond);
                SetPlainText(view.txtCount, PrizeText(info, info.GetRewardValue()));
                break;
            default:
                break;  // keeps what its layout shows
        }
        SetShown(view.ItemGO, true);
    }
    // The segments may have new angles now, so the labels are turned back to match.
    KeepLabelsUpright();
}

void SpinWindow::RefreshButton() {
    const bool free = SpinMgr::Instance().HasFreeSpin();
    Util::SetText(txtSpin.get(), free ? "Free Spin" : "Spin");
    SetShown(imgAd, !free);
    // Without the advert icon the label takes the middle of the button.
    if (auto* rt =
            txtSpin ? txtSpin->gameObject().GetComponent<engine::RectTransform>() : nullptr) {
        rt->anchoredPosition.x = free ? 0.0f : kLabelShift;
    }
    Util::SetText(txtTip.get(), free ? "One free spin every day!" : "Watch an ad to spin again");
}

void SpinWindow::OnSpinClick() {
    if (IsTurning()) return;
    if (!SpinMgr::Instance().CanSpin()) {
        engine::Log::Error("Spin table has no prize to draw");
        return;
    }
    if (SpinMgr::Instance().HasFreeSpin()) {
        // Used up before StartSpin, whose RefreshButton then already shows the button for the next
        // spin.
        SpinMgr::Instance().UseFreeSpin();
        StartSpin();
        return;
    }
    // The check is made with the state at that time: the window must still be open and the wheel
    // at rest.
    RequestReward(
        AdType::Spin, "SpinWindow", [this] { return hasOpen && !IsTurning(); },
        [this] { StartSpin(); });
}

void SpinWindow::StartSpin() {
    // The model draws the prize; the wheel's position has no influence on it.
    const int index = SpinMgr::Instance().GetSpinIndex();
    // Owed from now on: a quit before the wheel stops pays it at the next start.
    SpinMgr::Instance().SetPending(index);
    // Stays -1 if no segment shows the drawn prize. The wheel then comes to rest at 0, and the
    // prize is still paid through its pending entry.
    int found = -1;
    for (size_t i = 0; i < viewList.size(); ++i) {
        if (viewList[i].spinInfo && viewList[i].spinInfo->refSpin->Index == index) {
            found = static_cast<int>(i);
        }
    }
    // The wheel angle that cancels the segment's own: a segment at -90 needs the wheel at 90.
    const float alpha = found < 0 ? 0.0f : -viewList[static_cast<size_t>(found)].angle;
    const float z0 = WheelAngle();
    SetShown(prize, false);
    SetTurning(true);
    RefreshButton();
    ticks_ = 0;
    // Taken before the turn starts, so the segment already under the pointer makes no tick.
    lastSegment_ = SegmentUnderPointer();
    // z0 cancels out, so the end is alpha + kExtraTurns from any start. This lands on the prize
    // only if kExtraTurns is a multiple of 360. With 1080, a start at 30 and alpha 90, the wheel
    // runs from 30 to 1170, which wraps to 90.
    tweener = engine::Tweener::Main()
                  .To(z0, z0 + (alpha - z0 + kExtraTurns), kSpinSeconds,
                      [this](float z) { SetWheelAngle(z); })
                  .SetEase(engine::Ease::OutCubic)
                  .SetLink(LifeToken())
                  .OnComplete([this, index] { OnSpinDone(index); });
}

void SpinWindow::KeepLabelsUpright() {
    // The prizes ride round with the wheel but stay upright: easier to read, and an upright
    // icon or label is a plain copy for the software renderer, not a turned one.
    const float z = WheelAngle();
    for (SpinView& view : viewList) {
        // Undoes the wheel's and the segment's rotation together. With the wheel at 30 and a
        // segment at -90 the sum wraps to 300; turning the label by -300, the same as 60, brings
        // the total to 0.
        const engine::Vec3 upright{0.0f, 0.0f, -Wrap360(z + view.angle)};
        if (view.imgIcon) view.imgIcon->transform().SetLocalEulerAngles(upright);
        if (view.txtCount) view.txtCount->transform().SetLocalEulerAngles(upright);
    }
}

// Called by the tween at each step with an angle that grows past 360, so it is wrapped before it
// is applied.
void SpinWindow::SetWheelAngle(float degrees) {
    if (!spinParent) return;
    spinParent->SetLocalEulerAngles({0.0f, 0.0f, Wrap360(degrees)});
    KeepLabelsUpright();
    // Must follow the rotation above, since the segment is found from the wheel's current angle.
    const int segment = SegmentUnderPointer();
    if (segment < 0 || segment == lastSegment_) return;
    // The wheel only turns forward; a long frame may pass several segments at once.
    const int n = static_cast<int>(SpinMgr::Instance().infoList.size());
    // Counts the steps forward across the end of the list. With 8 prizes, going from segment 6 to
    // 1 gives -5 % 8 = -5, plus 8 is 3 steps. The sound below plays once, however many were
    // passed.
    ticks_ += lastSegment_ < 0 || n <= 0 ? 1 : ((segment - lastSegment_) % n + n) % n;
    lastSegment_ = segment;
    SoundMgr::Instance().PlaySound(sounds::SpinTick);
}

float SpinWindow::WheelAngle() const {
    return spinParent ? Wrap360(spinParent->localEulerAngles().z) : 0.0f;
}

// Finds the segment whose total angle is nearest to 0, where the pointer is. Segments without a
// prize are skipped; the result is -1 if none has one, and on a tie the lower index wins.
int SpinWindow::SegmentUnderPointer() const {
    int best = -1;
    float bestOff = 1e9f;
    const float z = WheelAngle();
    for (size_t i = 0; i < viewList.size(); ++i) {
        if (!viewList[i].spinInfo) continue;
        float off = Wrap360(z + viewList[i].angle);
        // Takes the shorter way round: an angle of 350 is 10 away from the pointer, not 350.
        off = std::fmin(off, 360.0f - off);
        if (off < bestOff) {
            bestOff = off;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void SpinWindow::OnSpinDone(int index) {
    // The handle is cleared and the buttons are released before the early return below, so the
    // window stays usable even when nothing is paid.
    tweener = {};
    SetTurning(false);
    RefreshButton();
    double value = 0.0;
    // Pays the entry that StartSpin recorded and writes the amount to value. With no result, or a
    // prize other than this turn's, the sound, the icons and the prize panel are skipped.
    const SpinInfo* info = SpinMgr::Instance().PayPending(value);
    if (info == nullptr || info->refSpin->Index != index) return;
    SoundMgr::Instance().PlaySound(sounds::SpinWin);
    // Diamonds fly one icon for each diamond won, while cash uses a fixed 20 icons.
    const bool diamond = info->refSpin->RewardType == RewardType::Diamond;
    // The icons burst from the wheel's hub.
    FlyCoinsFrom(spinParent ? spinParent->gameObject() : gameObject(),
                 diamond ? CurrencyType::Diamond : CurrencyType::Cash,
                 diamond ? static_cast<int32_t>(value) : int32_t{20});
    ShowPrize(*info, value);
}

void SpinWindow::ShowPrize(const SpinInfo& info, double value) {
    const bool diamond = info.refSpin->RewardType == RewardType::Diamond;
    // A prize of any type other than diamonds is shown with the coin sprite.
    Util::SetSprite(imgPrize.get(), diamond ? kSpriteDiamond : kSpriteCoin);
    SetPlainText(txtPrize.get(), PrizeText(info, value));
    SetShown(prize, true);
}

void SpinWindow::SetTurning(bool turning) {
    // The buttons look and act dead while the wheel turns.
    for (engine::Button* b : {btnSpin.get(), btnClose.get()}) {
        if (b) b->interactable = !turning;
    }
}

}  // namespace catline
