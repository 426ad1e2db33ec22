/*
 * Turns numbers into text and fills numbered placeholders, without using the locale. The general
 * and fixed formats let std::to_chars write scientific text, split it into digits and exponent,
 * and lay those out by hand. A FormatArg built from a float or double is turned into text at once,
 * so FormatComposite only pastes strings. Time spans and half-even rounding stand on their own.
 */
#include "framework/tools/Format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "framework/save/NumberText.h"

namespace catline {

namespace {

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Decimal digits and exponent of a shortest or fixed-precision scientific text "d.ddde+XX".
struct Scientific {
    // Not zero-terminated; count tells how many are in use. The decimal point belongs after the
    // first digit.
    char digits[32];
    int count = 0;
    int exponent = 0;
    bool negative = false;
};

// Expects to_chars output: "1.25e+02" becomes digits 125 and exponent 2.
Scientific SplitScientific(const char* first, const char* last) {
    Scientific s;
    const char* p = first;
    if (*p == '-') {
        s.negative = true;
        ++p;
    }
    for (; p != last && *p != 'e'; ++p) {
        if (*p != '.') s.digits[s.count++] = *p;
    }
    if (p != last) {
        ++p;
        // from_chars accepts a minus sign but not a plus.
        if (*p == '+') ++p;
        std::from_chars(p, last, s.exponent);
    }
    return s;
}

std::string AppendExponent(std::string text, int exponent) {
    text.push_back('E');
    text.push_back(exponent < 0 ? '-' : '+');
    const int magnitude = std::abs(exponent);
    // Pads the exponent to two digits, as in E+05; three-digit ones stay whole.
    if (magnitude < 10) text.push_back('0');
    text += std::to_string(magnitude);
    return text;
}

std::string LayoutGeneral(const Scientific& s, int scientificFrom) {
    std::string text;
    if (s.negative) text.push_back('-');
    int count = s.count;
    while (count > 1 && s.digits[count - 1] == '0') --count;
    // An exponent of -4 is still plain, so 0.0001 stays as it is while 0.00001 becomes 1E-05.
    if (s.exponent >= scientificFrom || s.exponent < -4) {
        text.push_back(s.digits[0]);
        if (count > 1) {
            text.push_back('.');
            text.append(s.digits + 1, count - 1);
        }
        return AppendExponent(std::move(text), s.exponent);
    }
    if (s.exponent < 0) {
        text += "0.";
        // For 0.00123 the exponent is -3, so two zeros go before the digits 123.
        text.append(static_cast<size_t>(-s.exponent - 1), '0');
        text.append(s.digits, count);
        return text;
    }
    const int intDigits = s.exponent + 1;
    // Zeros fill in where the digits run out: digits 12 with exponent 3 give 1200.
    for (int i = 0; i < intDigits; ++i) text.push_back(i < count ? s.digits[i] : '0');
    if (count > intDigits) {
        text.push_back('.');
        text.append(s.digits + intDigits, count - intDigits);
    }
    return text;
}

}  // namespace

FormatArg::FormatArg(double value) : text_(FormatGeneral(value)) {}
// Kept apart from the double form so that 0.1f prints as 0.1 and not with the extra digits it
// gains when widened.
FormatArg::FormatArg(float value) : text_(FormatGeneral(value)) {}

// Replaces {n} with the text of argument n and turns doubled braces into single ones. Inserted
// text is not scanned again, so braces inside an argument stay as they are.
std::string FormatComposite(std::string_view format, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out.push_back('}');
            i += 2;
            continue;
        }
        if (c == '{') {
            const size_t close = format.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                const std::string_view inside = format.substr(i + 1, close - i - 1);
                size_t index = 0;
                const auto [end, ec] =
                    std::from_chars(inside.data(), inside.data() + inside.size(), index);
                // The braces must hold digits alone and name an existing argument. Otherwise the
                // brace is copied literally, so {2} with two arguments stays {2}.
                if (ec == std::errc{} && end == inside.data() + inside.size() &&
                    index < args.size()) {
                    out += args[index].Text();
                    i = close + 1;
                    continue;
                }
            }
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

std::string FormatComposite(std::string_view format, std::initializer_list<FormatArg> args) {
    return FormatComposite(format, std::vector<FormatArg>(args));
}

// Rounds in decimal, from 15 significant digits, with halves going away from zero. 1.005 is stored
// slightly low but reads as 1.00500000000000 here, so two decimals give 1.01.
std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (decimals < 0) decimals = 0;
    char buffer[40];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific, 14);
    Scientific s = SplitScientific(buffer, result.ptr);

    // Digits kept: everything up to `decimals` places after the point.
    const int keep = s.exponent + 1 + decimals;
    // The value lies below a tenth of the last place kept, so it is zero: 0.004 with one decimal
    // has keep -1.
    if (keep < 0)
        return decimals == 0 ? "0" : "0." + std::string(static_cast<size_t>(decimals), '0');
    if (keep < s.count) {
        // With keep at 0 the first digit alone decides: 0.05 with one decimal rounds up, the carry
        // finds no digit to raise, and a new leading 1 gives 0.1.
        const bool up = s.digits[keep] >= '5';
        s.count = keep;
        if (up) {
            int i = keep - 1;
            while (i >= 0 && s.digits[i] == '9') s.digits[i--] = '0';
            if (i >= 0) {
                ++s.digits[i];
            } else {
                // 9.99 -> 10.0: one more leading digit.
                for (int j = s.count; j > 0; --j) s.digits[j] = s.digits[j - 1];
                s.digits[0] = '1';
                ++s.count;
                ++s.exponent;
            }
        }
    }
    // A value rounded to nothing loses its minus sign, so -0.04 with one decimal is 0.0.
    bool zero = true;
    for (int i = 0; i < s.count; ++i) zero = zero && s.digits[i] == '0';

    std::string text;
    if (s.negative && !zero) text.push_back('-');
    // Positions before or after the stored digits read as 0, which supplies both leading and
    // trailing zeros.
    const auto digitAt = [&](int i) { return i >= 0 && i < s.count ? s.digits[i] : '0'; };
    if (s.exponent < 0) {
        text.push_back('0');
    } else {
        for (int i = 0; i <= s.exponent; ++i) text.push_back(digitAt(i));
    }
    if (decimals > 0) {
        text.push_back('.');
        for (int k = 1; k <= decimals; ++k) text.push_back(digitAt(s.exponent + k));
    }
    return text;
}

// Knows four patterns by exact match; others fall back to the general format.
std::string FormatNumber(double value, std::string_view pattern) {
    if (pattern == "0" || pattern == "#0") return FormatDouble0(value);
    if (pattern == "#0.0") return FormatFixed(value, 1);
    if (pattern == "#0.00") return FormatFixed(value, 2);
    return FormatGeneral(value);
}

std::string FormatGeneral(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    // Negative zero also compares equal, so it prints without a sign.
    if (value == 0.0) return "0";
    char buffer[40];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    // From 1e15 up the text turns scientific, so 123456789012345 is still written in full.
    return LayoutGeneral(SplitScientific(buffer, result.ptr), 15);
}

std::string FormatGeneral(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (value == 0.0f) return "0";
    char buffer[40];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    // The limit for floats is 1e7, which prints as 1E+07.
    return LayoutGeneral(SplitScientific(buffer, result.ptr), 7);
}

// Drops the sign and whole days: 90061000 ms is 25:01:01 and prints as 01:01:01.
std::string FormatTimeSpanHms(int64_t milliseconds) {
    // Dividing before negating keeps even the smallest int64 in range.
    const int64_t total = milliseconds < 0 ? -(milliseconds / 1000) : milliseconds / 1000;
    const int64_t hours = (total / 3600) % 24;
    const int64_t minutes = (total / 60) % 60;
    const int64_t seconds = total % 60;
    char buffer[16];
    const auto two = [](char* p, int64_t v) {
        p[0] = static_cast<char>('0' + v / 10);
        p[1] = static_cast<char>('0' + v % 10);
    };
    two(buffer, hours);
    buffer[2] = ':';
    two(buffer + 3, minutes);
    buffer[5] = ':';
    two(buffer + 6, seconds);
    // The buffer has no terminator, so the length is given.
    return std::string(buffer, 8);
}

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff < 0.5) return floor;
    if (diff > 0.5) return floor + 1.0;
    // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

}  // namespace catline
