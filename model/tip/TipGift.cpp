/*
 * Runs two independent timers that put cash gifts and treasure chests on screen through ShowTip.
 * Both share curShowCount, which goes up when a tip is sent and down when TipGiftInfo::Recycle
 * reports it back. InitDic has to fill the list and set the intervals before m_Update runs.
 */
#include "model/tip/TipGift.h"

#include <algorithm>
#include <random>

#include "engine/log/Log.h"
#include "framework/tools/ToolMgr.h"
#include "model/upgrade/UpgradeMgr.h"

namespace catline {

void TipGift::InitDic() {
    infoList.clear();
    for (const auto& [index, row] : RefTipGift::cacheMap) {
        if (!IsEnumMember(row.TipGiftType)) {
            engine::Log::Error("RefTipGift " + std::to_string(index) + " has an unknown type " +
                               EnumName(row.TipGiftType));
            continue;
        }
        infoList.push_back(std::make_unique<TipGiftInfo>(this, &row));
    }
    curTime = 0.0f;
    curGoldTime = 0.0f;
    curShowCount = 0;
    firstGift = true;
    // Only the first gift waits 130 seconds; m_Update goes back to 120 after that.
    giftTime = baseGiftTime + 10.0f;
    goldTime = baseGoldTime;
}

void TipGift::m_Update(float deltaTime) {
    if (curShowCount >= maxShowCount) return;
    curTime += deltaTime;
    if (curTime >= giftTime) {
        // Reset before the draw, so an interval without a gift is followed by a full new one.
        curTime = 0.0f;
        giftTime = baseGiftTime;
        RandomTip();
    }
    // Tested again because RandomTip may just have taken the last free place.
    if (curShowCount >= maxShowCount) return;
    curGoldTime += deltaTime;
    if (curGoldTime >= goldTime) {
        curGoldTime = 0.0f;
        RandomGold();
    }
}

void TipGift::RandomTip() {
    const double threshold = firstGift ? 1.0 : 0.5;
    const double u = std::uniform_real_distribution<double>(0.0, 1.0)(ToolMgr::Source());
    // A None tip would open nothing and never come back: such intervals pass without a gift.
    if (u > threshold) return;
    TipGiftInfo* tip = GetGiftTip(TipGiftType::Cash);
    if (tip == nullptr) return;
    firstGift = false;
    ChangeShowCount(1);
    ShowTip(*tip);
}

void TipGift::RandomGold() {
    const float b = UpgradeMgr::Instance().GetProfit(ProfitType::GoldProduct);
    // The research bonus is capped by the content; a damaged table must not stop the chests.
    goldTime = std::max(1.0f, baseGoldTime + b / -0.02f);
    TipGiftInfo* tip = GetGiftTip(TipGiftType::GoldProduct);
    if (tip == nullptr) return;
    ChangeShowCount(1);
    ShowTip(*tip);
}

void TipGift::ChangeShowCount(int count) {
    // The floor at 0 keeps a surplus Recycle from making room for more than maxShowCount tips.
    curShowCount = std::max(0, curShowCount + count);
    if (curShowCount >= maxShowCount) {
        curTime = 0.0f;
        curGoldTime = 0.0f;
    }
}

TipGiftInfo* TipGift::GetGiftTip(TipGiftType type) const {
    for (const auto& tip : infoList) {
        // The cast holds because InitDic puts nothing but TipGiftInfo objects in this list.
        auto* gift = static_cast<TipGiftInfo*>(tip.get());
        if (gift->GiftType() == type) return gift;
    }
    return nullptr;
}

}  // namespace catline
