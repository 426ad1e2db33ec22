/*
 * Turns saved text into a JSON object for the Serialization templates, or logs an error naming the
 * context and returns nothing.
 */
#include "framework/save/Serialization.h"

#include "engine/log/Log.h"

namespace catline::detail {

void LogReadFailure(std::string_view context, std::string_view reason) {
    engine::Log::Error("Serialization: cannot read " + std::string(context) + ": " +
                       std::string(reason));
}

std::optional<nlohmann::json> ParseObject(std::string_view text, std::string_view context) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Bad text comes back as discarded; valid JSON such as [1,2] is refused too, because callers
    // look up members by name.
    if (json.is_discarded() || !json.is_object()) {
        LogReadFailure(context, "not a JSON object");
        return std::nullopt;
    }
    return json;
}

}  // namespace catline::detail
