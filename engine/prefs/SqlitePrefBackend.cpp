/*
 * Reads a preferences database into a map at start and afterwards writes batches of changes back,
 * each batch in one transaction. Opening checks the file, then the shape of its table, then its
 * rows, and only then sets up the journal mode, tables and prepared statements. The outcome picks
 * the path: damage moves the file aside and copies a backup into its place, while any other
 * failure falls back to a read-only attempt. db_ is null whenever no usable connection is held,
 * and the next Write then reopens the file first. Once mayWrite_ is false that reopening is
 * refused, so the file stays untouched for the rest of the run.
 */
#include "engine/prefs/SqlitePrefBackend.h"

#include <sqlite3.h>

#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/prefs/SaveBackups.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Another writer on the same file (a second copy of the game) gets this long before a Save fails.
constexpr int kBusyTimeoutMs = 100;

// The order counts: CheckShape compares these names with the table by position, and DescribeRow
// indexes them by the column numbers of the SELECT in Load.
constexpr std::array<std::string_view, 5> kColumns = {"key", "type", "int_value", "real_value",
                                                      "text_value"};
// Runs only after CheckShape found no prefs table, hence no IF NOT EXISTS. Its columns must stay
// in step with kColumns, or the file it creates would be judged damaged at the next open.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "int_value INTEGER, real_value REAL, text_value TEXT) WITHOUT ROWID";
constexpr const char* kCreatePlayTable =
    "CREATE TABLE IF NOT EXISTS save_meta (key TEXT PRIMARY KEY NOT NULL, value INTEGER) "
    "WITHOUT ROWID";
// Every save counts itself and stamps its wall-clock time: the play a file holds, which picks
// the backup to restore whatever the clock said when it was named.
constexpr const char* kCountSave =
    "INSERT INTO save_meta (key, value) VALUES ('saves', 1) "
    "ON CONFLICT(key) DO UPDATE SET value = value + 1";
// The time replaces the old one even when the clock went backwards; only the count of saves is
// sure to grow.
constexpr const char* kStampSave =
    "INSERT INTO save_meta (key, value) VALUES ('saved_at', ?1) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
// WriteChange binds ?1 and BindValue binds ?2 plus one of ?3 to ?5. The two left unbound are NULL,
// so a key that changes from text to int also loses its old text_value.
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, type, int_value, real_value, text_value) VALUES (?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, int_value = excluded.int_value, "
    "real_value = excluded.real_value, text_value = excluded.text_value";

// A statement used once while opening.
struct OneShot {
    sqlite3_stmt* statement = nullptr;
    // Finalizing a null statement does nothing, so this also holds when the prepare failed.
    ~OneShot() { sqlite3_finalize(statement); }
};

// A NULL column gives an empty string. The text is fetched before the size because fetching it may
// convert the value, and the size must be that of the converted text. Taking the size from SQLite
// keeps any zero bytes inside the text.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    const int size = sqlite3_column_bytes(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size))
                : std::string();
}

// Appends to the whole name and leaves the extension alone: "a.db" with "-wal" gives "a.db-wal",
// which is how SQLite names its companion files.
fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

// Looks at the entry itself and does not follow links, so a link whose target is gone still counts
// as existing and gets moved aside like a file.
bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Renames the file and its -wal/-shm companions together, so the set can still be opened later
// for a rescue. Nothing is ever deleted.
std::optional<fs::path> MoveAside(const fs::path& path) {
    if (!Exists(path)) return std::nullopt;
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const std::string stamp = ".corrupt-" + std::to_string(now);
    fs::path aside = WithSuffix(path, stamp);
    // Finds a free name when several moves fall into one second: ".corrupt-1000", then
    // ".corrupt-1000-1", then ".corrupt-1000-2". A leftover -wal also blocks a name, since the
    // rename below could otherwise replace it.
    for (int n = 1; Exists(aside) || Exists(WithSuffix(aside, "-wal")); ++n) {
        aside = WithSuffix(path, stamp + "-" + std::to_string(n));
    }
    std::error_code ec;
    // The database goes first: if this fails nothing has moved yet, and the file still sits beside
    // its own log.
    fs::rename(path, aside, ec);
    if (ec) {
        Log::Error("Prefs: cannot move " + path.string() + " aside: " + ec.message());
        return std::nullopt;
    }
    for (const char* companion : {"-wal", "-shm"}) {
        const fs::path from = WithSuffix(path, companion);
        if (!Exists(from)) continue;
        fs::rename(from, WithSuffix(aside, companion), ec);
        if (ec) {
            // A stale log left beside a fresh database would be replayed into it.
            Log::Error("Prefs: cannot move " + from.string() + " aside: " + ec.message());
            // The database itself has already moved here. Returning nothing makes Recover switch
            // writing off, so no new database is created next to the log that stayed.
            return std::nullopt;
        }
    }
    return aside;
}

std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '"').append(text).append(1, '"');
    return quoted;
}

// The value of one row as its type column says, or nothing when the row does not hold one.
std::optional<PrefValue> RowValue(sqlite3_stmt* row) {
    // A type column that is not an integer becomes -1, which is no index BindValue could have
    // stored, so the row ends at the last return and counts as bad.
    const sqlite3_int64 type =
        sqlite3_column_type(row, 1) == SQLITE_INTEGER ? sqlite3_column_int64(row, 1) : -1;
    if (type == static_cast<int>(PrefType::Int)) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        // The column holds 64 bits but a value only 32, so 2147483648 is refused as a bad row
        // instead of being cut down to a wrong number.
        if (sqlite3_column_type(row, 2) != SQLITE_INTEGER ||
            value < std::numeric_limits<int32_t>::min() ||
            value > std::numeric_limits<int32_t>::max()) {
            return std::nullopt;
        }
        return PrefValue(static_cast<int32_t>(value));
    }
    if (type == static_cast<int>(PrefType::Float)) {
        const int column = sqlite3_column_type(row, 3);
        // SQLite stores a NaN as NULL.
        if (column == SQLITE_NULL) return PrefValue(std::numeric_limits<float>::quiet_NaN());
        // An integer is taken too, because it converts to a number without guesswork; text or a
        // blob makes the row bad.
        if (column != SQLITE_FLOAT && column != SQLITE_INTEGER) return std::nullopt;
        return PrefValue(static_cast<float>(sqlite3_column_double(row, 3)));
    }
    if (type == static_cast<int>(PrefType::Text)) {
        if (sqlite3_column_type(row, 4) != SQLITE_TEXT) return std::nullopt;
        return PrefValue(ColumnText(row, 4));
    }
    return std::nullopt;
}

// "type 0, int_value TEXT 'abc'" and the like, for the log.
std::string DescribeRow(sqlite3_stmt* row) {
    // Indexed by SQLite's own type codes, which run from 1 (INTEGER) to 5 (NULL); entry 0 only
    // fills the gap.
    static constexpr const char* kKinds[] = {"?", "INTEGER", "REAL", "TEXT", "BLOB", "NULL"};
    std::string text = "type " + ColumnText(row, 1);
    for (int column = 2; column <= 4; ++column) {
        // The kind is read before ColumnText below, because fetching a number as text may convert
        // it and the reported type would no longer be reliable.
        const int kind = sqlite3_column_type(row, column);
        if (kind == SQLITE_NULL) continue;
        text += ", " + std::string(kColumns[static_cast<size_t>(column)]) + " " + kKinds[kind];
        std::string shown = ColumnText(row, column);
        if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
        text += " '" + shown + "'";
    }
    return text;
}

}  // namespace

// Tries to open for writing, and on failure either recovers or reads what it can. The caller
// learns which from report; the returned backend is usable in every case, though its Write may
// refuse.
std::unique_ptr<SqlitePrefBackend> SqlitePrefBackend::Open(const fs::path& path, PrefMap& loaded,
                                                           PrefOpenReport& report,
                                                           const char* vfs) {
    std::unique_ptr<SqlitePrefBackend> backend(new SqlitePrefBackend(path, vfs));
    report = {};
    std::error_code ec;
    // A folder that cannot be made shows up as a failed open below.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);

    // Backups beside a missing file, or one without values, mean the save was lost, not that
    // this is a first start: it is damage like any other, and the newest good backup comes back.
    const bool backedUp = !SaveBackups::List(path).empty();
    // Has to come before OpenForWriting, which opens with the CREATE flag and would put a new file
    // where the missing one should be noticed.
    if (backedUp && !Exists(path)) {
        backend->Recover(loaded, report, "the save file is missing");
        report.badRows = backend->badRows_;
        return backend;
    }
    // Set for this one attempt only. Recover and Reopen go through OpenForWriting as well, and
    // there a file without values is a legitimate fresh start.
    backend->emptyIsDamage_ = backedUp;
    Attempt attempt = backend->OpenForWriting(&loaded);
    backend->emptyIsDamage_ = false;
    if (attempt.outcome == Outcome::Damaged) {
        // The connection must let go of the file before Recover renames it. The -wal survives this
        // close because TryOpen made it persistent, so it can move along with the database.
        backend->Close();
        backend->Recover(loaded, report, attempt.reason);
        report.badRows = backend->badRows_;
        return backend;
    }
    if (attempt.outcome == Outcome::Unavailable) {
        backend->Close();
        report.reason = attempt.reason;
        // When the failure came after loading, for example while setting the journal mode, the
        // values are already in the map and no second read is needed.
        if (!attempt.loaded && Exists(path)) {
            attempt.loaded = backend->LoadReadOnly(loaded);
            report.readOnly = attempt.loaded;
        }
        if (attempt.loaded) {
            report.state = PrefOpenReport::State::NotWritable;
            Log::Error("Prefs: cannot write " + path.string() + " (" + attempt.reason +
                       "); playing on from what it holds, saving is retried");
        } else if (Exists(path)) {
            // Nothing could be read: the file stays untouched for a later run.
            loaded.clear();
            // With no connection and this off, each Write fails in Reopen before it touches the
            // file.
            backend->mayWrite_ = false;
            report.state = PrefOpenReport::State::NotReadable;
            Log::Error("Prefs: cannot use " + path.string() + " (" + attempt.reason +
                       "); it is left as it is and nothing will be saved this run");
        } else {
            // No file exists, so there is nothing to protect: mayWrite_ stays true and a later
            // Write may still create it.
            loaded.clear();
            report.state = PrefOpenReport::State::NotWritable;
            Log::Error("Prefs: cannot use " + path.string() + " (" + attempt.reason +
                       "); saving is retried");
        }
    }
    report.badRows = backend->badRows_;
    return backend;
}

// Moves the damaged file away, puts a backup in its place if there is one, and opens the result.
// Expects the connection to be closed already. If the move fails it stops with writing off,
// leaving the file as it was found or its remaining log in place.
void SqlitePrefBackend::Recover(PrefMap& loaded, PrefOpenReport& report,
                                const std::string& reason) {
    loaded.clear();
    // Drops the count from the failed attempt; those rows belong to the damaged file, not to the
    // one opened below.
    badRows_ = 0;
    report.reason = reason;
    std::error_code ec;
    // The damaged file's own stamp of its last save, when that much of it still reads.
    const SavePlay damaged = SaveBackups::PlayOf(path_);
    // The stamp above is read before this move, since afterwards path_ no longer names the damaged
    // file.
    if (Exists(path_)) {
        const std::optional<fs::path> aside = MoveAside(path_);
        if (!aside) {
            mayWrite_ = false;
            report.state = PrefOpenReport::State::NotReadable;
            Log::Error("Prefs: " + path_.string() + " is damaged (" + reason +
                       ") and cannot be moved aside; nothing will be saved this run");
            return;
        }
        report.aside = aside->string();
    }
    // Assumed until a backup has really been copied, so a missing backup and a failed copy both
    // end up here.
    report.state = PrefOpenReport::State::StartedEmpty;
    if (const std::optional<BackupFile> backup = SaveBackups::NewestGood(path_)) {
        // A copy and not a rename, so the backup itself stays in its folder for another recovery.
        fs::copy_file(backup->path, path_, fs::copy_options::overwrite_existing, ec);
        if (!ec) {
            report.state = PrefOpenReport::State::Restored;
            // The restored save's own stamp; a backup from before the stamps has its name's.
            report.backupTime = backup->play.savedAt > 0 ? backup->play.savedAt : backup->time;
            // Play lost between the backup and the last save: stamps 1000 and 940 give 60 seconds.
            // A backup stamped later than the damaged file gives 0, and -1 means the damaged
            // file's stamp could not be read.
            report.lostSeconds = damaged.savedAt > 0
                                     ? std::max<int64_t>(0, damaged.savedAt - report.backupTime)
                                     : -1;
        } else {
            Log::Error("Prefs: cannot restore " + backup->path.string() + ": " + ec.message());
        }
    }
    // Opens the restored copy or, when there is none, creates a fresh file. emptyIsDamage_ is off
    // by now, so an empty result is accepted. A failure here does not start another recovery.
    Attempt attempt = OpenForWriting(&loaded);
    if (attempt.outcome != Outcome::Ok) {
        Close();
        loaded.clear();
        if (report.state == PrefOpenReport::State::Restored) {
            report.state = PrefOpenReport::State::StartedEmpty;
        }
        Log::Error("Prefs: cannot use " + path_.string() + " (" + attempt.reason +
                   "); saving is retried");
    }
    const std::string moved = report.aside.empty() ? "" : "; moved it to " + report.aside;
    if (report.state == PrefOpenReport::State::Restored) {
        Log::Error("Prefs: " + path_.string() + " is damaged (" + reason + ")" + moved +
                   " and restored the backup of " + std::to_string(report.backupTime));
    } else {
        Log::Error("Prefs: " + path_.string() + " is damaged (" + reason + ")" + moved +
                   " and started empty");
    }
}

// Tries an ordinary read-only open first because that one sees the -wal, and only then the
// immutable one. Each try clears the map and the bad row count, so nothing of a failed try leaks
// into the next.
bool SqlitePrefBackend::LoadReadOnly(PrefMap& loaded) {
    for (const bool immutable : {false, true}) {
        loaded.clear();
        badRows_ = 0;
        bool exists = false;
        // Immutable: no -shm, no lock, no -wal. It reads what a folder that cannot be written
        // holds (a read-only mount, a full disk, a -shm of another user); the last saves of a
        // killed run still in the -wal are not seen then.
        const Attempt attempt = TryOpen(&loaded, SQLITE_OPEN_READONLY, exists, immutable);
        Close();
        if (attempt.outcome == Outcome::Ok) {
            if (immutable) Log::Warning("Prefs: read " + path_.string() + " as immutable");
            return true;
        }
    }
    loaded.clear();
    return false;
}

SqlitePrefBackend::~SqlitePrefBackend() { Close(); }

// Can be called in any state and more than once, since SQLite ignores null handles and each
// pointer is reset. Statements go before the connection, because sqlite3_close_v2 keeps a
// connection alive while statements still hang on it.
void SqlitePrefBackend::Close() {
    for (sqlite3_stmt** statement : {&begin_, &commit_, &rollback_, &upsert_, &delete_, &deleteAll_,
                                     &countSave_, &stampSave_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

SqlitePrefBackend::Attempt SqlitePrefBackend::Failed(int code, const std::string& what) const {
    // Must run before Close, while the connection still holds the message of the failed call.
    std::string reason = what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    // The low byte is the primary code, the rest is detail: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
    // 11, SQLITE_CORRUPT.
    switch (code & 0xff) {
        // Only what SQLite itself finds broken is damaged. A full disk, an I/O error, a lock or a
        // permission says nothing about the file, which stays where it is.
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return {Outcome::Damaged, std::move(reason)};
        default:
            return {Outcome::Unavailable, std::move(reason)};
    }
}

// Opens the connection and runs the checks in order, each only if the one before passed. exists
// reports whether the prefs table is there, not the file. On failure db_ may still be set, so the
// caller has to Close.
SqlitePrefBackend::Attempt SqlitePrefBackend::TryOpen(PrefMap* loaded, int flags, bool& exists,
                                                      bool immutable) {
    exists = false;
    std::string name = path_.string();
    if (immutable) {
        std::string uri = "file:";
        for (const char c : name) {
            // In a URI these characters would start an escape, the query or the fragment, so they
            // are written in hex: '#' is 0x23 and becomes "%23".
            if (c == '%' || c == '?' || c == '#') {
                static constexpr char kHex[] = "0123456789ABCDEF";
                uri += '%';
                uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
                uri += kHex[static_cast<unsigned char>(c) & 0xF];
            } else {
                uri += c;
            }
        }
        name = uri + "?immutable=1";
        flags |= SQLITE_OPEN_URI;
    }
    int rc = sqlite3_open_v2(name.c_str(), &db_, flags, vfs_.empty() ? nullptr : vfs_.c_str());
    if (rc != SQLITE_OK) return Failed(rc, "open");
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Until the file is known to be good, closing must not delete a -wal file beside it.
    SetPersistentWal(true);
    Attempt attempt = CheckIntegrity();
    if (attempt.outcome == Outcome::Ok) attempt = CheckShape(exists);
    if (attempt.outcome == Outcome::Ok && exists && loaded) attempt = Load(*loaded);
    return attempt;
}

// A null map, as Reopen passes, skips loading but keeps all the checks. The steps that alter the
// file come only after the checks and the load have succeeded.
SqlitePrefBackend::Attempt SqlitePrefBackend::OpenForWriting(PrefMap* loaded) {
    if (loaded) loaded->clear();
    bool exists = false;
    Attempt attempt = TryOpen(loaded, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, exists);
    if (attempt.outcome != Outcome::Ok) return attempt;
    if (emptyIsDamage_ && !exists) {
        std::error_code ec;
        const bool empty = fs::file_size(path_, ec) == 0 && !ec;
        return {Outcome::Damaged, empty ? "the save file is empty" : "the save has no prefs table"};
    }
    // A file whose rows were all bad did hold something, so it is not taken for an empty save.
    if (emptyIsDamage_ && loaded && loaded->empty() && badRows_ == 0) {
        return {Outcome::Damaged, "the save holds no values"};
    }
    // Values read so far are good whatever fails from here on.
    auto after = [&](Attempt a) {
        a.loaded = loaded != nullptr;
        return a;
    };

    // WAL keeps a committed Save even when the process is killed right after it; NORMAL sync
    // skips the fsync per commit (a power cut may lose the last Saves, never consistency).
    OneShot mode;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &mode.statement, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(mode.statement);
    if (rc != SQLITE_ROW) return after(Failed(rc, "journal mode"));
    if (ColumnText(mode.statement, 0) != "wal") {
        Log::Warning("Prefs: " + path_.string() + " runs in journal mode " +
                     ColumnText(mode.statement, 0));
    }
    rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return after(Failed(rc, "synchronous"));
    if (!exists) {
        rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return after(Failed(rc, "create table"));
    }
    // Runs at every open for writing, so a file that has prefs but no save_meta gets the table its
    // saves are counted in.
    rc = sqlite3_exec(db_, kCreatePlayTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return after(Failed(rc, "create table"));
    // Comes after both tables exist, because SQLite resolves table names when it compiles a
    // statement.
    attempt = Prepare();
    // The file has passed everything, so a normal close may fold the -wal into the database and
    // delete it again.
    if (attempt.outcome == Outcome::Ok) SetPersistentWal(false);
    return after(attempt);
}

// Leaves the caller's values alone by loading nothing. A file found damaged here is only a failed
// save: recovery happens in Open alone.
bool SqlitePrefBackend::Reopen() {
    if (!mayWrite_) return false;
    const Attempt attempt = OpenForWriting(nullptr);
    if (attempt.outcome == Outcome::Ok) return true;
    lastError_ = attempt.reason;
    Close();
    return false;
}

bool SqlitePrefBackend::TakeBackup(int64_t unixTime) {
    if (!db_) return false;
    return SaveBackups::Take(db_, path_, unixTime);
}

void SqlitePrefBackend::SetPersistentWal(bool persistent) {
    int flag = persistent ? 1 : 0;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
}

SqlitePrefBackend::Attempt SqlitePrefBackend::CheckIntegrity() {
    OneShot check;
    // quick_check skips comparing indexes with their tables, which makes it faster than
    // integrity_check. Its first row is "ok" or the first problem found.
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check.statement, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check.statement);
    // Opening does not read the file yet, so a file that is no database first shows up here, and
    // Failed turns it into damage.
    if (rc != SQLITE_ROW) return Failed(rc, "integrity check");
    const std::string verdict = ColumnText(check.statement, 0);
    if (verdict != "ok") return {Outcome::Damaged, "integrity check: " + verdict};
    return {Outcome::Ok, {}};
}

// A missing table yields no rows and is not an error: exists becomes false and the outcome stays
// Ok. A table that is there must have exactly the names, order and single key of kColumns.
SqlitePrefBackend::Attempt SqlitePrefBackend::CheckShape(bool& exists) {
    OneShot info;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA table_info(prefs)", -1, &info.statement, nullptr);
    if (rc != SQLITE_OK) return Failed(rc, "table info");
    size_t count = 0;
    bool shapeOk = true;
    while ((rc = sqlite3_step(info.statement)) == SQLITE_ROW) {
        // Columns of table_info: cid, name, type, notnull, dflt_value, pk.
        const std::string name = ColumnText(info.statement, 1);
        const bool isKey = sqlite3_column_int(info.statement, 5) != 0;
        // The count is tested first so a sixth column never indexes past the array. Only column 0
        // may be the key: a key at 1, or none at 0, fails.
        if (count >= kColumns.size() || name != kColumns[count] || isKey != (count == 0)) {
            shapeOk = false;
        }
        ++count;
    }
    if (rc != SQLITE_DONE) return Failed(rc, "table info");
    exists = count > 0;
    if (exists && (!shapeOk || count != kColumns.size())) {
        return {Outcome::Damaged, "table prefs has an unexpected shape"};
    }
    return {Outcome::Ok, {}};
}

SqlitePrefBackend::Attempt SqlitePrefBackend::Load(PrefMap& loaded) {
    OneShot select;
    int rc =
        sqlite3_prepare_v2(db_, "SELECT key, type, int_value, real_value, text_value FROM prefs",
                           -1, &select.statement, nullptr);
    if (rc != SQLITE_OK) return Failed(rc, "load");
    sqlite3_stmt* row = select.statement;
    while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
        std::string key = ColumnText(row, 0);
        std::optional<PrefValue> value = RowValue(row);
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT || !value) {
            // One bad row costs its own key only: it reads as the default, the rest is kept.
            ++badRows_;
            Log::Error("Prefs: stored row " + Quoted(key) + " does not hold a value of its type (" +
                       DescribeRow(row) + "); " + Quoted(key) + " reads as its default");
            continue;
        }
        loaded.insert_or_assign(std::move(key), std::move(*value));
    }
    // An error partway leaves the rows read so far in the map; Open and its helpers clear it
    // before reading again or giving up.
    if (rc != SQLITE_DONE) return Failed(rc, "load");
    return {Outcome::Ok, {}};
}

// If one statement fails, those already prepared stay in their members until the caller's Close
// frees them.
SqlitePrefBackend::Attempt SqlitePrefBackend::Prepare() {
    // BEGIN IMMEDIATE takes the write lock at once, so a competing writer makes the save fail at
    // the start and not halfway through the batch.
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_, kUpsert},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
        {&countSave_, kCountSave},
        {&stampSave_, kStampSave},
    };
    for (const auto& [statement, sql] : statements) {
        const int rc =
            sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (rc != SQLITE_OK) return Failed(rc, "prepare");
    }
    return {Outcome::Ok, {}};
}

// Runs a statement that returns no rows; a row would count as a failure. The message is taken
// before the reset. Clearing the bindings drops pointers to the caller's text and makes every
// parameter NULL for the next use.
bool SqlitePrefBackend::Step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) lastError_ = sqlite3_errmsg(db_);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

int SqlitePrefBackend::BindValue(const PrefValue& value) {
    // The variant index is what lands in the type column, and RowValue compares it with PrefType,
    // so the two orders must agree for stored values to read back.
    const int rc = sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
    if (rc != SQLITE_OK) return rc;
    switch (TypeOfValue(value)) {
        case PrefType::Int:
            return sqlite3_bind_int64(upsert_, 3, std::get<int32_t>(value));
        case PrefType::Float:
            return sqlite3_bind_double(upsert_, 4, static_cast<double>(std::get<float>(value)));
        case PrefType::Text: {
            const std::string& text = std::get<std::string>(value);
            // SQLITE_STATIC means SQLite keeps the pointer without copying. The text must live
            // until Step clears the bindings, which it does because the change outlasts
            // WriteChange.
            return sqlite3_bind_text64(upsert_, 5, text.data(), text.size(), SQLITE_STATIC,
                                       SQLITE_UTF8);
        }
    }
    return SQLITE_MISUSE;
}

bool SqlitePrefBackend::WriteChange(const PrefChange& change) {
    sqlite3_stmt* statement = change.value ? upsert_ : delete_;
    int rc = sqlite3_bind_text64(statement, 1, change.key.data(), change.key.size(), SQLITE_STATIC,
                                 SQLITE_UTF8);
    if (rc == SQLITE_OK && change.value) rc = BindValue(*change.value);
    if (rc != SQLITE_OK) {
        lastError_ = sqlite3_errstr(rc);
        // Step does not run on this path, so the bindings are cleared here; otherwise a parameter
        // bound before the failure would carry over to the next row.
        sqlite3_clear_bindings(statement);
        return false;
    }
    return Step(statement);
}

bool SqlitePrefBackend::StampSave() {
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const int rc = sqlite3_bind_int64(stampSave_, 1, now);
    if (rc != SQLITE_OK) {
        lastError_ = sqlite3_errstr(rc);
        return false;
    }
    return Step(stampSave_);
}

bool SqlitePrefBackend::Write(const PrefBatch& batch) {
    const char* failedAt = nullptr;
    std::string message;
    if (!db_ && !Reopen()) {
        failedAt = "open";
        message = mayWrite_ ? lastError_ : "the file could not be read at start";
    } else if (!Step(begin_)) {
        failedAt = "begin";
    } else {
        // Deleting comes first so that the changes of the same batch survive it.
        if (batch.deleteAll && !Step(deleteAll_)) failedAt = "delete all";
        for (size_t i = 0; !failedAt && i < batch.changes.size(); ++i) {
            if (!WriteChange(batch.changes[i])) failedAt = "write";
        }
        // Inside the same transaction as the values, so the count rises only when the save is
        // really committed.
        if (!failedAt && (!Step(countSave_) || !StampSave())) failedAt = "write";
        if (!failedAt && !Step(commit_)) failedAt = "commit";
    }
    if (!failedAt) {
        if (failedSaves_ > 0) Log::Info("Prefs: saving " + path_.string() + " works again");
        failedSaves_ = 0;
        return true;
    }
    // Taken before the rollback, whose own failure would overwrite lastError_.
    if (message.empty()) message = lastError_;
    // Autocommit off means the transaction is still open, and leaving it so would make the next
    // BEGIN fail. After some errors SQLite has already rolled back, and then there is nothing to
    // undo.
    if (db_ && !sqlite3_get_autocommit(db_)) Step(rollback_);
    // Retried every few seconds: the first failure and then one in a hundred reach the log.
    if (failedSaves_++ % 100 == 0) {
        // Failures 1, 101, 201 and so on are logged. The counter has already been raised here, so
        // the second message says "(101 times)".
        Log::Error("Prefs: saving " + path_.string() + " failed at " + failedAt + ": " + message +
                   (failedSaves_ > 1 ? " (" + std::to_string(failedSaves_) + " times)" : ""));
    }
    return false;
}

}  // namespace engine
