#pragma once

#include <string>
#include <string_view>

#include "framework/table/RefTipGuide.h"
#include "model/tip/TipInfo.h"

namespace catline {

class TipGuide;

// A guide tip pointing the player to a feature, shown in at most two passes over the save.
class TipGuideInfo : public TipInfo {
public:
    static constexpr std::string_view TIP_GUIDE_KEY = "TIP_GUIDE_KEY";
    static constexpr std::string_view SHOW_TIP_GUIDE_KEY = "SHOW_TIP_GUIDE_KEY";
    // Taps after which the tip stops for good.
    static constexpr int kMaxShowCount = 2;

    TipGuideInfo(TipGuide* group, const RefTipGuide* row);

    // Reads ShowCount and IsShow (a damaged value is logged and starts afresh), then counts
    // the row's Time down before the tip is ready.
    void Init();
    // Sent to the column: not ready again until it is back and counted down.
    void Use() override;
    // Back from the screen: counts its Time down again.
    void Recycle() override;
    void m_Update(float deltaTime) override;
    // Ready again at once for the second pass (stored).
    void Reset() override;
    // "tip!03" on the button, the row's icon inside the window.
    std::string GetIconStr(bool isBtnIcon = true, int factoryID = 0) const override;
    bool IsCanReset() const override { return m_showCount < kMaxShowCount; }
    // Tapped: out of this pass (stored); the first tap may end the first pass.
    void Click() override;
    // Whether what it points to can be done now.
    bool CheckCanUse() const;

    int ShowCount() const { return m_showCount; }
    bool IsShow() const { return m_isShow; }
    TipGuideType GuideType() const { return refTipGuide->TipGuideType; }

    TipGuide* tipGuide = nullptr;
    const RefTipGuide* refTipGuide = nullptr;
    float curTime = 0.0f;

private:
    void SetShowCount(int value);
    void SetIsShow(bool value);

    int m_showCount = 0;
    bool m_isShow = true;
    std::string showCountKey_;
    std::string isShowKey_;
};

}  // namespace catline
