/*
 * Builds the achievements of every line from the tables, then feeds them from bus messages.
 * AddAchievement messages raise the counts of one line and announce a reached goal; SaveGame
 * stores what changed. A claim updates the line's profit and tells the rest of the game. InitDic
 * has to run first, because all lookups go through the map it fills.
 */
#include "model/achievement/AchievementMgr.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "framework/bus/Send.h"
#include "framework/table/RefWorld.h"
#include "framework/tips/MsgTipWindow.h"
#include "model/factory/FactoryMgr.h"

namespace catline {

// infoList_ owns the entries and infoDic only points at them. Rebuilding destroys the old ones, so
// pointers from GetInfo or GetDataList must not be kept across this call.
void AchievementMgr::InitDic() {
    infoList_.clear();
    infoDic.clear();
    for (const auto& [index, row] : RefAchievement::cacheMap) {
        const RefWorld* world = RefWorld::cacheMap.Find(row.WorldID);
        if (world == nullptr) {
            engine::Log::Error("RefAchievement " + std::to_string(index) + " names world " +
                               std::to_string(row.WorldID) + " that does not exist");
            continue;
        }
        for (int line = 1; line <= world->EndFactory; ++line) {
            // The map inserts a null pointer for a new line, and the reference lets the code below
            // fill it in. The entries sit behind unique_ptr, so their addresses hold when
            // infoList_ grows.
            AchievementInfo*& info = infoDic[line];
            if (info == nullptr) {
                infoList_.push_back(std::make_unique<AchievementInfo>(line));
                info = infoList_.back().get();
            }
            info->Add(&row);
        }
    }
}

// InitMsg and ClearMsg both walk this list, so a message added here is registered and unregistered
// alike.
std::vector<std::pair<SendType, BroadcastCallBack>> AchievementMgr::Handlers() {
    return {
        {SendType::AddAchievement, BroadcastCallBack::Of<&AchievementMgr::OnAddAchievement>(this)},
        {SendType::SaveGame, BroadcastCallBack::Of<&AchievementMgr::OnSaveGame>(this)},
    };
}

void AchievementMgr::InitMsg() {
    for (const auto& [type, callback] : Handlers()) Send::RegisterMsg(type, callback);
}

void AchievementMgr::ClearMsg() {
    for (const auto& [type, callback] : Handlers()) Send::UnregisterMsg(type, callback);
}

void AchievementMgr::Clear() { ClearMsg(); }

AchievementInfo* AchievementMgr::GetInfo(int factoryID) const {
    const auto it = infoDic.find(factoryID);
    return it == infoDic.end() ? nullptr : it->second;
}

float AchievementMgr::GetProfit(int factoryID) const {
    const AchievementInfo* info = GetInfo(factoryID);
    return info != nullptr ? info->TotalProfit : 0.0f;
}

float AchievementMgr::GetProfitMul(int factoryID) const {
    // The profit sum is itself the factor, not an addition to 1: claims of 2 and 3 give 5, while a
    // sum of 0.5 still gives 1.
    return std::max(1.0f, GetProfit(factoryID));
}

std::vector<AchievementData*> AchievementMgr::GetDataList() const {
    std::vector<AchievementData*> list;
    if (const AchievementInfo* info = GetInfo(FactoryMgr::Instance().CurFactoryID())) {
        for (const auto& data : info->dataList) list.push_back(data.get());
    }
    return list;
}

int AchievementMgr::GetCanCompleteCount() const {
    const AchievementInfo* info = GetInfo(FactoryMgr::Instance().CurFactoryID());
    return info != nullptr ? info->GetCanCompleteCount() : 0;
}

bool AchievementMgr::Complete(AchievementData& data) {
    if (!data.Complete()) return false;
    AchievementInfo* info = GetInfo(data.FactoryID());
    // The profit is refreshed before either message goes out, so listeners read the new value.
    // RefreshAllFloorGain follows every successful claim, even when the sum stayed the same.
    if (info != nullptr && info->RefreshProfit()) Send::SendMsg(SendType::AchievementProfitChange);
    Send::SendMsg(SendType::RefreshAllFloorGain);
    return true;
}

void AchievementMgr::OnAddAchievement(MsgArgs args) {
    AddAchievement(args[0].AsEnum<AchievementType>(), args[1].AsInt(), args[2].AsInt(),
                   args[3].AsInt());
}

void AchievementMgr::AddAchievement(AchievementType type, int productID, int count,
                                    int factoryID) {
    AchievementInfo* info = GetInfo(factoryID);
    if (info == nullptr) return;
    bool reached = false;
    // `|=` does not short-circuit, so every achievement of the line counts the passengers even
    // after one has reached its goal. Several reached in one call still show a single tip.
    for (const auto& data : info->dataList) reached |= data->AddValue(type, productID, count);
    if (!reached) return;
    MsgTipWindow::ShowTip("Achievement reached!");
    Send::SendMsg(SendType::AchievementCanComplete);
}

void AchievementMgr::OnSaveGame(MsgArgs /*args*/) { SaveData(); }

void AchievementMgr::SaveData() {
    for (const auto& info : infoList_) {
        for (const auto& data : info->dataList) data->SaveData();
    }
}

void AchievementMgr::Reset() {
    for (const auto& info : infoList_) {
        for (const auto& data : info->dataList) data->Reset();
        // Every state is Doing again, so the sum is 0 without recomputing; no message is sent from
        // here.
        info->TotalProfit = 0.0f;
    }
}

}  // namespace catline
