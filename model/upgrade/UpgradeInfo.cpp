/*
 * Prices, buys and stores the levels of one research item and describes its profit. A purchase
 * goes from CanUpgrade to Upgrade, which takes the cost from CurrencyMgr, stores the level through
 * SetLv and then sends ResearchRefresh. Level changes are reported to UpgradeMgr, whose
 * ResearchCost profit feeds back into GetCost.
 */
#include "model/upgrade/UpgradeInfo.h"

#include <cmath>

#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/table/RefLanguage.h"
#include "framework/tools/Format.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryMgr.h"
#include "model/upgrade/UpgradeMgr.h"

namespace catline {
namespace {

// Each later line's research is 10^10 times dearer, like the tenfold step of its ten carriages.
constexpr float kCostCurve = 0.43f;

}  // namespace

UpgradeInfo::UpgradeInfo(const RefUpgrade* row, int factoryID)
    : refUpgrade(row), m_facotryID(factoryID) {
    // The key is built from the row and the line, so both must be set before this read.
    m_Lv = ReadLv();
}

int UpgradeInfo::ReadLv() const {
    // A tampered level below 0 or above the row's top would give negative or absurd costs.
    return LocalSave::GetIntInRange(SaveKey(), 0, 0, refUpgrade ? refUpgrade->Max : 0);
}

std::string UpgradeInfo::SaveKey() const {
    return FormatComposite(UPGRADE_LV_KEY, {refUpgrade ? refUpgrade->Index : 0, m_facotryID});
}

void UpgradeInfo::SetLv(int value) {
    m_Lv = value;
    LocalSave::SetInt(SaveKey(), value);
    // Called after m_Lv has changed, so the manager finds the new level if it reads this item.
    UpgradeMgr::Instance().OnLevelChanged();
}

bool UpgradeInfo::IsMax() const { return m_Lv >= refUpgrade->Max; }

float UpgradeInfo::GetLvProgress() const {
    // A row without levels to buy counts as complete rather than dividing by zero.
    if (refUpgrade->Max <= 0) return 1.0f;
    // Both sides are cast first, since 3 / 4 in whole numbers would be 0 instead of 0.75.
    return static_cast<float>(m_Lv) / static_cast<float>(refUpgrade->Max);
}

bool UpgradeInfo::CanUpgrade() const {
    if (m_Lv >= refUpgrade->Max) return false;
    switch (refUpgrade->UpgradeType) {
        case UpgradeType::Epic:
            return CurrencyMgr::Instance().Diamond() >= GetCost();
        case UpgradeType::Common:
            return CurrencyMgr::Instance().Gold() >= GetCost();
    }
    return false;
}

double UpgradeInfo::GetCost() const {
    return GetCostAt(m_Lv, UpgradeMgr::Instance().GetProfit(ProfitType::ResearchCost));
}

double UpgradeInfo::GetCostAt(int lv, float researchCost) const {
    switch (refUpgrade->UpgradeType) {
        case UpgradeType::Epic: {
            // BaseCost 10 and GrindRate 5 at level 2 cost 20.
            const float cost = static_cast<float>(refUpgrade->BaseCost) +
                               refUpgrade->GrindRate * static_cast<float>(lv);
            return static_cast<double>(cost);
        }
        case UpgradeType::Common: {
            const float x =
                2.0f * (refUpgrade->GrindRate * (static_cast<float>(lv + 1) * kCostCurve));
            const float whole = std::trunc(x);
            const float fraction = std::fmod(x, 1.0f);
            const double research = researchCost;
            const double lineScale = std::pow(10.0, 10.0 * m_facotryID - 10.0);
            return std::pow(10.0, static_cast<double>(whole)) *
                   (lineScale * static_cast<double>(refUpgrade->BaseCost)) *
                   (1.0 + static_cast<double>(fraction)) * (1.0 - research);
        }
    }
    return 0.0;
}

float UpgradeInfo::GetProfit(int _lv) const {
    // Since 0 stands for the bought level, the profit of level 0 cannot be asked for on an item
    // that already has levels.
    return refUpgrade->Profit * static_cast<float>(_lv != 0 ? _lv : m_Lv);
}

std::string UpgradeInfo::GetProfitStr(int _lv) const {
    const float value = GetProfit(_lv);
    // Used by the percent types only; the two time types print the plain value as minutes.
    const float percent = value * 100.0f;
    switch (refUpgrade->ProfitType) {
        case ProfitType::ConveyorSpeed:
        case ProfitType::ProductPrice:
        case ProfitType::Efficiency:
        case ProfitType::Revenue:
        case ProfitType::GoldProduct:
            return "+" + FormatNumber(static_cast<double>(percent), "0") + "%";
        case ProfitType::AutoCollectTime:
        case ProfitType::BoostTime:
            return "+" + FormatGeneral(value) + " " + RefLanguage::GetValue("min");
        case ProfitType::ResearchCost:
            return "-" + FormatGeneral(percent) + "%";
        case ProfitType::FreeCash:
            return "+" + FormatGeneral(percent) + "%";
    }
    return {};
}

void UpgradeInfo::Upgrade(bool isFree) {
    if (!isFree) {
        // The price depends on m_Lv, so it is taken before SetLv raises the level.
        const double cost = GetCost();
        CurrencyMgr& currency = CurrencyMgr::Instance();
        if (refUpgrade->UpgradeType == UpgradeType::Epic) {
            currency.SetDiamond(currency.Diamond() - cost);
        } else if (refUpgrade->UpgradeType == UpgradeType::Common) {
            currency.MinusCoin(cost);
        }
    }
    SetLv(m_Lv + 1);
    Send::SendMsg(SendType::ResearchRefresh);
}

bool UpgradeInfo::IsUnLock() const {
    return refUpgrade->WorldID == 0 || refUpgrade->WorldID == FactoryMgr::Instance().CurWorldID();
}

int UpgradeInfo::CanFreeUpgradeCount() const {
    // The level test comes first because CanUpgrade is also false at the top level, where no
    // advert upgrade may be offered.
    return IsUnLock() && m_Lv < refUpgrade->Max && !CanUpgrade() ? 1 : 0;
}

void UpgradeInfo::Reset() { SetLv(0); }

void UpgradeInfo::ResetAll() {
    // Nothing is written here, so storage must already hold the wanted level; Reset, by contrast,
    // writes 0 itself.
    m_Lv = ReadLv();
    UpgradeMgr::Instance().OnLevelChanged();
}

}  // namespace catline
