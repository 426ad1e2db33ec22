#include "framework/save/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace catline {
namespace {

constexpr int kSignificantDigits = 15;
constexpr const char* kNotANumber = "not a number";
constexpr const char* kOutOfRange = "out of range";

bool Fail(double& out, std::string* error, const char* why) {
    out = 0.0;
    if (error) *error = why;
    return false;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Adds one to the digit run [0, end); returns whether it carried out of the first digit.
bool Increment(std::string& digits, size_t end) {
    for (size_t i = end; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

}  // namespace

std::string FormatDouble0(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    // Nothing below 0.4 reaches one half even after the cut to 15 significant digits.
    if (magnitude < 0.4) return "0";

    std::string result;
    if (magnitude < 1e15 && magnitude == std::trunc(magnitude)) {
        // At most 15 digits: exact, nothing to round. The common case (balances are whole).
        char buffer[24];
        auto [end, ec] =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(magnitude));
        result.assign(buffer, end);
    } else {
        // Exact decimal expansion: a double's lowest bit is 2^(exponent - 53), which needs
        // 53 - exponent fraction digits (at most 54 here, since magnitude >= 0.4).
        int exponent = 0;
        std::frexp(magnitude, &exponent);
        const int fractionDigits = std::max(0, 53 - exponent);
        char buffer[400];  // 309 integer digits, a point and 54 fraction digits at most
        const int length = std::snprintf(buffer, sizeof buffer, "%.*f", fractionDigits, magnitude);
        std::string digits(buffer, static_cast<size_t>(length));
        size_t integerDigits = digits.find('.');
        if (integerDigits == std::string::npos) {
            integerDigits = digits.size();
        } else {
            digits.erase(integerDigits, 1);
        }

        const size_t first = digits.find_first_not_of('0');
        const size_t cut = first + kSignificantDigits;
        if (cut < digits.size()) {
            const bool roundUp = digits[cut] >= '5';
            std::fill(digits.begin() + static_cast<std::ptrdiff_t>(cut), digits.end(), '0');
            if (roundUp && Increment(digits, cut)) {
                digits.insert(digits.begin(), '1');
                ++integerDigits;
            }
        }
        if (integerDigits < digits.size() && digits[integerDigits] >= '5' &&
            Increment(digits, integerDigits)) {
            digits.insert(digits.begin(), '1');
            ++integerDigits;
        }
        digits.resize(integerDigits);
        const size_t lead = std::min(digits.find_first_not_of('0'), digits.size() - 1);
        result = digits.substr(lead);
    }
    if (result == "0") return result;
    return negative ? "-" + result : result;
}

bool ParseDouble(std::string_view text, double& out, std::string* error) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t begin = text.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos) return Fail(out, error, kNotANumber);
    text = text.substr(begin, text.find_last_not_of(kBlanks) - begin + 1);

    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // from_chars would also take "inf" and "nan", which must never become a balance.
    if (text.empty() || !(IsDigit(text[0]) || text[0] == '.')) {
        return Fail(out, error, kNotANumber);
    }
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) return Fail(out, error, kOutOfRange);
    if (ec != std::errc() || stop != end) return Fail(out, error, kNotANumber);
    if (!std::isfinite(value)) return Fail(out, error, kOutOfRange);
    out = negative ? -value : value;
    return true;
}

std::string FormatLong(int64_t value) {
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

bool ParseLong(std::string_view text, int64_t& out, std::string* error) {
    out = 0;
    const size_t digitsFrom = (!text.empty() && text[0] == '-') ? 1 : 0;
    const bool allDigits =
        text.size() > digitsFrom &&
        std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digitsFrom), text.end(), IsDigit);
    int64_t value = 0;
    std::errc ec = std::errc::invalid_argument;
    if (allDigits) ec = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    if (ec != std::errc()) {
        if (error) *error = ec == std::errc::result_out_of_range ? kOutOfRange : kNotANumber;
        return false;
    }
    out = value;
    return true;
}

}  // namespace catline
