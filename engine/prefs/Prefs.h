// Prefs: static access to the one installed PrefStore, used by the game's save facade.
// Depends on PrefStore.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/PrefStore.h"

namespace engine {

// Forwards to the installed store; installs an in-memory one on first use when none was given.
class Prefs {
public:
    // Replaces the store (null: none, the next use makes an in-memory one). The old store is
    // dropped without saving; Save() first when its pending values matter.
    static void Install(std::unique_ptr<PrefStore> store);
    static PrefStore& Store();

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static void SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static void SetString(std::string_view key, std::string_view value) {
        Store().SetString(key, value);
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }
};

}  // namespace engine
