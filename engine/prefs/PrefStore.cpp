/*
 * Keeps typed preferences in a map and records which keys changed, so reads and writes touch only
 * memory until Save. The setters share Set, which marks a key dirty only when its value or type
 * really changes; the typed getters share FindTyped. Save looks up each dirty key's current value
 * and passes the whole set to the backend as one batch. The pending state is cleared only after
 * the backend accepts it, so a failed Save can simply be repeated.
 */
#include "engine/prefs/PrefStore.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/SqlitePrefBackend.h"

namespace engine {

PrefStore::PrefStore(std::unique_ptr<PrefBackend> backend, PrefMap initial)
    : backend_(std::move(backend)), values_(std::move(initial)) {
    // Save and Backup use backend_ without a null check, so a missing backend is replaced here.
    if (!backend_) backend_ = std::make_unique<MemoryPrefBackend>();
}

PrefStore::~PrefStore() = default;

std::unique_ptr<PrefStore> PrefStore::InMemory() {
    return std::make_unique<PrefStore>(std::make_unique<MemoryPrefBackend>());
}

std::unique_ptr<PrefStore> PrefStore::OpenSqlite(const std::filesystem::path& path,
                                                 const char* vfs) {
    PrefMap loaded;
    PrefOpenReport report;
    // Open fills both loaded and report. The loaded values go in through the constructor, not the
    // setters, so they do not count as changes.
    std::unique_ptr<PrefBackend> backend = SqlitePrefBackend::Open(path, loaded, report, vfs);
    auto store = std::make_unique<PrefStore>(std::move(backend), std::move(loaded));
    store->report_ = std::move(report);
    return store;
}

const PrefValue* PrefStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

namespace {

// Indexed by PrefType's number, so the order must match the enum.
constexpr const char* kTypeNames[] = {"an int", "a float", "text"};

}  // namespace

// T picks the variant's alternative, while asked only names it in the log, so callers must pass a
// matching pair. GetInt on a text key logs that it holds text, not an int.
template <class T>
const T* PrefStore::FindTyped(std::string_view key, PrefType asked) const {
    const PrefValue* value = Find(key);
    if (!value) return nullptr;
    if (const T* held = std::get_if<T>(value)) return held;
    // A tampered or retyped key; said once per key so a per-frame read cannot flood the log.
    if (wrongTypeLogged_.insert(std::string(key)).second) {
        Log::Error("Prefs: \"" + std::string(key) + "\" holds " +
                   kTypeNames[static_cast<int>(TypeOfValue(*value))] + ", not " +
                   kTypeNames[static_cast<int>(asked)] + "; it reads as the default");
    }
    return nullptr;
}

int32_t PrefStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const int32_t* held = FindTyped<int32_t>(key, PrefType::Int);
    return held ? *held : defaultValue;
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* held = FindTyped<float>(key, PrefType::Float);
    return held ? *held : defaultValue;
}

const std::string* PrefStore::FindString(std::string_view key) const {
    return FindTyped<std::string>(key, PrefType::Text);
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* held = FindString(key);
    return held ? *held : std::string(defaultValue);
}

void PrefStore::MarkDirty(std::string_view key) {
    // Looks first with the view, so a key that is already dirty costs no string allocation.
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

namespace {

// Bitwise for floats, so -0 over 0 (or a NaN) still counts as a change.
template <class T, class V>
bool SameValue(const T& held, const V& value) {
    if constexpr (std::is_same_v<T, float>) {
        // With == a held 0 would equal -0 and the write would be lost, while a NaN would never
        // equal itself and would be dirty on every write.
        return std::bit_cast<uint32_t>(held) == std::bit_cast<uint32_t>(static_cast<float>(value));
    } else {
        return held == value;
    }
}

}  // namespace

template <class T, class V>
void PrefStore::Set(std::string_view key, V&& value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), PrefValue(std::in_place_type<T>, std::forward<V>(value)));
    } else if (T* held = std::get_if<T>(&it->second)) {
        // Rewriting the held value changes nothing on disk.
        if (SameValue(*held, value)) return;
        *held = std::forward<V>(value);
    } else {
        // The key changes type: SetFloat 5 over an int 5 replaces the value and is dirty, whereas
        // SetInt 5 over it returns above.
        it->second.template emplace<T>(std::forward<V>(value));
    }
    MarkDirty(key);
}

void PrefStore::SetInt(std::string_view key, int32_t value) { Set<int32_t>(key, value); }
void PrefStore::SetFloat(std::string_view key, float value) { Set<float>(key, value); }
void PrefStore::SetString(std::string_view key, std::string_view value) {
    Set<std::string>(key, value);
}

bool PrefStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::optional<PrefType> PrefStore::TypeOf(std::string_view key) const {
    const PrefValue* value = Find(key);
    if (!value) return std::nullopt;
    return TypeOfValue(*value);
}

void PrefStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // An absent key leaves nothing pending. A removed one stays in dirty_ without a value, which
    // Save reads as a removal.
    if (it == values_.end()) return;
    values_.erase(it);
    MarkDirty(key);
}

void PrefStore::DeleteAll() {
    values_.clear();
    // Earlier changes are covered by the wipe, and later ones are applied after it: set a,
    // DeleteAll, set b saves as a wipe plus b alone.
    dirty_.clear();
    deleteAllPending_ = true;
}

bool PrefStore::Save() {
    if (dirty_.empty() && !deleteAllPending_) return lastSaveOk_ = true;
    PrefBatch batch;
    batch.deleteAll = deleteAllPending_;
    batch.changes.reserve(dirty_.size());
    // The batch borrows: its keys point into dirty_ and its values into values_, so neither may
    // change until Write returns. Find gives null for a deleted key, which marks the removal.
    // Several writes to one key become one change with the latest value.
    for (const std::string& key : dirty_) batch.changes.push_back({key, Find(key)});
    if (!backend_->Write(batch)) return lastSaveOk_ = false;
    dirty_.clear();
    deleteAllPending_ = false;
    return lastSaveOk_ = true;
}

// Saving first puts pending changes into the copy; if that fails, no backup is taken.
bool PrefStore::Backup(int64_t unixTime) { return Save() && backend_->TakeBackup(unixTime); }

void PrefStore::ForEach(const Visitor& visitor) const {
    // The hash map has no useful order, so pointers to its entries are sorted instead of copying
    // them. The visitor must not delete keys, which would leave these pointers dangling.
    std::vector<const PrefMap::value_type*> entries;
    entries.reserve(values_.size());
    for (const auto& entry : values_) entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(),
              [](const auto* a, const auto* b) { return a->first < b->first; });
    for (const auto* entry : entries)
        visitor(entry->first, TypeOfValue(entry->second), entry->second);
}

}  // namespace engine
