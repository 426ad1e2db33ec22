// Prefs: where a PrefStore flushes its pending changes (SQLite on disk, memory for tests).
// Depends on PrefValue only.
#pragma once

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

// Persists batches of changes.
class PrefBackend {
public:
    virtual ~PrefBackend() = default;
    // True once the whole batch is stored; false leaves storage as it was.
    virtual bool Write(const PrefBatch& batch) = 0;
};

// Keeps nothing: a store on it lives in memory only (tests, headless runs without a save folder).
class MemoryPrefBackend final : public PrefBackend {
public:
    bool Write(const PrefBatch&) override { return true; }
};

}  // namespace engine
