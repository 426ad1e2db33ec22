// Start-up table loading: sixteen tables of 2,000 rows in all, read from disk and converted.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/resources/Assets.h"
#include "framework/core/CoDelegator.h"
#include "framework/table/D2TableMgr.h"
#include "framework/table/RefDataMgr.h"
#include "framework/table/RefFloor.h"

namespace {

constexpr int kRowsPerTable = 125;  // x 16 tables = 2,000 rows

// One table to write: its file name without extension, the tab-separated header line, and a tail
// that is the same for each of its rows. The tail begins with a tab, so it can be joined straight
// onto the key and must hold one cell fewer than the header has columns.
struct TableSpec {
    const char* name;
    const char* columns;
    const char* row;  // tail of each row after the key
};

// Cells shaped like the real content of each table.
constexpr TableSpec kTables[] = {
    {"floor", "FloorID\tFactory\tGrindRate\tUnlockTime\tProductID\tTipModel", "\t3\t1\t120\t2\t1"},
    {"product", "Lv\tSpeed", "\t0.85"},
    {"units", "UnitsID\tPart", "\tab"},
    {"world", "Index\tWorldID\tMapName\tStartFactory\tEndFactory", "\t1\tWorld_1\t1\t10"},
    {"map", "Index\tMapName", "\tLine_1"},
    {"ceo", "Index\tName\tSkills\tProbability\tCost\tIcon\tDesc\tBuildingID\tCEOType",
     "\tWhiskers\t1;5\t50\t100\tceo_1\tA calm manager\t1\tNone"},
    {"ceoskill", "Index\tCEOSkillType\tDesc\tAdd", "\tProfits\tProfits +{0}\t0.1"},
    {"boost", "Index\tBoostType\tMultiple\tTime\tIconStr", "\tBoost_x10\t10\t600\tboost_x10"},
    {"shop", "ItemId\tUnLockType\tItemType\tParam\tValue\tDesc", "\tDiamond\tBoost\t1\t30\tBoost"},
    {"mission",
     "MissionId\tMissionType\tMissionMethod\tFactorId\tCondition\tDesc\tRewardType\tRewardValue",
     "\tEarn\tGlobal\t0\t10000\tEarn {0} cash\tDiamond\t10"},
    {"spin", "Index\tRewardType\tValue\tProbability", "\tCoin\t1000\t30"},
    {"upgrade",
     "Index\tWorldID\tUpgradeType\tName\tIcon\tDesc\tBaseCost\tProfit\tProfitType\tMax\tGrindRate",
     "\t0\tCommon\tConveyor speed\tup_speed\tTrains travel faster\t50\t0.05\tConveyorSpeed\t20\t1"},
    {"achievement",
     "Index\tWorldID\tAchievementType\tDesc\tProductID\tCondition\tProfit\tDifficulty",
     "\t1\tProduct\tServe {0} passengers\t1\t100\t0.05\t1"},
    {"tipgift", "Index\tTipGiftType\tDesc", "\tCash\tSome cash for you"},
    {"tipguide", "Index\tTipGuideType\tIconStr\tDesc\tTipGuildShowType\tTime",
     "\tUpgrade\ttip_upgrade\tUpgrade a carriage\tSigle\t30"},
    {"language", "Key\tCN\tDE\tES\tFR\tID\tIT\tJA\tKO\tPT\tRU\tTH\tTR\tVI\tZH_TW",
     "\t设置\tEinstellungen\tAjustes\tParamètres\tPengaturan\tImpostazioni\t設定\t설정\t"
     "Configurações\tНастройки\tการตั้งค่า\tAyarlar\tCài đặt\t設定"},
};

// Writes each spec as refdata/<name>.txt under a temporary directory and returns that directory,
// which the caller has to remove. The process id in its name keeps two runs at the same time from
// overwriting each other's tables.
std::filesystem::path WriteTables() {
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("catline_bench_tables_" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "refdata");
    for (const TableSpec& spec : kTables) {
        // The stream lives for one pass of the loop, so each file is flushed and closed before the
        // function returns and the loader opens it.
        std::ofstream out(root / "refdata" / (std::string(spec.name) + ".txt"));
        out << "benchmark table\n" << spec.columns << "\n";
        for (int i = 1; i <= kRowsPerTable; ++i) {
            // This table is keyed by text, not by a number, so its first cell reads "Text key
            // number 1", "Text key number 2" and so on.
            if (std::string(spec.name) == "language") {
                out << "Text key number " << i << spec.row << "\n";
            } else {
                // For floor, row 1 becomes 1, 3, 1, 120, 2, 1: FloorID 1, Factory 3, UnlockTime
                // 120. Keys run from 1 to 125 without repeats, which the row check after the load
                // relies on.
                out << i << spec.row << "\n";
            }
        }
    }
    return root;
}

void BM_LoadSixteenTables(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    const std::filesystem::path root = WriteTables();
    engine::Assets::SetRoot(root);
    engine::Scene scene;
    engine::Scene::SetActive(&scene);
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass starts from cleared tables, with the cost of clearing them kept out of the
        // measured time.
        catline::RefDataMgr::ClearAll();
        state.ResumeTiming();
        // The loader spreads its work over frames: step its routine, a frame a step, until it
        // ends.
        catline::CoDelegator& host = catline::CoDelegator::Instance();
        const engine::RoutineHandle load = host.StartRoutine(catline::RefDataMgr::Instance().Init());
        while (host.Routines().IsRunning(load)) {
            host.Routines().Step();
            ++frames;
        }
    }
    // Frames the loading window stays up for: at 60 fps each one is at least 16.7 ms.
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    // Looks at what the last pass left behind: 125 distinct keys must give 125 entries, otherwise
    // the run is reported as an error and not as a time.
    if (catline::RefFloor::cacheMap.size() != kRowsPerTable) state.SkipWithError("floor rows");
    // The 16 is written by hand and has to follow the number of entries in kTables.
    state.counters["rows"] = static_cast<double>(kRowsPerTable * 16);
    scene.Clear();
    // The scene is a local, so the active pointer is reset before it goes out of scope.
    engine::Scene::SetActive(nullptr);
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_LoadSixteenTables)->Unit(benchmark::kMillisecond);

// Parsing alone: the 2,000 rows are built in memory before the timed loop, so neither disk reads
// nor the frame-by-frame routine count.
void BM_ParseFloorText(benchmark::State& state) {
    std::string text = "benchmark table\n" + std::string(kTables[0].columns) + "\n";
    for (int i = 1; i <= 2000; ++i) text += std::to_string(i) + kTables[0].row + "\n";
    for (auto _ : state) {
        benchmark::DoNotOptimize(catline::D2TableMgr::LoadTableByText("floor", text));
    }
    // Lets the report show rows per second, at 2,000 rows a pass.
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_ParseFloorText)->Unit(benchmark::kMicrosecond);

}  // namespace
