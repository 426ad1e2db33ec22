/*
 * Runs PrefStore against real SQLite files and checks what survives a reopen, what a save writes,
 * and what becomes of the values when the file, its folder or the disk fails. The usual path is to
 * write through one store, let it go, alter the file by raw SQL, raw bytes or injected faults,
 * then open a second store and read back. A LogCapture is created just before the steps whose log
 * lines are counted. The fault flags are shared by the whole process, so their fixture clears them
 * after each test. The last test kills a forked child and therefore needs POSIX.
 */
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
#include "engine/prefs/FaultVfs.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/PrefsTestSupport.h"
#include "engine/prefs/SaveBackups.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using catline::test::TempDir;
using prefs_test::ExecSql;
using prefs_test::Faults;
using prefs_test::FaultVfs;
using prefs_test::ReadFile;
using prefs_test::WriteFile;

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    // `+=` extends the file name itself, where `/` would add a folder level: "save/prefs.db" with
    // "-wal" gives "save/prefs.db-wal", the name SQLite uses for the log.
    path += suffix;
    return path;
}

// Every file in the folder whose name starts with `prefix` and holds ".corrupt-".
std::vector<fs::path> AsideFiles(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 tests only the start of the name, so "prefs.db.corrupt-1" matches
        // and "prefs.db" or "old-prefs.db.corrupt-1" does not.
        if (name.rfind(prefix + ".corrupt-", 0) == 0) found.push_back(entry.path());
    }
    // Directory order is unspecified. Sorted, a moved database comes before its own "-wal" and
    // "-shm", since a name sorts ahead of the same name with a suffix; callers take front() as the
    // database.
    std::sort(found.begin(), found.end());
    return found;
}

class SqlitePrefStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    // Nothing creates the "save" folder here, so opening a store has to. `dir` must be declared
    // first, because members are initialised in order of declaration.
    fs::path db = dir.path() / "save" / "prefs.db";
};

TEST_F(SqlitePrefStoreTest, EveryKindOfValueSurvivesAReopen) {
    // The explicit length keeps all three bytes; without it the string would end at the NUL and
    // hold just "a".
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
        // The key is already on disk as text, so this save has to change the type of an existing
        // row and not only its value.
        store->SetInt("retyped", 9);
        ASSERT_TRUE(store->Save());
    }
    LogCapture log;
    auto store = PrefStore::OpenSqlite(db);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Ten distinct keys were set: the empty key counts as one, and "retyped" counts once although
    // it was written twice.
    EXPECT_EQ(store->Size(), 10u);
    EXPECT_EQ(store->DirtyCount(), 0u);
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store->GetFloat("float"), 0.1f);
    // NaN is unequal even to itself, so EXPECT_EQ could not pass here. The default of 0 makes a
    // lost key fail the check.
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
    // The store still holds 2 for "b" in memory, so a save that wrote all its keys would put 2
    // back over the 99.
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
        // The removal and the new key go out in one save, so the removal must not take "after"
        // with it.
        store->DeleteAll();
        store->SetString("after", "kept");
        ASSERT_TRUE(store->Save());
    }
    auto store = PrefStore::OpenSqlite(db);
    EXPECT_EQ(store->Size(), 1u);
    EXPECT_EQ(store->GetString("after"), "kept");
    // This time no key follows the removal, so the save has only deletions to write.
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
    // A run of 'x' lacks the header SQLite expects at the start of a database, so reading it
    // fails. The last case is a valid database whose prefs table lacks columns such as int_value.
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
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case keeps the files one case moves aside out of the next case's
        // count.
        TempDir caseDir;
        const fs::path path = caseDir.path() / "prefs.db";
        c.make(path);
        if (c.companions) {
            WriteFile(WithSuffix(path, "-wal"), "old wal");
            WriteFile(WithSuffix(path, "-shm"), "old shm");
        }
        const bool isFile = fs::is_regular_file(path);
        // The bytes are taken before the store opens, since opening is what moves the file away.
        const std::string original = isFile ? ReadFile(path) : "";

        LogCapture log;
        auto store = PrefStore::OpenSqlite(path);
        EXPECT_TRUE(log.Has(LogLevel::Error, "is damaged")) << c.name;
        EXPECT_EQ(store->Size(), 0u);
        EXPECT_EQ(store->OpenReport().state, PrefOpenReport::State::StartedEmpty);

        // Moved, never deleted: the same bytes under the aside name, companions beside it.
        const std::vector<fs::path> aside = AsideFiles(caseDir.path(), "prefs.db");
        // Three files are the database, its -wal and its -shm; without companions only the
        // database is moved.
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
    // BEGIN IMMEDIATE takes SQLite's single write lock at once, without changing a row, and holds
    // it until the ROLLBACK below. The store's save cannot get the lock in the meantime.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        EXPECT_FALSE(store->Save());
        EXPECT_TRUE(log.Has(LogLevel::Error, "saving"));
        // Both "a" and "b" must stay marked; a key cleared by the failed save would be missing
        // from the retry below and lost on reopen.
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
    EXPECT_FALSE(store->LastSaveOk());
    EXPECT_TRUE(log.Has(LogLevel::Error, "failed at open"));
    EXPECT_EQ(store->DirtyCount(), 1u);
    EXPECT_EQ(ReadFile(blocker), "not a folder");
}

TEST_F(SqlitePrefStoreTest, AFolderInThePlaceOfTheFileIsLeftAloneAndNothingIsSaved) {
    fs::create_directories(db);
    WriteFile(db / "inside.txt", "keep me");
    LogCapture log;
    auto store = PrefStore::OpenSqlite(db);
    EXPECT_FALSE(log.Has(LogLevel::Error, "is damaged"));
    // A folder is reported as not readable, not as damaged, so it is neither moved aside nor
    // replaced by a new database.
    EXPECT_EQ(store->OpenReport().state, PrefOpenReport::State::NotReadable);
    store->SetInt("a", 1);
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(ReadFile(db / "inside.txt"), "keep me");
    EXPECT_TRUE(AsideFiles(db.parent_path(), "prefs.db").empty());
}

// A save with a few values, written normally.
void WriteGoodSave(const fs::path& path) {
    // The store is destroyed on return, so callers can change the file by raw SQL or bytes without
    // this store in the way.
    auto store = PrefStore::OpenSqlite(path);
    store->SetString("Gold", "500");
    store->SetInt("FLOOR_LEVEL_1_1", 7);
    // ASSERT_TRUE leaves only this function: a failed save marks the test as failed, but the
    // caller runs on.
    ASSERT_TRUE(store->Save());
}

class FaultyDiskTest : public SqlitePrefStoreTest {
protected:
    // The member initialiser registers the fault layer before the test body opens a store by its
    // name. It is a reference, so setting a flag here changes what the layer reads.
    Faults& faults = FaultVfs::Install();
    void TearDown() override { faults = {}; }
};

TEST_F(FaultyDiskTest, AFullDiskAtStartKeepsEveryValueAndSavesOnceThereIsRoom) {
    WriteGoodSave(db);
    // The good save was written through the default layer; the disk counts as full only from here
    // on, for the opening and for the saves after it.
    faults.fullDisk = true;
    LogCapture log;
    auto store = PrefStore::OpenSqlite(db, FaultVfs::kName);
    EXPECT_FALSE(log.Has(LogLevel::Error, "is damaged"));
    EXPECT_EQ(store->GetString("Gold"), "500");
    EXPECT_EQ(store->GetInt("FLOOR_LEVEL_1_1"), 7);
    store->SetString("Gold", "900");
    EXPECT_FALSE(store->Save());
    EXPECT_FALSE(store->Save());  // retried, and logged once
    // The capture began before the store was opened, so the opening and both failed saves together
    // may log a single error.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(AsideFiles(dir.path() / "save", "prefs.db").empty());

    faults.fullDisk = false;  // room again
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(log.Has(LogLevel::Info, "works again"));
    store.reset();
    auto reopened = PrefStore::OpenSqlite(db);
    EXPECT_EQ(reopened->GetString("Gold"), "900");
    EXPECT_EQ(reopened->GetInt("FLOOR_LEVEL_1_1"), 7);
}

TEST_F(FaultyDiskTest, AnUnreadableFileIsLeftAsItIsAndNeverOverwritten) {
    WriteGoodSave(db);
    const std::string before = ReadFile(db);
    faults.readError = true;
    auto store = PrefStore::OpenSqlite(db, FaultVfs::kName);
    EXPECT_EQ(store->OpenReport().state, PrefOpenReport::State::NotReadable);
    EXPECT_EQ(store->Size(), 0u);
    // Reads work again from here, yet the save below must still fail: the store never saw the real
    // values, and a later recovery of the disk does not change that.
    faults.readError = false;
    // The game played on from nothing: writing that over the real save would lose it.
    store->SetString("Gold", "1");
    EXPECT_FALSE(store->Save());
    store.reset();
    EXPECT_EQ(ReadFile(db), before);
    EXPECT_TRUE(AsideFiles(dir.path() / "save", "prefs.db").empty());
    EXPECT_EQ(PrefStore::OpenSqlite(db)->GetString("Gold"), "500");
}

TEST_F(FaultyDiskTest, AReadOnlyFolderPlaysInMemoryAndCreatesTheSaveOnceItCan) {
    // The database does not exist yet, so the fault layer answers its creation with
    // SQLITE_CANTOPEN.
    faults.readOnlyFolder = true;
    auto store = PrefStore::OpenSqlite(db, FaultVfs::kName);
    EXPECT_EQ(store->OpenReport().state, PrefOpenReport::State::NotWritable);
    store->SetInt("a", 1);
    EXPECT_FALSE(store->Save());
    EXPECT_FALSE(fs::exists(db));
    faults.readOnlyFolder = false;
    // The same store tries again and now creates the file, writing the value it kept in memory.
    // Unlike after an unreadable file, there is no older save to lose.
    EXPECT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(PrefStore::OpenSqlite(db)->GetInt("a"), 1);
}

TEST_F(SqlitePrefStoreTest, ABadRowGivesOnlyItsKeyTheDefault) {
    // A row lists key, type, then the int, float and text values, with type 0 for int, 1 for float
    // and 2 for text. SQLite's integers have 64 bits, so 4294967296 (2 to the 32nd) is stored
    // whole but exceeds the int32 maximum of 2147483647; a plain cast to 32 bits would turn it
    // into 0 instead of reporting it.
    const struct {
        const char* name;
        const char* row;
    } cases[] = {
        {"int holding text", "('Bad', 0, 'abc', NULL, NULL)"},
        {"int holding NULL", "('Bad', 0, NULL, NULL, NULL)"},
        {"int holding ''", "('Bad', 0, '', NULL, NULL)"},
        {"int holding 1e308", "('Bad', 0, 1e308, NULL, NULL)"},
        {"int out of range", "('Bad', 0, 4294967296, NULL, NULL)"},
        {"unknown type", "('Bad', 7, 1, NULL, NULL)"},
        {"text row without text", "('Bad', 2, 1, NULL, NULL)"},
        {"float holding text", "('Bad', 1, NULL, 'x', NULL)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir caseDir;
        const fs::path path = caseDir.path() / "prefs.db";
        WriteGoodSave(path);
        // Raw SQL puts in a row that the store's own setters have no way to express.
        ExecSql(path, std::string("INSERT INTO prefs VALUES ") + c.row + ";");
        LogCapture log;
        auto store = PrefStore::OpenSqlite(path);
        EXPECT_TRUE(log.Has(LogLevel::Error, "\"Bad\" reads as its default"));
        EXPECT_FALSE(log.Has(LogLevel::Error, "is damaged"));
        EXPECT_EQ(store->OpenReport().badRows, 1);
        EXPECT_FALSE(store->HasKey("Bad"));
        EXPECT_EQ(store->GetString("Gold"), "500");
        EXPECT_EQ(store->GetInt("FLOOR_LEVEL_1_1"), 7);
        EXPECT_TRUE(AsideFiles(caseDir.path(), "prefs.db").empty());
        // The next write of the key mends the row.
        store->SetInt("Bad", 3);
        // The bad row is still in the table under this key, so the save has to replace it, not
        // just add a row.
        ASSERT_TRUE(store->Save());
        store.reset();
        LogCapture reopenLog;
        EXPECT_EQ(PrefStore::OpenSqlite(path)->GetInt("Bad"), 3);
        EXPECT_EQ(reopenLog.Count(LogLevel::Error), 0);
    }
}

TEST_F(SqlitePrefStoreTest, ADamagedSaveComesBackFromItsNewestGoodBackup) {
    {
        auto store = PrefStore::OpenSqlite(db);
        store->SetString("Gold", "100");
        // "Gold" has not been saved separately, yet the restore below finds 100 in this backup, so
        // Backup must include values that are still dirty.
        ASSERT_TRUE(store->Backup(1767225600));  // 2026-01-01 00:00
        store->SetString("Gold", "200");
        store->SetInt("Level", 4);
        ASSERT_TRUE(store->Backup(1767229200));  // an hour later
        store->SetString("Gold", "300");
        ASSERT_TRUE(store->Save());
    }
    const std::vector<BackupFile> backups = SaveBackups::List(db);
    // The list is newest first: 1767229200 is 3600 seconds after the first backup, which gives the
    // name ending in 010000, in UTC.
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_EQ(backups[0].path.filename(), "prefs-20260101-010000.db");
    // The newest backup is damaged as well; the one before it is good.
    WriteFile(backups[0].path, std::string(4096, 'x'));
    WriteFile(db, std::string(4096, 'y'));
    // A log left beside the overwritten file could still hold pages of the good save. fs::remove
    // merely returns false if the file is already gone.
    fs::remove(WithSuffix(db, "-wal"));
    fs::remove(WithSuffix(db, "-shm"));

    LogCapture log;
    auto store = PrefStore::OpenSqlite(db);
    EXPECT_EQ(store->OpenReport().state, PrefOpenReport::State::Restored);
    // Its time is the restored save's own stamp of its last save.
    EXPECT_EQ(store->OpenReport().backupTime, SaveBackups::PlayOf(backups[1].path).savedAt);
    // 300 was in the damaged save and 200 in the damaged backup, so 100 can come only from the
    // older one. "Level" was first set after that backup and must be absent, which shows that
    // nothing was mixed in.
    EXPECT_EQ(store->GetString("Gold"), "100");
    EXPECT_FALSE(store->HasKey("Level"));
    EXPECT_EQ(AsideFiles(dir.path() / "save", "prefs.db").size(), 1u);
    store->SetString("Gold", "150");
    EXPECT_TRUE(store->Save());
}

TEST_F(SqlitePrefStoreTest, BackupsKeepTheLastFiveAndOnePerDayForAWeek) {
    WriteGoodSave(db);
    const fs::path folder = SaveBackups::FolderOf(db);
    fs::create_directories(folder);
    constexpr int64_t kDay = 86400;
    // 30 days and 12 hours after 2026-01-01 00:00 UTC is noon on 31 January. Prune is given this
    // time, so the result does not depend on the real clock.
    const int64_t now = 1767225600 + 30 * kDay + 12 * 3600;  // noon
    // Every six hours for twelve days back, then the policy runs.
    for (int64_t t = now - 12 * kDay; t <= now; t += 6 * 3600) {
        // The loop makes 49 files, four a day for twelve days plus the one at `now`. One byte is
        // no database, so only the time in the name can tell them apart.
        WriteFile(folder / SaveBackups::NameFor(db, t), "x");
    }
    WriteFile(folder / "unrelated.txt", "kept");
    SaveBackups::Prune(db, now);
    std::vector<int64_t> kept;
    // Counting back from noon, 0, 6 and 12 hours fall on today, 18 and 24 on yesterday. After
    // those five, 42 hours back is 18:00 two days ago, the newest file of that day, and steps of
    // 24 lead to 138, six days ago.
    for (const BackupFile& b : SaveBackups::List(db)) kept.push_back((now - b.time) / 3600);
    // Hours back: the newest five, then the newest of each older day of the last seven.
    EXPECT_EQ(kept, (std::vector<int64_t>{0, 6, 12, 18, 24, 42, 66, 90, 114, 138}));
    EXPECT_TRUE(fs::exists(folder / "unrelated.txt"));
}

TEST_F(SqlitePrefStoreTest, AValueOfAnotherTypeReadsAsTheDefaultWithOneLogLine) {
    auto store = PrefStore::OpenSqlite(db);
    // The text looks like a number, but GetInt does not convert it: both reads below return the
    // default 1, not 5, and only the first one logs.
    store->SetString("Level", "5");
    LogCapture log;
    EXPECT_EQ(store->GetInt("Level", 1), 1);
    EXPECT_EQ(store->GetInt("Level", 1), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Has(LogLevel::Error, "\"Level\" holds text, not an int"));
}

TEST_F(SqlitePrefStoreTest, ProcessKilledRightAfterSaveKeepsEveryFlushedValue) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    // The child must leave through _exit or the signal; returning from here would run the rest of
    // the test program a second time. Codes 3, 4 and 5 tell which step went wrong.
    if (child == 0) {
        Log::SetStderrEnabled(false);
        auto store = PrefStore::OpenSqlite(db);
        for (int i = 0; i < 300; ++i) store->SetInt("k" + std::to_string(i), i);
        // Too large for a 64-bit integer, so the amount survives only if it is kept as text
        // throughout.
        store->SetString("Gold", "1000000000000000000000000000000");
        store->SetInt("deleted", 1);
        if (!store->Save()) _exit(3);
        store->SetFloat("speed", 2.5f);
        store->DeleteKey("deleted");
        store->SetInt("k0", -1);
        if (!store->Save()) _exit(4);
        store->SetInt("never saved", 1);
        // SIGKILL cannot be caught, so no destructor runs and the store gets no chance to write or
        // tidy up on closing. What the parent finds is what the two saves put there.
        raise(SIGKILL);
        _exit(5);
    }
    int status = 0;
    // Waiting for the child's end means that no other process has the database open when the
    // parent reads it.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    // The values sit in the write-ahead log, not yet in the main file: that is the case to prove.
    EXPECT_TRUE(fs::exists(WithSuffix(db, "-wal")));

    LogCapture log;
    auto store = PrefStore::OpenSqlite(db);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // k0 to k299 make 300, plus "Gold" and "speed"; "deleted" went with the second save and "never
    // saved" was never written.
    EXPECT_EQ(store->Size(), 302u);
    EXPECT_EQ(store->GetInt("k0"), -1);
    // k0 is left out because the second save changed it to -1. The default of -7 equals none of
    // the expected values, so a missing key cannot pass.
    for (int i = 1; i < 300; ++i) ASSERT_EQ(store->GetInt("k" + std::to_string(i), -7), i);
    EXPECT_EQ(store->GetString("Gold"), "1000000000000000000000000000000");
    EXPECT_EQ(store->GetFloat("speed"), 2.5f);
    EXPECT_FALSE(store->HasKey("deleted"));
    EXPECT_FALSE(store->HasKey("never saved"));
}

}  // namespace
}  // namespace engine
