/*
 * Shows one achievement in a list cell and handles its claim button. SetData binds the controls on
 * first use, stores the achievement and the callback, writes the texts and calls Refresh for the
 * parts that change with progress. A click goes through OnCompleteClick to AchievementMgr, and the
 * callback tells the owner.
 */
#include "ui/achievement/AchievementView.h"

#include <algorithm>

#include "framework/window/SoundMgr.h"
#include "framework/window/SoundNames.h"
#include "framework/window/Util.h"
#include "model/achievement/AchievementMgr.h"
#include "ui/common/HudPanel.h"

namespace catline {

void AchievementView::FindControls() {
    engine::GameObject* cell = &gameObject();
    txtReward = Util::GetChildControl<engine::Text>(cell, "BG/Top/txtReward");
    txtDesc = Util::GetChildControl<engine::Text>(cell, "BG/txtDesc");
    txtFill = Util::GetChildControl<engine::Text>(cell, "BG/fillBg/Text");
    imgFill = Util::GetChildControl<engine::Image>(cell, "BG/fillBg/fill");
    btnComplete = Util::GetChildControl<engine::Button>(cell, "BG/btnGet");
    if (engine::Transform* t = cell->transform().Find("BG/imgComplete")) {
        imgComplete = &t->gameObject();
    }
    if (engine::Transform* t = cell->transform().Find("BG/btnGet/unActive")) {
        unActive = &t->gameObject();
    }
    if (btnComplete) btnComplete->AddListener([this] { OnCompleteClick(); });
}

void AchievementView::SetData(AchievementData* _data,
                              std::function<void(AchievementData&)> onClaim) {
    // Once per cell: the list hands the same cell new rows, and binding again would add a second
    // listener, so one click would run the claim twice.
    if (!bound_) {
        bound_ = true;
        FindControls();
    }
    data = _data;
    onClaim_ = std::move(onClaim);
    if (!data || !data->refAchievement) return;
    const RefAchievement& row = *data->refAchievement;
    if (row.Index != achievementID) {
        achievementID = row.Index;
        Util::SetText(txtReward, "Reward: Passenger profit X{0}", {FormatArg(row.Profit)});
    }
    Util::SetText(txtDesc, row.Desc, {FormatArg(data->GetCondition())});
    Refresh();
    SetShown(&gameObject(), true);
}

void AchievementView::Refresh() {
    if (!data) return;
    // The count stops at the goal: 130 of 100 reads "100/100".
    const int goal = data->GetCondition();
    SetPlainText(txtFill,
                 std::to_string(std::min(data->CurValue, goal)) + "/" + std::to_string(goal));
    if (imgFill) imgFill->SetFillAmount(std::clamp(data->GetProgress(), 0.0f, 1.0f));
    const bool claimed = data->State == AchievementState::Complete;
    SetShown(imgComplete, claimed);
    SetShown(btnComplete ? &btnComplete->gameObject() : nullptr,
             data->State == AchievementState::Doing);
    // This cover lies under the button in the tree, so it shows just while the button does.
    SetShown(unActive, !data->CanComplete());
}

void AchievementView::OnCompleteClick() {
    if (!data || !data->CanComplete()) return;
    // A refused claim ends here with no sound or callback. The row does not redraw itself after a
    // claim; that is left to the owner.
    if (!AchievementMgr::Instance().Complete(*data)) return;
    SoundMgr::Instance().PlaySound(sounds::Claim);
    if (onClaim_) onClaim_(*data);
}

}  // namespace catline
