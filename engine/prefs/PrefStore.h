// Prefs: the stored preferences of the game, typed values per key held in memory with a set of
// pending changes that Save() flushes to a backend (SQLite file or memory). Depends on engine/log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/prefs/PrefBackend.h"
#include "engine/prefs/PrefValue.h"

namespace engine {

// Typed key-value store. A key holds exactly one value; writing it replaces value and type.
// Reading an absent key, or one of another type, yields the caller's default.
class PrefStore {
public:
    using Visitor =
        std::function<void(std::string_view key, PrefType type, const PrefValue& value)>;

    // `initial` is what the backend already holds (nothing is dirty).
    explicit PrefStore(std::unique_ptr<PrefBackend> backend, PrefMap initial = {});
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    static std::unique_ptr<PrefStore> InMemory();
    // Opens or creates the database file (and its folders). A file SQLite finds damaged is logged
    // and moved aside as "<name>.corrupt-<unixtime>"; the store then starts from the newest good
    // backup, or empty. Any other failure keeps the file and what could be read from it; the
    // store works in memory and every Save() retries. OpenReport() says what happened.
    static std::unique_ptr<PrefStore> OpenSqlite(const std::filesystem::path& path,
                                                 const char* vfs = nullptr);

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // The held text, or null when the key is absent or not text. Valid until the next write.
    const std::string* FindString(std::string_view key) const;

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    std::optional<PrefType> TypeOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Flushes the pending changes in one batch. On failure they stay pending and it returns false.
    bool Save();
    // Whether the last Save() (or backup) reached the disk; true before the first.
    bool LastSaveOk() const { return lastSaveOk_; }
    // Saves, then writes a consistent copy into the backups folder (see SaveBackups). False when
    // either failed (logged); an in-memory store has no backups.
    bool Backup(int64_t unixTime);
    const PrefOpenReport& OpenReport() const { return report_; }

    // Visits every key in key order (for state dumps).
    void ForEach(const Visitor& visitor) const;
    size_t Size() const { return values_.size(); }
    // Keys written or deleted since the last successful Save().
    size_t DirtyCount() const { return dirty_.size(); }
    // Whether Save() has anything to write (a pending DeleteAll counts).
    bool IsDirty() const { return deleteAllPending_ || !dirty_.empty(); }

private:
    const PrefValue* Find(std::string_view key) const;
    // The held value when it is a T; another type logs once per key and gives null.
    template <class T>
    const T* FindTyped(std::string_view key, PrefType asked) const;
    void MarkDirty(std::string_view key);
    template <class T, class V>
    void Set(std::string_view key, V&& value);

    std::unique_ptr<PrefBackend> backend_;
    PrefOpenReport report_;
    bool lastSaveOk_ = true;
    PrefMap values_;
    std::unordered_set<std::string, PrefKeyHash, std::equal_to<>> dirty_;
    mutable std::unordered_set<std::string, PrefKeyHash, std::equal_to<>> wrongTypeLogged_;
    bool deleteAllPending_ = false;
};

}  // namespace engine
