// Prefs: stored preferences, typed values (int, float, text) per key. This header holds the value
// types shared by the store and its backends. Depends on nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

// The kind of value a key holds. The numbers are written to disk: never renumber.
enum class PrefType : int { Int = 0, Float = 1, Text = 2 };

// Variant index matches PrefType.
using PrefValue = std::variant<int32_t, float, std::string>;

inline PrefType TypeOfValue(const PrefValue& value) { return static_cast<PrefType>(value.index()); }

// Lets maps keyed by std::string be searched with a string_view without building a string.
struct PrefKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept {
        return std::hash<std::string_view>{}(key);
    }
};

using PrefMap = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;

}  // namespace engine
