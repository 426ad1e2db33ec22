/*
 * Holds the process-wide PrefStore; Store falls back to an in-memory one, so it can be used before
 * Install.
 */
#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

std::unique_ptr<PrefStore>& InstalledStore() {
    static std::unique_ptr<PrefStore> store;
    return store;
}

}  // namespace

// Replacing a store destroys the old one, so references from Store must not be kept across this
// call.
void Prefs::Install(std::unique_ptr<PrefStore> store) { InstalledStore() = std::move(store); }

PrefStore& Prefs::Store() {
    std::unique_ptr<PrefStore>& store = InstalledStore();
    if (!store) store = PrefStore::InMemory();
    return *store;
}

}  // namespace engine
