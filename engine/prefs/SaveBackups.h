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

// One backup file; its time (Unix seconds, UTC) is in its name.
struct BackupFile {
    std::filesystem::path path;
    int64_t time = 0;
};

// How many backups are kept: the newest `recent`, plus the newest of each of the last `days` days.
struct BackupPolicy {
    int recent = 5;
    int days = 7;
};

class SaveBackups {
public:
    static constexpr const char* kFolder = "backups";

    // The backups folder of a database file.
    static std::filesystem::path FolderOf(const std::filesystem::path& database);
    // "catline-20260101-120000.db" for the database "catline.db" at that time.
    static std::string NameFor(const std::filesystem::path& database, int64_t unixTime);

    // Writes a consistent copy of the open database (written to a temporary name, then renamed),
    // then prunes the folder. False with an error line when it could not be written.
    static bool Take(sqlite3* db, const std::filesystem::path& database, int64_t unixTime,
                     const BackupPolicy& policy = {});
    // Every backup of the database, newest first.
    static std::vector<BackupFile> List(const std::filesystem::path& database);
    // Removes what the policy does not keep; returns how many went.
    static int Prune(const std::filesystem::path& database, int64_t unixTime,
                     const BackupPolicy& policy = {});
    // The newest backup that passes integrity_check and holds the prefs table.
    static std::optional<BackupFile> NewestGood(const std::filesystem::path& database);
    // Whether the file is a sound database of ours (integrity_check "ok" and a prefs table).
    static bool IsGood(const std::filesystem::path& file);
};

}  // namespace engine
