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
    // Opens or creates the file and loads every value into `loaded`. A damaged file is moved
    // aside and replaced by a fresh one. Never null: when no database can be used the backend is
    // closed and every Write fails with an error line.
    static std::unique_ptr<SqlitePrefBackend> Open(const std::filesystem::path& path,
                                                   PrefMap& loaded);
    ~SqlitePrefBackend() override;
    SqlitePrefBackend(const SqlitePrefBackend&) = delete;
    SqlitePrefBackend& operator=(const SqlitePrefBackend&) = delete;

    bool Write(const PrefBatch& batch) override;
    bool IsOpen() const { return db_ != nullptr; }

private:
    enum class Outcome { Ok, Damaged, Unavailable };
    struct Attempt {
        Outcome outcome;
        std::string reason;
    };

    explicit SqlitePrefBackend(std::filesystem::path path) : path_(std::move(path)) {}
    Attempt TryOpen(PrefMap& loaded);
    Attempt Failed(int code, const std::string& what) const;
    Attempt CheckIntegrity();
    Attempt CheckShape(bool& exists);
    Attempt Load(PrefMap& loaded);
    Attempt Prepare();
    void SetPersistentWal(bool persistent);
    bool Step(sqlite3_stmt* statement);
    bool WriteChange(const PrefChange& change);
    int BindValue(const PrefValue& value);
    void Close();

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    std::string lastError_;
};

}  // namespace engine
