/*
 * Looks up one member of a JSON object and returns a copy of its value, or the caller's fallback
 * when the member is absent, null or of another type, with a warning only in the last case.
 */
#include "engine/resources/JsonMember.h"

#include "engine/log/Log.h"

namespace engine {
namespace {

// The member when it is there at all (not null).
const nlohmann::json* Member(const nlohmann::json& object, std::string_view key) {
    // A non-object takes the same silent way out as a missing member.
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

void LogWrongType(std::string_view where, std::string_view key, const char* wanted,
                  const nlohmann::json& found) {
    Log::Warning(std::string(where) + ": member \"" + std::string(key) + "\" is " +
                 found.type_name() + ", not " + wanted + "; its default is used");
}

}  // namespace

std::string JsonText(const nlohmann::json& object, std::string_view key, std::string fallback,
                     std::string_view where) {
    const nlohmann::json* member = Member(object, key);
    if (member == nullptr) return fallback;
    // Checked before get, which throws on a mismatch.
    if (!member->is_string()) {
        LogWrongType(where, key, "text", *member);
        return fallback;
    }
    return member->get<std::string>();
}

bool JsonFlag(const nlohmann::json& object, std::string_view key, bool fallback,
              std::string_view where) {
    const nlohmann::json* member = Member(object, key);
    if (member == nullptr) return fallback;
    // Numbers do not count as flags: 0 and 1 are logged and give the fallback.
    if (!member->is_boolean()) {
        LogWrongType(where, key, "true or false", *member);
        return fallback;
    }
    return member->get<bool>();
}

}  // namespace engine
