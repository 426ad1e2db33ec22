// Prefs: the on-disk backend, one SQLite database in WAL mode holding a single table of typed
// values. Depends on SQLite (source file only) and engine/log.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/PrefBackend.h"
#include "engine/prefs/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Writes each batch in one transaction with prepared statements.
class SqlitePrefBackend final : public PrefBackend {
public:
    // Opens or creates the file and loads every value into `loaded`. A file SQLite finds
    // corrupt (or not a database) is damaged, and so is a missing or empty file, or one without
    // values, while backups lie beside it: it is moved aside and replaced by the newest good
    // backup, or by a fresh file. Any other failure leaves the file where it is: what could be
    // read is kept and saving is retried on every Write. A row that does not hold what its type
    // says is skipped with an error line (its key reads as the default). `vfs` names the SQLite
    // file layer (null: the default; tests inject faults through their own). Never null.
    static std::unique_ptr<SqlitePrefBackend> Open(const std::filesystem::path& path,
                                                   PrefMap& loaded, PrefOpenReport& report,
                                                   const char* vfs = nullptr);
    ~SqlitePrefBackend() override;
    SqlitePrefBackend(const SqlitePrefBackend&) = delete;
    SqlitePrefBackend& operator=(const SqlitePrefBackend&) = delete;

    bool Write(const PrefBatch& batch) override;
    bool TakeBackup(int64_t unixTime) override;
    bool IsOpen() const { return db_ != nullptr; }

private:
    enum class Outcome { Ok, Damaged, Unavailable };
    struct Attempt {
        Outcome outcome;
        std::string reason;
        bool loaded = false;  // the values were read before the failure
    };

    SqlitePrefBackend(std::filesystem::path path, const char* vfs)
        : path_(std::move(path)), vfs_(vfs ? vfs : "") {}
    Attempt TryOpen(PrefMap* loaded, int flags, bool& exists, bool immutable = false);
    Attempt OpenForWriting(PrefMap* loaded);
    bool LoadReadOnly(PrefMap& loaded);
    void Recover(PrefMap& loaded, PrefOpenReport& report, const std::string& reason);
    bool Reopen();
    Attempt Failed(int code, const std::string& what) const;
    Attempt CheckIntegrity();
    Attempt CheckShape(bool& exists);
    Attempt Load(PrefMap& loaded);
    Attempt Prepare();
    void SetPersistentWal(bool persistent);
    bool Step(sqlite3_stmt* statement);
    bool WriteChange(const PrefChange& change);
    bool StampSave();
    int BindValue(const PrefValue& value);
    void Close();

    std::filesystem::path path_;
    std::string vfs_;
    // False when the file could not be read: writing into it would mix a fresh game into it.
    bool mayWrite_ = true;
    int failedSaves_ = 0;
    int badRows_ = 0;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* countSave_ = nullptr;
    sqlite3_stmt* stampSave_ = nullptr;
    // While opening a save that has backups: a file without values is damage, not a first start.
    bool emptyIsDamage_ = false;
    std::string lastError_;
};

}  // namespace engine
