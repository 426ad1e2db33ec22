#include "model/ceo/CEOInfo.h"

#include "engine/log/Log.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/save/NumberText.h"
#include "model/currency/CurrencyMgr.h"

namespace catline {
namespace {

const std::string kEmpty;

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The skill rows named by a "3,7,12" list; entries without a row are skipped.
std::vector<const RefCEOSkill*> ResolveSkills(const RefCEO& row) {
    std::vector<const RefCEOSkill*> skills;
    std::string_view rest = row.Skills;
    while (!rest.empty()) {
        // Commas separate the keys; semicolons are read the same so a hand-edited table
        // loses no skill.
        const size_t comma = rest.find_first_of(",;");
        const std::string_view entry = TrimBlanks(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        if (entry.empty()) continue;
        int64_t key = 0;
        if (!ParseLong(entry, key) || key < INT32_MIN || key > INT32_MAX) {
            engine::Log::Error("RefCEO " + std::to_string(row.Index) + ": skill \"" +
                               std::string(entry) + "\" is not a number");
            continue;
        }
        if (const RefCEOSkill* skill = RefCEOSkill::cacheMap.Find(static_cast<int32_t>(key))) {
            skills.push_back(skill);
        }
    }
    return skills;
}

}  // namespace

CEOInfo::CEOInfo(const RefCEO* row) : refCEO(row) {
    if (!refCEO) return;
    // A tampered level outside 0..MAX_LV would give negative upgrade prices.
    m_lv = LocalSave::GetIntInRange(SaveKey(), 0, 0, MAX_LV);
    skillList = ResolveSkills(*refCEO);
}

std::string CEOInfo::SaveKey() const {
    return std::string(CEO_LV_KEY) + std::to_string(refCEO ? refCEO->Index : 0);
}

void CEOInfo::SetLv(int value) {
    m_lv = value;
    LocalSave::SetInt(SaveKey(), value);
}

double CEOInfo::GetCost() const {
    const int cost = refCEO ? refCEO->Cost : 0;
    return static_cast<double>(cost) + 2.0 * m_lv - 2.0;
}

bool CEOInfo::CanUpgrade() const {
    // A CEO at the top level has nothing left to buy, however many diamonds there are.
    return !IsMax() && CurrencyMgr::Instance().Diamond() >= GetCost();
}

bool CEOInfo::IsMax() const { return m_lv >= MAX_LV; }

void CEOInfo::Upgrade(bool free) {
    if (!free && !CanUpgrade()) return;
    if (!free) CurrencyMgr::Instance().AddDiamond(-GetCost());
    SetLv(m_lv + 1);
    Send::SendMsg(SendType::CEOUpgrade);
}

float CEOInfo::GetSkillAddition(const RefCEOSkill& skill) const {
    return skill.Add * static_cast<float>(m_lv);
}

const std::string& CEOInfo::GetName() const { return refCEO ? refCEO->Name : kEmpty; }

const std::string& CEOInfo::GetCEOIcon() const { return refCEO ? refCEO->Icon : kEmpty; }

void CEOInfo::Reset() { SetLv(0); }

}  // namespace catline
