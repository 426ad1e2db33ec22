/*
 * Opens the rating window when a ShowRate message matches the set point and no answer is stored,
 * then records the answer and, on yes, runs the installed store callback.
 */
#include "model/rate/RateMgr.h"

#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/window/WindowMgr.h"

namespace catline {

void RateMgr::Init() {
    answered_ = LocalSave::GetBool(RATE_ANSWERED_KEY, false);
    InitMsg();
}

void RateMgr::InitMsg() {
    Send::RegisterMsg(SendType::ShowRate, BroadcastCallBack::Of<&RateMgr::OnShowRate>(this));
}

void RateMgr::Clear() { ClearMsg(); }

void RateMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::ShowRate, BroadcastCallBack::Of<&RateMgr::OnShowRate>(this));
}

void RateMgr::SetStoreRating(std::function<void()> storeRating) {
    storeRating_ = std::move(storeRating);
}

void RateMgr::OnShowRate(MsgArgs args) { TryShow(args[0].AsInt(), args[1].AsInt()); }

bool RateMgr::TryShow(int floorID, int level) {
    if (answered_) return false;
    const auto it = floorLvDic.find(floorID);
    // The level must match exactly: with the entry 1 to 15, carriage 1 opens the window at 15 but
    // not at 16.
    if (it == floorLvDic.end() || it->second != level) return false;
    WindowMgr::Instance().OpenWindow(RATE_WINDOW);
    return true;
}

void RateMgr::Answer(bool yes) {
    answered_ = true;
    LocalSave::SetBool(RATE_ANSWERED_KEY, true);
    if (yes) ShowRate();
}

void RateMgr::ShowRate() {
    // An empty std::function throws when called, so without an installed callback nothing happens.
    if (storeRating_) storeRating_();
}

}  // namespace catline
