#include "framework/save/NumberText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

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

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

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

// Whether `magnitude` (normal, positive) lies exactly halfway between K * 10^unitPower and
// (K + 1) * 10^unitPower with K even: the one case where rounding ties to even goes down and
// halves away from zero goes up. Decided exactly from the binary form magnitude = odd * 2^shift:
// a tie means 2 * magnitude / 10^unitPower is an odd integer N = 2K + 1.
bool IsTieAboveEven(double magnitude, int unitPower) {
    const auto bits = std::bit_cast<uint64_t>(magnitude);
    uint64_t odd = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    const int zeros = std::countr_zero(odd);
    odd >>= zeros;
    const int shift = static_cast<int>(bits >> 52) - 1075 + zeros;
    // N = odd * 2^(shift + 1 - unitPower) / 5^unitPower, odd only when the power of two is 2^0.
    if (shift != unitPower - 1) return false;
    uint64_t n = odd;  // unitPower <= 0: N = odd * 5^-unitPower, and 5^k = 1 (mod 4)
    if (unitPower > 0) {
        if (unitPower > 22) return false;  // 5^23 exceeds any 53-bit odd part
        uint64_t power = 1;
        for (int i = 0; i < unitPower; ++i) power *= 5;
        if (odd % power != 0) return false;
        n = odd / power;
    }
    return n % 4 == 1;  // K = (N - 1) / 2 is even
}

// 15 significant digits of `magnitude` (>= 0.4, finite) rounded halves up, and the power of ten
// of the first of them.
int SignificantDigits(double magnitude, char (&digits)[kSignificantDigits]) {
    // Correctly rounded from the exact value, so it differs from halves up only on exact ties.
    char text[32];  // "d.dddddddddddddde+ddd"
    const char* end = std::to_chars(text, text + sizeof text, magnitude,
                                    std::chars_format::scientific, kSignificantDigits - 1)
                          .ptr;
    digits[0] = text[0];
    std::copy(text + 2, text + 1 + kSignificantDigits, digits + 1);
    int power = 0;
    const char* exponent = text + 2 + kSignificantDigits;  // past the 'e'
    std::from_chars(exponent + (*exponent == '+' ? 1 : 0), end, power);
    // A tie that went down left an even last digit (never a 9), so adding one cannot carry; a tie
    // that went up already is what halves up gives.
    char& last = digits[kSignificantDigits - 1];
    if ((last - '0') % 2 == 0 && IsTieAboveEven(magnitude, power - (kSignificantDigits - 1))) {
        ++last;
    }
    return power;
}

// `whole` (a whole number of at least 1e15) as plain digits: the shortest digits that read back
// to it, then zeros down to the units.
void AppendShortestWhole(double whole, std::string& out) {
    char text[32];  // "d.dddddddddddddddde+ddd"
    const char* begin = text;
    const char* end =
        std::to_chars(text, text + sizeof text, whole, std::chars_format::scientific).ptr;
    const char* e = std::find(begin, end, 'e');
    int power = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, power);
    out.push_back(text[0]);
    int written = 1;
    if (e - begin > 2) {
        out.append(begin + 2, e);
        written += static_cast<int>(e - (begin + 2));
    }
    // A whole number's shortest digits never reach below its units.
    out.append(static_cast<size_t>(std::max(0, power + 1 - written)), '0');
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
    if (negative) result.push_back('-');
    if (magnitude < 1e15 && magnitude == std::trunc(magnitude)) {
        // At most 15 digits: exact, nothing to round. The common case (balances are whole).
        char buffer[24];
        auto [end, ec] =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(magnitude));
        result.append(buffer, end);
        return result;
    }

    if (magnitude >= 1e15) {
        // From 16 digits on, a cut to 15 would change the balance at every restart: write the
        // shortest digits that read back to the same whole number (halves away from zero).
        AppendShortestWhole(std::round(magnitude), result);
        return result;
    }

    char digits[kSignificantDigits];
    const int power = SignificantDigits(magnitude, digits);
    if (power >= kSignificantDigits - 1) {
        // Whole after the cut (just below 1e15 it can round up to it): the digits, then zeros.
        result.append(digits, kSignificantDigits);
        result.append(static_cast<size_t>(power - (kSignificantDigits - 1)), '0');
        return result;
    }
    // power >= -1 since magnitude >= 0.4: keep power + 1 integer digits, the next one rounds.
    std::string whole(1, '0');  // room for a carry out of the first digit
    whole.append(digits, static_cast<size_t>(power + 1));
    if (digits[power + 1] >= '5') Increment(whole, whole.size());
    const size_t lead = std::min(whole.find_first_not_of('0'), whole.size() - 1);
    if (whole.compare(lead, std::string::npos, "0") == 0) return "0";
    result.append(whole, lead);
    return result;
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
    if (text.empty() || !(IsAsciiDigit(text[0]) || text[0] == '.')) {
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
        std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digitsFrom), text.end(), IsAsciiDigit);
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
