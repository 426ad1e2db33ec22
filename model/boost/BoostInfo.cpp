#include "model/boost/BoostInfo.h"

#include <limits>
#include <string>

#include "engine/log/Log.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "model/boost/BoostMgr.h"

namespace catline {
namespace {

std::string BackpackKey(int index) {
    return std::string(BoostInfo::BOOST_BACKPACK_KEY) + std::to_string(index);
}

}  // namespace

BoostInfo::BoostInfo(const RefBoost* row) : refBoost(row), index(row ? row->Index : 0) {
    // A negative count from a tampered save is read as an empty backpack.
    m_boostBackpack =
        LocalSave::GetIntInRange(BackpackKey(index), 0, 0, std::numeric_limits<int>::max());
}

void BoostInfo::SetBoostBackpack(int value) {
    m_boostBackpack = value;
    LocalSave::SetInt(BackpackKey(index), value);
    Send::SendMsg(SendType::BoostBackpackChange);
}

void BoostInfo::Use(int count) {
    if (m_boostBackpack < count) {
        engine::Log::Warning("Not much boost_" + std::to_string(index));
        return;
    }
    SetBoostBackpack(m_boostBackpack - count);
    if (!refBoost) return;
    BoostMgr::Instance().AddTime(refBoost->BoostType, static_cast<int64_t>(refBoost->Time) * count);
}

void BoostInfo::Add(bool /*showTip*/) {
    if (m_boostBackpack == std::numeric_limits<int>::max()) {
        // Only a tampered save gets here; one more would wrap to a negative count.
        engine::Log::Error(BackpackKey(index) + " is full at " + std::to_string(m_boostBackpack) +
                           ", the boost is not added");
        return;
    }
    SetBoostBackpack(m_boostBackpack + 1);
}

}  // namespace catline
