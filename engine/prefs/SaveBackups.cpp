/*
 * Keeps dated copies of the preferences database in a folder beside it, thins them out and picks
 * one to restore. The time is stored only in the file name, so writing, listing and pruning all
 * depend on the same name format. Take writes a copy and then prunes; NewestGood walks the copies
 * by how much play they hold and returns the first that passes its checks. Play is read from a
 * table inside each database, so a recent copy with little progress does not outrank an older one
 * with more.
 */
#include "engine/prefs/SaveBackups.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <set>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kSecondsPerDay = 86400;

// "20260101-120000": 15 characters.
constexpr size_t kStampLength = 15;

// Uses UTC, so names do not shift with the device's time zone and sort by time: 90061 gives
// "19700102-010101".
std::string Stamp(int64_t unixTime) {
    const auto t = static_cast<std::time_t>(unixTime);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", parts.tm_year + 1900,
                  parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

// Exactly six conversions must succeed; the final %c would make a seventh if text were left over.
// "20260101-120000" gives 1767268800. Fields are read back as UTC, matching Stamp.
std::optional<int64_t> ParseStamp(const std::string& text) {
    std::tm parts{};
    char tail = 0;
    if (text.size() != kStampLength ||
        std::sscanf(text.c_str(), "%4d%2d%2d-%2d%2d%2d%c", &parts.tm_year, &parts.tm_mon,
                    &parts.tm_mday, &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &tail) != 6) {
        return std::nullopt;
    }
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    return static_cast<int64_t>(timegm(&parts));
}

// A statement run once on a connection of its own.
bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    // SQLite may leave the message null, for instance when out of memory; the text for the result
    // code stands in then.
    if (rc != SQLITE_OK) error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

}  // namespace

fs::path SaveBackups::FolderOf(const fs::path& database) {
    return database.parent_path() / kFolder;
}

// For "prefs.db" this gives "prefs-20260101-120000.db". List recognises backups by this exact
// shape, so change the two together.
std::string SaveBackups::NameFor(const fs::path& database, int64_t unixTime) {
    return database.stem().string() + "-" + Stamp(unixTime) + database.extension().string();
}

// The copy is built under a ".tmp" name that List does not match, and gets its real name only once
// complete. An interrupted run thus never leaves a partial file that looks like a backup.
bool SaveBackups::Take(sqlite3* db, const fs::path& database, int64_t unixTime,
                       const BackupPolicy& policy) {
    const fs::path folder = FolderOf(database);
    std::error_code ec;
    // The result is not checked here: without a folder the copy below fails and is logged there.
    fs::create_directories(folder, ec);
    const fs::path target = folder / NameFor(database, unixTime);
    fs::path temporary = target;
    temporary += ".tmp";
    // VACUUM INTO refuses a target that already has content, so a leftover must go first.
    fs::remove(temporary, ec);

    sqlite3_stmt* vacuum = nullptr;
    int rc = sqlite3_prepare_v2(db, "VACUUM INTO ?1", -1, &vacuum, nullptr);
    if (rc == SQLITE_OK) {
        const std::string name = temporary.string();
        // SQLITE_TRANSIENT makes SQLite copy the path, since name is gone before the statement
        // runs.
        rc = sqlite3_bind_text(vacuum, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(vacuum);
    sqlite3_finalize(vacuum);
    // A failed prepare or bind skips the step and keeps its own code, so this one test catches all
    // three failures.
    if (rc != SQLITE_DONE) {
        Log::Error("Prefs: backup " + target.string() + " failed: " + sqlite3_errmsg(db));
        fs::remove(temporary, ec);
        return false;
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        Log::Error("Prefs: backup " + target.string() + " failed: " + ec.message());
        fs::remove(temporary, ec);
        return false;
    }
    Log::Info("Prefs: backup written to " + target.string());
    // Prunes only after the new copy is in place; files that cannot be removed do not make the
    // backup fail.
    Prune(database, unixTime, policy, PlayOf(db));
    return true;
}

// Newest first, which Prune relies on. A missing folder gives an empty list. Names must match in
// length, prefix and extension: for "prefs.db" that is 6 + 15 + 3 = 24 characters.
std::vector<BackupFile> SaveBackups::List(const fs::path& database) {
    std::vector<BackupFile> found;
    const std::string prefix = database.stem().string() + "-";
    const std::string extension = database.extension().string();
    std::error_code ec;
    for (fs::directory_iterator it(FolderOf(database), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + kStampLength + extension.size() ||
            name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - extension.size(), extension.size(), extension) != 0) {
            continue;
        }
        if (const auto time = ParseStamp(name.substr(prefix.size(), kStampLength))) {
            found.push_back({it->path(), *time});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const BackupFile& a, const BackupFile& b) { return a.time > b.time; });
    return found;
}

// A backup with 120 saves comes before a newer one with 80; the time of the last save decides
// between equal counts.
std::vector<BackupFile> SaveBackups::ByPlay(const fs::path& database) {
    std::vector<BackupFile> all = List(database);
    for (BackupFile& backup : all) backup.play = PlayOf(backup.path);
    // Stable: equal play keeps the order of the names, newest first.
    std::stable_sort(all.begin(), all.end(), [](const BackupFile& a, const BackupFile& b) {
        if (a.play.saves != b.play.saves) return a.play.saves > b.play.saves;
        return a.play.savedAt > b.play.savedAt;
    });
    return all;
}

// A database without the play table fails at the prepare and yields SavePlay's defaults, as does a
// row that is absent.
SavePlay SaveBackups::PlayOf(sqlite3* db) {
    SavePlay play;
    sqlite3_stmt* select = nullptr;
    const std::string sql = std::string("SELECT key, value FROM ") + kPlayTable;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &select, nullptr) == SQLITE_OK) {
        while (sqlite3_step(select) == SQLITE_ROW) {
            const unsigned char* key = sqlite3_column_text(select, 0);
            const std::string name = key ? reinterpret_cast<const char*>(key) : "";
            if (name == "saves") play.saves = sqlite3_column_int64(select, 1);
            if (name == "saved_at") play.savedAt = sqlite3_column_int64(select, 1);
        }
    }
    sqlite3_finalize(select);
    return play;
}

SavePlay SaveBackups::PlayOf(const fs::path& file) {
    SavePlay play;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return play;
    sqlite3* db = nullptr;
    // Read-only, so looking at a backup neither creates nor changes it.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        play = PlayOf(db);
    }
    sqlite3_close_v2(db);
    return play;
}

int SaveBackups::Prune(const fs::path& database, int64_t unixTime, const BackupPolicy& policy,
                       const SavePlay& current) {
    const std::vector<BackupFile> all = List(database);
    // The most play of any backup, if it is more than the save holds: never pruned.
    fs::path mostPlay;
    // The comparison is strict: a backup with as many saves as the current one gets no special
    // protection, and mostPlay then stays empty and matches no file.
    if (const std::vector<BackupFile> byPlay = ByPlay(database);
        !byPlay.empty() && byPlay.front().play.saves > current.saves) {
        mostPlay = byPlay.front().path;
    }
    const int64_t today = unixTime / kSecondsPerDay;
    std::set<int64_t> daysKept;
    int removed = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        // With today as day 100 and policy.days 7, days 94 to 100 each keep their newest. Recent
        // files claim their day too: with policy.recent 2 and three backups today, the third goes.
        const int64_t day = all[i].time / kSecondsPerDay;
        // Newest first, so the first one seen of a day is that day's newest.
        const bool dayKeeper = day > today - policy.days && daysKept.insert(day).second;
        if (static_cast<int>(i) < policy.recent || dayKeeper || all[i].path == mostPlay) continue;
        std::error_code ec;
        if (fs::remove(all[i].path, ec)) ++removed;
    }
    return removed;
}

// A file that cannot be opened is not good. The integrity check answers "ok" in its first row or
// describes damage there.
bool SaveBackups::IsGood(const fs::path& file) {
    sqlite3* db = nullptr;
    const std::string uri = file.string();
    bool good = false;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW) {
            const unsigned char* verdict = sqlite3_column_text(check, 0);
            good = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok";
        }
        sqlite3_finalize(check);
        std::string error;
        // A sound database may still lack the preferences, so this query proves the table and its
        // columns exist. An empty table passes.
        if (good)
            good = Exec(db,
                        "SELECT key, type, int_value, real_value, text_value "
                        "FROM prefs LIMIT 1",
                        error);
    }
    sqlite3_close_v2(db);
    return good;
}

// The order is by play, not by date. The costly check runs only until the first good file.
std::optional<BackupFile> SaveBackups::NewestGood(const fs::path& database) {
    for (const BackupFile& backup : ByPlay(database)) {
        if (IsGood(backup.path)) return backup;
        Log::Warning("Prefs: backup " + backup.path.string() + " is damaged too; skipped");
    }
    return std::nullopt;
}

}  // namespace engine
