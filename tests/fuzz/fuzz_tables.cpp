// Feeds arbitrary text to the table parser and every cell accessor.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "framework/table/D2TableMgr.h"
#include "framework/table/RefBase.h"
#include "framework/table/RefEnums.h"
#include "framework/table/RefFloor.h"
#include "framework/table/RefUpgrade.h"

namespace {

// Reads every column of the current row with every accessor.
class Probe : public catline::RefBase {
public:
    std::string_view GetTypeName() const override { return "Probe"; }
    // Needs a row loaded by LoadByLine first. Each column is read as each type, so the accessors
    // meet text that was never meant for them.
    void ReadAll(const std::vector<std::string>& columns) {
        for (const std::string& column : columns) {
            // Volatile makes the compiler keep results that nothing uses.
            volatile int32_t i = GetInt(column);
            volatile float f = GetFloat(column);
            volatile bool b = GetBool(column);
            // Kept in a variable because the list overload that takes text and a separator splits
            // this same cell below.
            const std::string s = GetString(column);
            volatile auto e = GetEnum<catline::MissionType>(column);
            (void)i, (void)f, (void)b, (void)e;
            (void)GetList<int32_t>(column);
            (void)GetList<int64_t>(column);
            (void)GetList<float>(column);
            (void)GetList<bool>(column);
            (void)GetList<std::string>(column);
            (void)GetList<catline::BoostType>(column);
            (void)RefBase::GetList<int32_t>(s, ',');
        }
        // A column that no table has.
        (void)GetInt("\x01missing");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetStderrEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // Parsed once; the probe and both typed tables below read these same rows.
    const catline::TableRows rows = catline::D2TableMgr::LoadTableByText("fuzz", text);
    for (size_t i = 0; i < rows.size(); ++i) {
        Probe probe;
        probe.LoadByLine(rows.View(i), static_cast<int>(i) + 3);
        probe.ReadAll(rows.columns);
        // A static call, so what it clears belongs to the class and not to this probe; it runs
        // before the next row loads.
        catline::RefBase::ClearData();
    }

    // The probe ignores what columns mean; loading the rows as two real row types also runs their
    // own field reading and their integer keys.
    catline::RefTable<int32_t, catline::RefFloor> floors;
    catline::D2TableMgr::LoadByTable(floors, rows);
    catline::RefTable<int32_t, catline::RefUpgrade> upgrades;
    catline::D2TableMgr::LoadByTable(upgrades, rows);
    // ProfitType was filled from arbitrary text, so the name lookup has to cope with whatever
    // value the load left there.
    for (const auto& [key, row] : upgrades) (void)catline::EnumName(row.ProfitType);
    return 0;
}
