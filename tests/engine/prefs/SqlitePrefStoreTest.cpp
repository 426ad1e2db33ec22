#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/PrefsTestSupport.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using catline::test::TempDir;
using prefs_test::ExecSql;
using prefs_test::ReadFile;
using prefs_test::WriteFile;

constexpr const char* kGoodTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "int_value INTEGER, real_value REAL, text_value TEXT);";

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

// Every file in the folder whose name starts with `prefix` and holds ".corrupt-".
std::vector<fs::path> AsideFiles(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix + ".corrupt-", 0) == 0) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

class SqlitePrefStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    fs::path db = dir.path() / "save" / "prefs.db";
};

TEST_F(SqlitePrefStoreTest, EveryKindOfValueSurvivesAReopen) {
    const std::string withNul("a\0b", 3);
    {
        LogCapture log;
        auto store = PrefStore::OpenSqlite(db);  // creates the missing folder
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_EQ(store->Size(), 0u);
        store->SetInt("min", std::numeric_limits<int32_t>::min());
        store->SetInt("max", std::numeric_limits<int32_t>::max());
        store->SetFloat("float", 0.1f);
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store->SetFloat("inf", -std::numeric_limits<float>::infinity());
        store->SetString("text", "Gäste 猫 ✓");
        store->SetString("nul", withNul);
        store->SetString("empty", "");
        store->SetInt("", 5);
        store->SetString("retyped", "was text");
        ASSERT_TRUE(store->Save());
        store->SetInt("retyped", 9);
        ASSERT_TRUE(store->Save());
    }
    LogCapture log;
    auto store = PrefStore::OpenSqlite(db);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(store->Size(), 10u);
    EXPECT_EQ(store->DirtyCount(), 0u);
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store->GetFloat("float"), 0.1f);
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 0.0f)));
    EXPECT_EQ(store->GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->GetString("text"), "Gäste 猫 ✓");
    EXPECT_EQ(store->GetString("nul"), withNul);
    EXPECT_EQ(store->TypeOf("empty"), PrefType::Text);
    EXPECT_EQ(store->GetInt(""), 5);
    EXPECT_EQ(store->TypeOf("retyped"), PrefType::Int);
    EXPECT_EQ(store->GetInt("retyped"), 9);
}

TEST_F(SqlitePrefStoreTest, SaveWritesOnlyTheDirtyKeys) {
    auto store = PrefStore::OpenSqlite(db);
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetInt("gone", 3);
    ASSERT_TRUE(store->Save());
    // Someone else changes "b" on disk; a Save that does not touch "b" must leave it alone.
    ExecSql(db, "UPDATE prefs SET int_value = 99 WHERE key = 'b';");
    store->SetInt("a", 10);
    store->DeleteKey("gone");
    ASSERT_TRUE(store->Save());
    store.reset();

    auto reopened = PrefStore::OpenSqlite(db);
    EXPECT_EQ(reopened->GetInt("a"), 10);
    EXPECT_EQ(reopened->GetInt("b"), 99);
    EXPECT_FALSE(reopened->HasKey("gone"));
}

TEST_F(SqlitePrefStoreTest, DeleteAllThenSaveGivesAnEmptyStoreOnReopen) {
    {
        auto store = PrefStore::OpenSqlite(db);
        for (int i = 0; i < 50; ++i) store->SetInt("k" + std::to_string(i), i);
        ASSERT_TRUE(store->Save());
        store->DeleteAll();
        store->SetString("after", "kept");
        ASSERT_TRUE(store->Save());
    }
    auto store = PrefStore::OpenSqlite(db);
    EXPECT_EQ(store->Size(), 1u);
    EXPECT_EQ(store->GetString("after"), "kept");
    store->DeleteAll();
    ASSERT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(PrefStore::OpenSqlite(db)->Size(), 0u);
}

// How a damaged file is made; `companions` also leaves -wal and -shm files beside it.
struct DamagedCase {
    const char* name;
    std::function<void(const fs::path&)> make;
    bool companions = false;
};

TEST_F(SqlitePrefStoreTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    const std::string garbage(4096, 'x');
    const std::vector<DamagedCase> cases = {
        {"not a database", [&](const fs::path& p) { WriteFile(p, garbage); }},
        {"not a database, with companions", [&](const fs::path& p) { WriteFile(p, garbage); },
         true},
        {"wrong table shape",
         [](const fs::path& p) {
             ExecSql(p,
                     "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT);"
                     "INSERT INTO prefs VALUES ('Gold', '5');");
         }},
        {"unknown type",
         [](const fs::path& p) {
             ExecSql(p, std::string(kGoodTable) +
                            "INSERT INTO prefs VALUES ('Gold', 7, 1, NULL, NULL);");
         }},
        {"int out of range",
         [](const fs::path& p) {
             ExecSql(p, std::string(kGoodTable) +
                            "INSERT INTO prefs VALUES ('Gold', 0, 4294967296, NULL, NULL);");
         }},
        {"text row without text",
         [](const fs::path& p) {
             ExecSql(p, std::string(kGoodTable) +
                            "INSERT INTO prefs VALUES ('Gold', 2, 1, NULL, NULL);");
         }},
        {"a folder in the way",
         [](const fs::path& p) {
             fs::create_directories(p);
             WriteFile(p / "inside.txt", "keep me");
         }},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir caseDir;
        const fs::path path = caseDir.path() / "prefs.db";
        c.make(path);
        if (c.companions) {
            WriteFile(WithSuffix(path, "-wal"), "old wal");
            WriteFile(WithSuffix(path, "-shm"), "old shm");
        }
        const bool isFile = fs::is_regular_file(path);
        const std::string original = isFile ? ReadFile(path) : "";

        LogCapture log;
        auto store = PrefStore::OpenSqlite(path);
        EXPECT_TRUE(log.Has(LogLevel::Error, "is damaged")) << c.name;
        EXPECT_EQ(store->Size(), 0u);

        // Moved, never deleted: the same bytes under the aside name, companions beside it.
        const std::vector<fs::path> aside = AsideFiles(caseDir.path(), "prefs.db");
        ASSERT_EQ(aside.size(), c.companions ? 3u : 1u);
        const fs::path moved = aside.front();
        EXPECT_EQ(isFile ? ReadFile(moved) : ReadFile(moved / "inside.txt"),
                  isFile ? original : "keep me");
        if (c.companions) {
            EXPECT_EQ(ReadFile(WithSuffix(moved, "-wal")), "old wal");
            // The -shm is only an index SQLite rebuilds; it moves along but may be rewritten.
            EXPECT_TRUE(fs::exists(WithSuffix(moved, "-shm")));
        }

        // A fresh database at the original path takes new values.
        store->SetInt("Gold", 1);
        ASSERT_TRUE(store->Save());
        store.reset();
        LogCapture reopenLog;
        EXPECT_EQ(PrefStore::OpenSqlite(path)->GetInt("Gold"), 1);
        EXPECT_EQ(reopenLog.Count(LogLevel::Error), 0);
    }
}

TEST_F(SqlitePrefStoreTest, SaveBlockedByAnotherWriterFailsAndKeepsTheKeysDirty) {
    auto store = PrefStore::OpenSqlite(db);
    store->SetInt("a", 1);
    ASSERT_TRUE(store->Save());
    store->SetInt("a", 2);
    store->SetInt("b", 3);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        EXPECT_FALSE(store->Save());
        EXPECT_TRUE(log.Has(LogLevel::Error, "saving"));
        EXPECT_EQ(store->DirtyCount(), 2u);
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store->Save());
    store.reset();
    auto reopened = PrefStore::OpenSqlite(db);
    EXPECT_EQ(reopened->GetInt("a"), 2);
    EXPECT_EQ(reopened->GetInt("b"), 3);
}

TEST_F(SqlitePrefStoreTest, NoUsablePathRunsInMemoryAndEverySaveFails) {
    // The folder cannot be made: a file stands where it should be.
    const fs::path blocker = dir.path() / "blocker";
    WriteFile(blocker, "not a folder");
    LogCapture log;
    auto store = PrefStore::OpenSqlite(blocker / "prefs.db");
    EXPECT_TRUE(log.Has(LogLevel::Error, "cannot use"));
    store->SetInt("a", 1);
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(log.Has(LogLevel::Error, "cannot save"));
    EXPECT_EQ(store->DirtyCount(), 1u);
    EXPECT_EQ(ReadFile(blocker), "not a folder");
}

TEST_F(SqlitePrefStoreTest, ProcessKilledRightAfterSaveKeepsEveryFlushedValue) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Log::SetStderrEnabled(false);
        auto store = PrefStore::OpenSqlite(db);
        for (int i = 0; i < 300; ++i) store->SetInt("k" + std::to_string(i), i);
        store->SetString("Gold", "1000000000000000000000000000000");
        store->SetInt("deleted", 1);
        if (!store->Save()) _exit(3);
        store->SetFloat("speed", 2.5f);
        store->DeleteKey("deleted");
        store->SetInt("k0", -1);
        if (!store->Save()) _exit(4);
        store->SetInt("never saved", 1);
        raise(SIGKILL);
        _exit(5);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    // The values sit in the write-ahead log, not yet in the main file: that is the case to prove.
    EXPECT_TRUE(fs::exists(WithSuffix(db, "-wal")));

    LogCapture log;
    auto store = PrefStore::OpenSqlite(db);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(store->Size(), 302u);
    EXPECT_EQ(store->GetInt("k0"), -1);
    for (int i = 1; i < 300; ++i) ASSERT_EQ(store->GetInt("k" + std::to_string(i), -7), i);
    EXPECT_EQ(store->GetString("Gold"), "1000000000000000000000000000000");
    EXPECT_EQ(store->GetFloat("speed"), 2.5f);
    EXPECT_FALSE(store->HasKey("deleted"));
    EXPECT_FALSE(store->HasKey("never saved"));
}

}  // namespace
}  // namespace engine
