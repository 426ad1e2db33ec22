/*
 * Passes start, stop and frame time to both tip groups, gifts first; they keep separate timers and
 * counts.
 */
#include "model/tip/TipMgr.h"

#include "engine/time/Time.h"

namespace catline {

void TipMgr::Init() {
    tipGift.Init();
    tipGuide.Init();
}

void TipMgr::Clear() {
    tipGift.Clear();
    tipGuide.Clear();
}

void TipMgr::Update() { Update(engine::Time::deltaTime()); }

void TipMgr::Update(float deltaTime) {
    tipGift.m_Update(deltaTime);
    tipGuide.m_Update(deltaTime);
}

}  // namespace catline
