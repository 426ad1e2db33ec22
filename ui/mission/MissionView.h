// MissionView: one mission row of the mission window: what to do, the progress bar with its
// figures, and the claim button with the diamonds it pays. After a claim the row slides out
// and comes back in with the slot's new mission.
#pragma once

#include <functional>

#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/mission/MissionInfo.h"
#include "ui/common/HudPanel.h"

namespace catline {

class MissionWindow;

class MissionView : public HudPanel {
public:
    static constexpr float offsetBgX = 750.0f;
    static constexpr float kSlideTime = 0.5f;

    MissionView(MissionWindow& window, engine::GameObject* row);
    ~MissionView();
    MissionView(const MissionView&) = delete;
    MissionView& operator=(const MissionView&) = delete;

    // Binds the slot; slides in when the row was just claimed. Hidden for an empty slot.
    void SetData(MissionInfo* info);
    void Refresh();
    void Hide() { SetShown(ItemGO, false); }
    // The claim button: ignored while sliding or when the slot cannot be claimed.
    void OnCompleteClick();
    // Slides out after a claim, then tells the window.
    void SlideOut();
    bool Sliding() const { return tween.IsActive(); }
    // Ends a running slide at once (its callback runs).
    void FinishSlide();

    MissionInfo* missionInfo = nullptr;
    bool refreshX = false;
    engine::RectTransform* bg = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Image* imgFill = nullptr;
    engine::Text* txtFill = nullptr;
    engine::Text* txtReward = nullptr;
    engine::GameObject* imgBtnLock = nullptr;
    engine::Button* btnComplete = nullptr;
    engine::TweenHandle tween;

private:
    void SlideBg(float from, float to, std::function<void()> done);
    void PlaceBg(float x);
    MissionInfo* Slot();

    MissionWindow& window_;
    int slotIndex_ = -1;
};

}  // namespace catline
