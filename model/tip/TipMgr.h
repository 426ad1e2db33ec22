#pragma once

#include "framework/core/Singleton.h"
#include "model/tip/TipGift.h"
#include "model/tip/TipGuide.h"

namespace catline {

// The gift and guide tips and their per-frame timers.
class TipMgr : public Singleton<TipMgr> {
public:
    void Init();
    void InitMsg() {}
    void Clear();
    void ClearMsg() {}
    // Per frame while the economy runs, after the boost manager.
    void Update();
    void Update(float deltaTime);

    TipGift tipGift;
    TipGuide tipGuide;
};

}  // namespace catline
