// Number and boolean grammar of table cells (en-US: point as decimal separator, comma groups).
// Each parser accepts surrounding white space and returns false for any other text.
#pragma once

#include <cstdint>
#include <string_view>

namespace catline {

std::string_view TrimWhite(std::string_view text);

// Optional sign, decimal digits; false on overflow.
bool ParseInt32Text(std::string_view text, int32_t& out);
bool ParseInt64Text(std::string_view text, int64_t& out);
// Optional sign, digits with optional comma groups, optional fraction and exponent.
// Infinity, NaN and values outside the float range are refused.
bool ParseFloatText(std::string_view text, float& out);
// "true" or "false" in any letter case.
bool ParseBoolText(std::string_view text, bool& out);

}  // namespace catline
