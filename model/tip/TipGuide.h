#pragma once

#include "framework/bus/MsgValue.h"
#include "model/tip/TipGroup.h"
#include "model/tip/TipGuideInfo.h"

namespace catline {

// The guide tips: each counts its own time down; every two minutes one ready tip other than
// the last one shown comes out.
class TipGuide : public TipGroup {
public:
    // One tip per guide row but Farm ones (rows of an unknown type are logged and left out).
    void InitDic() override;
    void InitMsg() override;
    void ClearMsg() override;
    void m_Update(float deltaTime) override;
    // Picks one ready tip uniformly, other than the last one shown.
    void RandomTip() override;
    // Any tip still to be shown in the current pass.
    bool IsCanShow() const;
    // When the pass is over, every tip tapped fewer than twice is ready again.
    void TryReset();

    float curRandomTime = 0.0f;
    float randomTime = 120.0f;
    TipGuideInfo* lastGuideInfo = nullptr;

private:
    void OnTryResetTipGuide(MsgArgs args);
};

}  // namespace catline
