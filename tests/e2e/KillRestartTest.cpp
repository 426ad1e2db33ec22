// Kills the game with SIGKILL at random moments of a session and checks every restart: the
// database is sound, nothing went back past the last autosave, and the play lost (counted in
// frames) is at most the autosave interval.
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "CatlineRun.h"
#include "engine/prefs/PrefStore.h"
#include "framework/save/NumberText.h"
#include "support/BuildPaths.h"

namespace catline::test {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 20;
constexpr int kDumpEvery = 6;  // frames between two dumps: the resolution of the measure
constexpr double kAutosaveFrames = 300;

std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW) {
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        }
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return verdict;
}

struct Dump {
    int64_t frame;
    double cash;
};

// The frame and the balance of a model dump line; none for other lines. Only the dump's head
// (the frame, clock, state and currencies lead it) is parsed: parsing every whole dump here
// cost as much as the game's own runs under the sanitizers.
std::optional<Dump> KillRestartDumpHead(const std::string& line) {
    const size_t model = line.find("\"model\":{");
    if (model == std::string::npos) return std::nullopt;
    const size_t open = model + std::string_view("\"model\":").size();
    const size_t currencies = line.find("\"currencies\":{", open);
    const size_t close = currencies == std::string::npos ? currencies : line.find('}', currencies);
    const Json head = close == std::string::npos
                          ? Json()
                          : Json::parse(line.substr(open, close + 1 - open) + "}", nullptr, false);
    const Json frame = At(head, "/frame");
    const Json cash = At(head, "/currencies/cash");
    if (!frame.is_number_integer() || !cash.is_number()) {
        ADD_FAILURE() << "a model dump without its frame and cash: " << line.substr(0, 200);
        return std::nullopt;
    }
    return Dump{frame.get<int64_t>(), cash.get<double>()};
}

class KillRestartTest : public CatlineRun {
protected:
    // Starts the game on the script; reads `dumps` dump lines, kills it, then reads what was
    // already written. Returns every dump seen.
    std::vector<Dump> RunAndKill(const std::string& script, int dumps, double clock) {
        const fs::path scriptFile = save.path() / "script.txt";
        std::ofstream(scriptFile) << script;
        const std::string clockText = std::to_string(static_cast<int64_t>(clock));
        std::vector<std::string> args{CATLINE_BINARY,
                                      "--headless",
                                      "--skip-asset-check",
                                      "--script",
                                      scriptFile.string(),
                                      "--assets",
                                      Assets().string(),
                                      "--save-dir",
                                      (save.path() / "save").string(),
                                      "--seed",
                                      "7",
                                      "--clock",
                                      clockText};
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            close(fds[0]);
            close(fds[1]);
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(fds[1]);
        std::vector<Dump> seen;
        std::string pending;
        bool killed = false;
        char buffer[65536];
        for (;;) {
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            pending.append(buffer, static_cast<size_t>(n));
            for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
                const std::optional<Dump> dump = KillRestartDumpHead(pending.substr(0, end));
                pending.erase(0, end + 1);
                if (!dump) continue;
                seen.push_back(*dump);
                if (!killed && static_cast<int>(seen.size()) >= dumps) {
                    kill(pid, SIGKILL);
                    killed = true;
                }
            }
        }
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run ended first";
        return seen;
    }
};

TEST_F(KillRestartTest, TwentyKillsAtRandomMomentsLoseAtMostTheAutosaveInterval) {
    const fs::path db = save.path() / "save" / "catline.db";
    std::string play = "wait main\n";
    for (int i = 0; i < 3600 / kDumpEvery; ++i) {
        play += "advance " + std::to_string(kDumpEvery) + "\ndump model\n";
    }
    const std::string setup =
        "wait main\ngrant cash 100000\nunlock 1\nupgrade 1 5\nbuy-seat 1\n"
        "unlock 2\nupgrade 2 3\n" +
        play.substr(std::string("wait main\n").size());
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> moment(20, 3600 / kDumpEvery - 20);
    std::map<std::string, int> levelsBefore;
    double worstLoss = 0;
    int passed = 0;
    for (int run = 0; run < kKills; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const double clock = 1767225600.0 + run * 100000.0;
        const std::vector<Dump> dumps = RunAndKill(run == 0 ? setup : play, moment(random), clock);
        ASSERT_FALSE(dumps.empty());

        ASSERT_EQ(IntegrityCheck(db), "ok");
        auto store = engine::PrefStore::OpenSqlite(db);
        ASSERT_EQ(store->OpenReport().state, engine::PrefOpenReport::State::Ok);
        double cash = 0;
        ASSERT_TRUE(ParseDouble(store->GetString("Gold"), cash));
        int64_t stamp = 0;
        ASSERT_TRUE(ParseLong(store->GetString("OfflineDate"), stamp));

        // The last autosave came no earlier than the frame its departure stamp names, nor
        // before the first dump that shows the cash it stored (cash only grows while playing).
        int64_t savedFrom = (stamp - static_cast<int64_t>(clock)) * 60;
        for (const Dump& d : dumps) {
            if (d.cash >= cash) {
                savedFrom = std::max(savedFrom, d.frame - kDumpEvery + 1);
                break;
            }
        }
        // The kill came before the dump after the last one printed was.
        const int64_t killedBy = dumps.back().frame + 2 * kDumpEvery;
        const double loss = static_cast<double>(killedBy - savedFrom) / 60.0;
        worstLoss = std::max(worstLoss, loss);
        bool runOk = killedBy - savedFrom <= kAutosaveFrames + 3 * kDumpEvery;
        EXPECT_TRUE(runOk) << loss << " s lost";

        // Levels and seats bought in the first run never go back.
        std::map<std::string, int> levels;
        store->ForEach(
            [&](std::string_view key, engine::PrefType type, const engine::PrefValue& v) {
                if (type == engine::PrefType::Int && key.starts_with("FLOOR_")) {
                    levels[std::string(key)] = std::get<int32_t>(v);
                }
            });
        for (const auto& [key, level] : levelsBefore) {
            EXPECT_GE(levels[key], level) << key;
            runOk = runOk && levels[key] >= level;
        }
        if (run == 0) {
            EXPECT_GE(levels["FLOOR_LEVEL_1_1"], 5);
        }
        levelsBefore = levels;
        if (runOk) ++passed;
    }
    std::printf("[ figures  ] SIGKILL restarts passed %d of %d; largest loss %.2f s of play\n",
                passed, kKills, worstLoss);
}

}  // namespace
}  // namespace catline::test
