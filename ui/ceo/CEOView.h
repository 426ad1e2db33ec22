// CEOView: one CEO row: portrait, level, name, the skill lines with their current bonus, the
// diamond upgrade and, when the upgrade is unaffordable, a free level for a rewarded advert.
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/ceo/CEOInfo.h"
#include "ui/common/HudPanel.h"

namespace catline {

// A skill bonus as the rows show it: at most one decimal, trailing zeros dropped ("30",
// "2.5", "-2"), never float noise.
std::string FormatSkillValue(float value);

class CEOView : public HudPanel {
public:
    explicit CEOView(engine::GameObject* row);

    engine::GameObject* go = nullptr;
    CEOInfo* ceoInfo = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtLv = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Button* btnUpgrade = nullptr;
    engine::Text* txtCost = nullptr;
    engine::GameObject* grayGo = nullptr;
    engine::GameObject* imgLock = nullptr;
    engine::Button* btnAd = nullptr;

    void SetData(CEOInfo* _info);
    void Clear();
    void Refresh();
    // The skill lines of the CEO, each ending with a line break.
    static std::string SkillText(const CEOInfo& info);

    void OnUpgradeClick();
    void OnAdClick();

private:
    void RefreshBtns();

    const CEOInfo* shownInfo_ = nullptr;
    int shownLv_ = -1;
    int32_t shownLang_ = -1;
};

}  // namespace catline
