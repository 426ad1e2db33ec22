#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/table/RefCEO.h"
#include "framework/table/RefCEOSkill.h"

namespace catline {

// One CEO: its row, its level (0 = not hired) and the skill rows it brings.
class CEOInfo {
public:
    // Followed by the row's Index.
    static constexpr std::string_view CEO_LV_KEY = "CEOLv_";
    // The row has no top level of its own: every CEO stops at 5.
    static constexpr int MAX_LV = 5;

    // Reads the stored level and resolves the comma-separated skill keys.
    explicit CEOInfo(const RefCEO* refCEO);

    const RefCEO* refCEO = nullptr;
    // The skills named by the row, in the listed order; keys without a row are skipped.
    std::vector<const RefCEOSkill*> skillList;

    int Lv() const { return m_lv; }
    // Stores at once.
    void SetLv(int value);

    // Diamonds of the next level: Cost + 2 x Lv - 2.
    double GetCost() const;
    bool CanUpgrade() const;
    // MAX_LV reached.
    bool IsMax() const;
    // Pays unless free (does nothing when not free and not affordable), one level up, sends
    // CEOUpgrade.
    void Upgrade(bool free = false);
    // Add x Lv in single precision.
    float GetSkillAddition(const RefCEOSkill& skill) const;
    const std::string& GetName() const;
    const std::string& GetCEOIcon() const;
    // Not hired, stored; sends nothing.
    void Reset();

private:
    std::string SaveKey() const;

    int m_lv = 0;
};

}  // namespace catline
