// Prefs: rolling backups of the save database in a "backups" folder beside it, each a consistent
// copy taken with VACUUM INTO, and the search for the newest one that is still good.
// Depends on SQLite (source file only) and engine/log.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

// How much play a save holds, by its own record: how many saves reached it and the wall-clock
// time of the last one (Unix seconds). Both 0 for a file without that record.
struct SavePlay {
    int64_t saves = 0;
    int64_t savedAt = 0;
};

// One backup file; its time (Unix seconds, UTC) is in its name.
struct BackupFile {
    std::filesystem::path path;
    int64_t time = 0;
    SavePlay play;  // filled by ByPlay
};

// How many backups are kept: the newest `recent`, plus the newest of each of the last `days` days.
struct BackupPolicy {
    int recent = 5;
    int days = 7;
};

class SaveBackups {
public:
    static constexpr const char* kFolder = "backups";
    // The table in which a save keeps its SavePlay ("saves" and "saved_at" rows).
    static constexpr const char* kPlayTable = "save_meta";

    // The backups folder of a database file.
    static std::filesystem::path FolderOf(const std::filesystem::path& database);
    // "catline-20260101-120000.db" for the database "catline.db" at that time.
    static std::string NameFor(const std::filesystem::path& database, int64_t unixTime);

    // Writes a consistent copy of the open database (written to a temporary name, then renamed),
    // then prunes the folder. False with an error line when it could not be written.
    static bool Take(sqlite3* db, const std::filesystem::path& database, int64_t unixTime,
                     const BackupPolicy& policy = {});
    // Every backup of the database, newest first by the time in its name.
    static std::vector<BackupFile> List(const std::filesystem::path& database);
    // Every backup, the most play first: by the saves it holds, then its last save's time, then
    // the time in its name (a clock that was wrong at the time misnames a backup, but the count
    // of saves stays true).
    static std::vector<BackupFile> ByPlay(const std::filesystem::path& database);
    // Removes what the policy does not keep; returns how many went. The backup holding the most
    // play is kept whatever its age while it holds more than `current` (the save itself).
    static int Prune(const std::filesystem::path& database, int64_t unixTime,
                     const BackupPolicy& policy = {}, const SavePlay& current = {});
    // The good backup (integrity_check "ok" and the prefs table) holding the most play.
    static std::optional<BackupFile> NewestGood(const std::filesystem::path& database);
    // The record of play of a save file or of an open database.
    static SavePlay PlayOf(const std::filesystem::path& file);
    static SavePlay PlayOf(sqlite3* db);
    // Whether the file is a sound database of ours (integrity_check "ok" and a prefs table).
    static bool IsGood(const std::filesystem::path& file);
};

}  // namespace engine
