// JsonMember: a member of a content file's JSON object read with a default. A member of
// another type (a number where a name belongs) is logged and reads as the default, where the
// JSON library's own value() would throw and end whatever was loading.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// The text member `key` of `object`; `fallback` when it is absent, null or not text (logged
// with `where`, the file it came from). A non-object reads as the fallback silently.
std::string JsonText(const nlohmann::json& object, std::string_view key, std::string fallback,
                     std::string_view where);
// The same for a true/false member.
bool JsonFlag(const nlohmann::json& object, std::string_view key, bool fallback,
              std::string_view where);

}  // namespace engine
