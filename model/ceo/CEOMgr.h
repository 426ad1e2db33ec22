#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "framework/bus/MsgValue.h"
#include "framework/core/Singleton.h"
#include "framework/table/RefEnums.h"
#include "model/ceo/CEOInfo.h"

namespace catline {

// Keeps the CEOs, hires them at weighted random (the first hire is always the first CEO) and
// keeps the summed bonus of every skill type.
class CEOMgr : public Singleton<CEOMgr> {
public:
    static constexpr std::string_view HIRE_CEO_COUNT_KEY = "HireCEOCount";
    static constexpr int kSkillTypeCount = 8;

    // Reads the hire count, builds the CEOs in table order, sums, registers CEOUpgrade.
    void Init();
    void InitMsg();
    void Clear();
    void ClearMsg();

    int HireCount() const { return m_hireCount; }
    // Stores at once.
    void SetHireCount(int value);

    // Summed bonus of the type; 0 when no CEO carries it.
    float GetTypeAddition(CEOSkillType type) const;
    // 20 diamonds x (the building id when not 0, else the paid hires so far).
    double GetHireCost(int buidingID = 0) const;
    bool CanHire(int buidingID = 0) const;
    // Pays (unless fix) and hires one CEO not yet hired, drawn by Probability; the first paid
    // hire always takes the table's first CEO.
    void RandomHire(bool fix = false);
    // Pays for this CEO by its building id (or the hire count) and hires it.
    void HireCEO(CEOInfo& ceo);
    // Some ordinary CEO is not hired yet.
    bool HasCEOLock() const;
    // The CEO of that row Index, or null.
    CEOInfo* GetInfo(int index);
    // Some hired CEO can be upgraded or some CEO not hired can be afforded.
    bool CanUnlockOrUpgrade() const;
    // World reset: no hires, every CEO back to level 0, sums rebuilt; sends nothing.
    void Reset();
    // Re-sums Add x Lv per skill type over every CEO and skill, in list order.
    void RefreshAddition();

    // Every CEO in table order; built once by Init.
    std::vector<CEOInfo> infoList;

private:
    void OnCEOUpgrade(MsgArgs args);

    int m_hireCount = 0;
    // Indexed by CEOSkillType; a type no CEO carries stays 0.
    std::array<float, kSkillTypeCount> additionDic{};
};

}  // namespace catline
