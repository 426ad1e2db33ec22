// AchievementView: one passenger goal of the achievement list: its reward, what to do, the
// progress bar with its count, and the claim button (greyed until the goal is reached, a tick
// once claimed). Added to a list cell the first time the cell is used.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/achievement/AchievementData.h"

namespace catline {

class AchievementView : public engine::Component {
    ENGINE_COMPONENT(AchievementView)
public:
    AchievementView() = default;
    // Bound to one cell at run time; a clone starts unbound.
    AchievementView(const AchievementView& other) : Component(other) {}

    // `onClaim` runs after a claim of this row (the window shows its panel).
    void SetData(AchievementData* data, std::function<void(AchievementData&)> onClaim);
    void Refresh();
    void OnCompleteClick();

    AchievementData* data = nullptr;
    int achievementID = 0;
    engine::Text* txtReward = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Text* txtFill = nullptr;
    engine::Image* imgFill = nullptr;
    engine::GameObject* imgComplete = nullptr;
    engine::Button* btnComplete = nullptr;
    engine::GameObject* unActive = nullptr;

private:
    void FindControls();

    bool bound_ = false;
    std::function<void(AchievementData&)> onClaim_;
};

}  // namespace catline
