#pragma once

#include <memory>
#include <vector>

#include "model/tip/TipInfo.h"

namespace catline {

// What both tip groups share: their tips and how many of them are out at once.
class TipGroup {
public:
    virtual ~TipGroup() = default;

    virtual void Init() {
        InitDic();
        InitMsg();
    }
    virtual void Clear() { ClearMsg(); }
    virtual void InitMsg() {}
    virtual void ClearMsg() {}
    virtual void InitDic() {}
    virtual void m_Update(float /*deltaTime*/) {}
    virtual void RandomTip() {}
    // Tips of this group now on screen or in an open window.
    virtual void ChangeShowCount(int count) { curShowCount += count; }

    // Sends ShowTip with the tip.
    static void ShowTip(TipInfo& tip);

    std::vector<std::unique_ptr<TipInfo>> infoList;
    int curShowCount = 0;
    int maxShowCount = 2;
};

}  // namespace catline
