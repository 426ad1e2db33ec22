// A save folder whose database is gone, empty or without its table, backups chosen by the play
// they hold, the loss measured from the saves' own stamps, pruning that keeps the best backup,
// and a folder that can only be read.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <string>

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
using prefs_test::ReadFile;
using prefs_test::WriteFile;

constexpr int64_t kQuit = 1767225600;  // 2026-01-01 00:00, the name of the backup of a quit

class SaveDamageTest : public ::testing::Test {
protected:
    // A played save: `saves` saves of growing cash, then a backup as a quit takes it.
    void Play(int saves, int64_t backupName) {
        auto store = PrefStore::OpenSqlite(db);
        for (int i = 0; i < saves; ++i) {
            store->SetString("Gold", std::to_string(100 * (i + 1)));
            ASSERT_TRUE(store->Save());
        }
        ASSERT_TRUE(store->Backup(backupName));
    }

    TempDir dir;
    fs::path db = dir.path() / "save" / "catline.db";
};

TEST_F(SaveDamageTest, ASaveWithBackupsButNoUsableDatabaseIsRestored) {
    const struct {
        const char* name;
        void (*damage)(const fs::path& db);
        const char* reason;
    } cases[] = {
        {"missing", [](const fs::path& f) { fs::remove(f); }, "the save file is missing"},
        {"0 bytes", [](const fs::path& f) { WriteFile(f, ""); }, "the save file is empty"},
        {"table dropped", [](const fs::path& f) { ExecSql(f, "DROP TABLE prefs"); },
         "the save has no prefs table"},
        {"table emptied", [](const fs::path& f) { ExecSql(f, "DELETE FROM prefs"); },
         "the save holds no values"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(db.parent_path());
        Play(3, kQuit);
        c.damage(db);
        LogCapture log;
        auto store = PrefStore::OpenSqlite(db);
        EXPECT_EQ(store->OpenReport().state, PrefOpenReport::State::Restored);
        EXPECT_EQ(store->GetString("Gold"), "300");
        EXPECT_TRUE(log.Has(LogLevel::Error, c.reason));
        store->SetString("Gold", "301");
        EXPECT_TRUE(store->Save());
    }
    // Without backups a missing file is a first start, as ever.
    fs::remove_all(db.parent_path());
    auto fresh = PrefStore::OpenSqlite(db);
    EXPECT_EQ(fresh->OpenReport().state, PrefOpenReport::State::Ok);
}

TEST_F(SaveDamageTest, TheBackupWithTheMostPlayIsChosenWhateverItsName) {
    Play(6, kQuit);
    // A clock that ran a year ahead named a backup of less play (a save folder copied back).
    {
        TempDir other;
        const fs::path early = other.path() / "catline.db";
        auto store = PrefStore::OpenSqlite(early);
        store->SetString("Gold", "10");
        ASSERT_TRUE(store->Save());
        store.reset();
        fs::copy_file(early,
                      SaveBackups::FolderOf(db) / SaveBackups::NameFor(db, kQuit + 31536000));
    }
    ASSERT_EQ(SaveBackups::List(db).front().time, kQuit + 31536000);
    WriteFile(db, std::string(4096, 'y'));
    fs::remove(fs::path(db.string() + "-wal"));
    auto store = PrefStore::OpenSqlite(db);
    EXPECT_EQ(store->OpenReport().state, PrefOpenReport::State::Restored);
    EXPECT_EQ(store->GetString("Gold"), "600");
    // A file that says nothing of its last save reports no figure rather than a wrong one.
    EXPECT_EQ(store->OpenReport().lostSeconds, -1);
}

TEST_F(SaveDamageTest, TheLossIsCountedFromTheSavesOwnStampsNotTheFileTime) {
    Play(3, kQuit);
    // Damage written a while after the quit: the file's time moves on, its last save does not.
    ExecSql(db, "DELETE FROM prefs");
    fs::last_write_time(db, fs::last_write_time(db) + std::chrono::seconds(65));
    auto store = PrefStore::OpenSqlite(db);
    ASSERT_EQ(store->OpenReport().state, PrefOpenReport::State::Restored);
    EXPECT_EQ(store->OpenReport().lostSeconds, 0);
    EXPECT_EQ(store->OpenReport().backupTime,
              SaveBackups::PlayOf(SaveBackups::List(db).front().path).savedAt);
}

TEST_F(SaveDamageTest, PruningKeepsTheLastBackupThatHoldsMoreThanTheSave) {
    Play(20, kQuit);  // the real game
    const fs::path best = SaveBackups::List(db).front().path;
    // A new game starts on the folder (its backups were elsewhere then), and quits daily.
    const fs::path away = dir.path() / "away";
    fs::rename(SaveBackups::FolderOf(db), away);
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(fs::path(db.string() + suffix));
    auto fresh = PrefStore::OpenSqlite(db);
    ASSERT_EQ(fresh->OpenReport().state, PrefOpenReport::State::Ok);
    fs::rename(away, SaveBackups::FolderOf(db));
    for (int day = 1; day <= 12; ++day) {
        fresh->SetInt("Day", day);
        ASSERT_TRUE(fresh->Backup(kQuit + day * 86400));
    }
    // Twelve days on, the five newest and a week of days are kept, and the real game too.
    EXPECT_EQ(SaveBackups::List(db).size(), 8u);
    EXPECT_TRUE(fs::exists(best));
    EXPECT_EQ(SaveBackups::ByPlay(db).front().path, best);
}

TEST_F(SaveDamageTest, AFolderThatCannotBeWrittenIsReadAndPlayedOnUnsaved) {
    Play(3, kQuit);
    prefs_test::Faults& faults = prefs_test::FaultVfs::Install();
    faults.noShm = true;
    faults.fullDisk = true;
    auto store = PrefStore::OpenSqlite(db, prefs_test::FaultVfs::kName);
    faults = {};
    EXPECT_EQ(store->OpenReport().state, PrefOpenReport::State::NotWritable);
    EXPECT_TRUE(store->OpenReport().readOnly);
    EXPECT_EQ(store->GetString("Gold"), "300");
    EXPECT_EQ(SaveBackups::List(db).size(), 1u);
}

}  // namespace
}  // namespace engine
