/*
 * Reads the words of script commands strictly: a number counts only if the whole word is one. The
 * command tables use these readers while binding, and Fail turns a refusal into a command with
 * nothing to run.
 */
#include "app/driver/DriverCommand.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace catline::driver {

std::optional<int64_t> ReadInt(std::string_view text) {
    // from_chars accepts a minus but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12x" stops before the end and an overflow sets ec; both are refused.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ReadNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // strtod needs a terminated string, which a view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
    // strtod also reads hexadecimal and "infinity"; scripts use plain decimals only.
    for (const char c : copy) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) {
            return std::nullopt;
        }
    }
    return value;
}

std::string Unquote(const std::string& word) {
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"') {
        // Parsing as JSON also resolves escapes; a malformed quoted word comes back unchanged.
        const Json parsed = Json::parse(word, nullptr, false);
        if (parsed.is_string()) return parsed.get<std::string>();
    }
    return word;
}

BoundCommand Fail(std::string reason) { return BoundCommand{{}, std::move(reason)}; }
}  // namespace catline::driver
