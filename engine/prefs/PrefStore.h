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
    // Opens or creates the database file (and its folders). A damaged file is logged and moved
    // aside as "<name>.corrupt-<unixtime>"; the store then starts empty in a fresh file. When no
    // file can be used at all the store still works in memory and every Save() fails.
    static std::unique_ptr<PrefStore> OpenSqlite(const std::filesystem::path& path);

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

    // Visits every key in key order (for state dumps).
    void ForEach(const Visitor& visitor) const;
    size_t Size() const { return values_.size(); }
    // Keys written or deleted since the last successful Save().
    size_t DirtyCount() const { return dirty_.size(); }
    // Whether Save() has anything to write (a pending DeleteAll counts).
    bool IsDirty() const { return deleteAllPending_ || !dirty_.empty(); }

private:
    const PrefValue* Find(std::string_view key) const;
    void MarkDirty(std::string_view key);
    template <class T, class V>
    void Set(std::string_view key, V&& value);

    std::unique_ptr<PrefBackend> backend_;
    PrefMap values_;
    std::unordered_set<std::string, PrefKeyHash, std::equal_to<>> dirty_;
    bool deleteAllPending_ = false;
};

}  // namespace engine
