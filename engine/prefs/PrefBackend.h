// Prefs: where a PrefStore flushes its pending changes (SQLite on disk, memory for tests).
// Depends on PrefValue only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefValue.h"

namespace engine {

// One pending change: the key's new value, or its removal when value is null.
struct PrefChange {
    std::string_view key;
    const PrefValue* value = nullptr;
};

// Everything one Save() hands to the backend; applied all together or not at all.
struct PrefBatch {
    bool deleteAll = false;  // drop every stored key before applying the changes
    std::vector<PrefChange> changes;
};

// What opening the stored preferences found, so the game can tell the player.
struct PrefOpenReport {
    enum class State {
        Ok,            // read as it was (or created)
        Restored,      // damaged: moved aside and replaced by the newest good backup
        StartedEmpty,  // damaged, and no good backup: moved aside, the game starts anew
        NotWritable,   // read, but it cannot be written now: saving is retried
        NotReadable,   // could not be read: left as it is, nothing is saved this run
    };
    State state = State::Ok;
    std::string reason;
    std::string aside;        // where a damaged file was moved
    int64_t backupTime = 0;   // Restored: the restored save's last save (Unix seconds)
    int64_t lostSeconds = 0;  // Restored: from that to the damaged file's last save; -1 unknown
    bool readOnly = false;    // NotWritable: read only as it stands (its folder takes no write)
    int badRows = 0;          // rows that read as their key's default
};

// Persists batches of changes.
class PrefBackend {
public:
    virtual ~PrefBackend() = default;
    // True once the whole batch is stored; false leaves storage as it was.
    virtual bool Write(const PrefBatch& batch) = 0;
    // A consistent copy of what is stored, in the backups folder; false when there is none.
    virtual bool TakeBackup(int64_t /*unixTime*/) { return false; }
};

// Keeps nothing: a store on it lives in memory only (tests, headless runs without a save folder).
class MemoryPrefBackend final : public PrefBackend {
public:
    bool Write(const PrefBatch&) override { return true; }
};

}  // namespace engine
