// JSON wrappers for saved lists ({"target":[...]}) and dictionaries
// ({"keys":[...],"values":[...]}).
#pragma once

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace catline {

namespace detail {
// Logs why a saved document could not be read; `context` names what was being read.
void LogReadFailure(std::string_view context, std::string_view reason);
// Parses compact JSON text into an object, or logs and returns nothing.
std::optional<nlohmann::json> ParseObject(std::string_view text, std::string_view context);
}  // namespace detail

template <class... T>
class Serialization;

// A list saved under one member, "target".
template <class T>
class Serialization<T> {
public:
    Serialization() = default;
    explicit Serialization(std::vector<T> list) : target(std::move(list)) {}

    const std::vector<T>& ToList() const { return target; }

    std::string ToJson() const {
        nlohmann::json json = nlohmann::json::object();
        json["target"] = target;
        return json.dump();
    }

    // Nothing (and an error line) when the text is not such a document.
    static std::optional<Serialization> FromJson(std::string_view text,
                                                 std::string_view context = "list") {
        std::optional<nlohmann::json> json = detail::ParseObject(text, context);
        if (!json) return std::nullopt;
        auto member = json->find("target");
        if (member == json->end() || !member->is_array()) {
            detail::LogReadFailure(context, "no \"target\" list");
            return std::nullopt;
        }
        try {
            return Serialization(member->template get<std::vector<T>>());
        } catch (const nlohmann::json::exception& e) {
            detail::LogReadFailure(context, e.what());
            return std::nullopt;
        }
    }

    std::vector<T> target;
};

// A dictionary saved as two parallel lists, "keys" and "values".
template <class TKey, class TValue>
class Serialization<TKey, TValue> {
public:
    using Dictionary = std::map<TKey, TValue>;

    Serialization() = default;
    explicit Serialization(Dictionary dictionary) : target(std::move(dictionary)) {}

    const Dictionary& ToDictionary() const { return target; }

    // Before writing: keys[i] and values[i] are one entry, in the dictionary's order.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : target) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // After reading: the first min(keys, values) pairs; surplus entries are ignored. A repeated
    // key fails the read (false, target left empty).
    bool OnAfterDeserialize() {
        target.clear();
        const size_t count = std::min(keys.size(), values.size());
        for (size_t i = 0; i < count; ++i) {
            if (!target.emplace(keys[i], values[i]).second) {
                target.clear();
                return false;
            }
        }
        return true;
    }

    std::string ToJson() {
        OnBeforeSerialize();
        nlohmann::json json = nlohmann::json::object();
        json["keys"] = keys;
        json["values"] = values;
        return json.dump();
    }

    // Nothing (and an error line) when the text is not such a document or repeats a key.
    static std::optional<Serialization> FromJson(std::string_view text,
                                                 std::string_view context = "dictionary") {
        std::optional<nlohmann::json> json = detail::ParseObject(text, context);
        if (!json) return std::nullopt;
        auto keyList = json->find("keys");
        auto valueList = json->find("values");
        if (keyList == json->end() || !keyList->is_array() || valueList == json->end() ||
            !valueList->is_array()) {
            detail::LogReadFailure(context, "no \"keys\" and \"values\" lists");
            return std::nullopt;
        }
        Serialization result;
        try {
            result.keys = keyList->template get<std::vector<TKey>>();
            result.values = valueList->template get<std::vector<TValue>>();
        } catch (const nlohmann::json::exception& e) {
            detail::LogReadFailure(context, e.what());
            return std::nullopt;
        }
        if (!result.OnAfterDeserialize()) {
            detail::LogReadFailure(context, "a key is repeated");
            return std::nullopt;
        }
        return result;
    }

    std::vector<TKey> keys;
    std::vector<TValue> values;
    Dictionary target;  // not written itself; rebuilt from keys and values
};

}  // namespace catline
