/*
 * Runs one mission row: it shows the slot's text, progress and reward, passes a claim on to the
 * mission model and moves the row's panel sideways. A claim and the slide are separate steps:
 * SlideOut moves the panel off and tells the window, and the next SetData brings it back in from
 * the other side. One tween handle serves both directions, and claims are ignored while it is
 * active.
 */
#include "ui/mission/MissionView.h"

#include <algorithm>

#include "engine/tween/Tweener.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/SoundMgr.h"
#include "framework/window/SoundNames.h"
#include "model/mission/MissionMgr.h"
#include "ui/common/FlyCoins.h"
#include "ui/mission/MissionWindow.h"

namespace catline {

MissionView::MissionView(MissionWindow& window, engine::GameObject* row) : window_(window) {
    BindRoot(row);
    bg = Get<engine::RectTransform>("BG");
    txtDesc = Get<engine::Text>("BG/Text");
    imgFill = Get<engine::Image>("BG/fillBg/fill");
    txtFill = Get<engine::Text>("BG/fillBg/Text");
    txtReward = Get<engine::Text>("BG/btnCollect/txtCount");
    imgBtnLock = GetObject("BG/btnCollect/btnCollectUnactive");
    btnComplete = Get<engine::Button>("BG/btnCollect");
    if (btnComplete) btnComplete->AddListener([this] { OnCompleteClick(); });
}

// The tween's completion callback holds a plain this, so it must not outlive the row.
MissionView::~MissionView() { tween.Kill(); }

void MissionView::PlaceBg(float x) {
    if (bg) bg->anchoredPosition = {x, 0.0f};
}

void MissionView::SlideBg(float from, float to, std::function<void()> done) {
    tween.Kill();
    PlaceBg(from);
    // Without a panel to move, the callback still runs, so a window waiting for the end of the
    // slide is not left waiting.
    if (!bg) {
        if (done) done();
        return;
    }
    engine::Weak<engine::RectTransform> weak(bg);
    tween = engine::Tweener::Main()
                .To(from, to, kSlideTime,
                    [weak](float x) {
                        if (engine::RectTransform* r = weak.get()) r->anchoredPosition = {x, 0.0f};
                    })
                .SetTarget(this)
                .SetEase(engine::Ease::OutQuad)
                .OnComplete([this, done = std::move(done)] {
                    // Cleared before done runs: the callback may start the next slide through
                    // SetData, and clearing afterwards would throw away that new handle.
                    tween = {};
                    if (done) done();
                });
}

void MissionView::SetData(MissionInfo* info) {
    missionInfo = info;
    slotIndex_ = info ? info->MissionIndex : -1;
    // refreshX is set by SlideOut and used up here, so the row enters once, from -750 to 0.
    // Otherwise the panel is put at 0, unless a slide is still moving it.
    if (refreshX) {
        refreshX = false;
        SlideBg(-offsetBgX, 0.0f, nullptr);
    } else if (!Sliding()) {
        PlaceBg(0.0f);
    }
    Refresh();
    SetShown(ItemGO, info && !info->IsEmpty());
}

void MissionView::Refresh() {
    const MissionInfo* info = Slot();
    if (!info || info->IsEmpty()) return;
    Util::SetText(txtDesc, info->GetDesc(), info->GetDescArgs());
    SetPlainText(txtReward, std::to_string(info->Reward));
    const double target = info->TargetValue;
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. A value
    // of 130 with target 100 shows as 100/100 and a full bar; a target of 0 gives an empty bar
    // without dividing.
    const double current = std::clamp(info->CurValue, 0.0, std::max(target, 0.0));
    if (imgFill) imgFill->SetFillAmount(target > 0.0 ? static_cast<float>(current / target) : 0.0f);
    const ToolMgr& tools = ToolMgr::Instance();
    SetPlainText(txtFill, tools.ACNum(current) + "/" + tools.ACNum(target));
    SetShown(imgBtnLock, !info->CanComplete());
}

MissionInfo* MissionView::Slot() {
    // A world reset rebuilds the slots: the row finds its slot by index, never a stale one.
    missionInfo = MissionMgr::Instance().GetMissionInfo(slotIndex_);
    return missionInfo;
}

void MissionView::OnCompleteClick() {
    // Slot() must come before CanComplete(): it renews missionInfo, which the rest of the method
    // uses.
    if (Sliding() || !Slot() || !missionInfo->CanComplete()) return;
    if (btnComplete) {
        // The reward is read before TryComplete, while the slot still holds the mission being
        // claimed.
        FlyCoinsFrom(btnComplete->gameObject(), CurrencyType::Diamond, missionInfo->Reward);
    }
    if (MissionMgr::Instance().TryComplete(missionInfo->MissionIndex)) {
        SoundMgr::Instance().PlaySound(sounds::Claim);
    }
}

void MissionView::SlideOut() {
    refreshX = true;
    // Starts from where the panel is now, so a slide that was interrupted does not jump.
    SlideBg(bg ? bg->anchoredPosition.x : 0.0f, offsetBgX, [this] { window_.OnSlideOutDone(); });
}

void MissionView::FinishSlide() {
    if (Sliding()) tween.Complete();
}

}  // namespace catline
