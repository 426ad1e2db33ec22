// TimePanelProxy: the column of running-bonus timers in the top panel (automatic collection,
// speed boost, crew member). Each view appears when the model announces its bonus and counts
// down once a second; the column is as tall as the views on show.
#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/bus/MsgValue.h"
#include "ui/common/HudPanel.h"
#include "ui/main/FlyRewardType.h"

namespace catline {

class TimeProgressView : public HudPanel {
public:
    TimeProgressView(engine::GameObject* root, FlyRewardType type);

    FlyRewardType FLyType;
    bool IsShow = false;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtTime = nullptr;

    // Remaining seconds from the world model, written as "mm:ss".
    void Refresh();
    void Show(bool show);
};

class TimePanelProxy : public HudPanel {
public:
    // Row height and gap of the column (canvas units).
    static constexpr float kCellHeight = 64.0f;
    static constexpr float kSpacing = 8.0f;

    explicit TimePanelProxy(engine::GameObject* root);

    engine::RectTransform* rectTr = nullptr;
    // AutoCollect, Boost, CrewMember.
    std::vector<TimeProgressView> viewList;
    float curTime = 0.0f;
    float refreshTime = 1.0f;
    // -1 so that the first height refresh always applies.
    int activeCount = -1;

    void SetData();
    void ClearData();
    void Update();
    TimeProgressView* GetView(FlyRewardType type);

private:
    void RefreshHeight();
    void OnAutoCollectOpen(MsgArgs args);
    void OnSpeedBoostOpen(MsgArgs args);
    void OnCrewMemberOpen(MsgArgs args);
    void ShowView(FlyRewardType type, MsgArgs args);
};

}  // namespace catline
