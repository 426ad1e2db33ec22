/*
 * Reads numbers and booleans out of table cells without using the locale. Each parser trims the
 * cell, demands that all of the remainder fits its grammar, and writes the output only on success,
 * so a caller's default survives a false. Integers go to std::from_chars almost directly; reals
 * first pass through CleanDecimal, which strips what from_chars does not take, and
 * DecimalMagnitude is consulted only when the result is out of range.
 */
#include "framework/table/CellText.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace catline {

namespace {

bool IsWhite(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <class T>
bool ParseInteger(std::string_view text, T& out) {
    text = TrimWhite(text);
    // from_chars takes a minus but no plus, so the plus is removed by hand; without the check
    // after it, "+-5" would read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number followed by other text, such as "12a" or "1,000", stops short of the end and is
    // refused, as is a value too large for T.
    if (ec != std::errc{} || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

// Copies the number without its comma groups into `clean`; false when the text is no number.
bool CleanDecimal(std::string_view text, std::string& clean) {
    text = TrimWhite(text);
    clean.clear();
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') clean.push_back('-');
        ++i;
    }
    int mantissaDigits = 0;
    // Commas count only after a first digit and their spacing is not checked: "1,234" and "12,34"
    // both give 1234, while ",5" is refused.
    while (i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && mantissaDigits > 0))) {
        if (text[i] != ',') {
            clean.push_back(text[i]);
            ++mantissaDigits;
        }
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        clean.push_back('.');
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            clean.push_back(text[i]);
            ++mantissaDigits;
            ++i;
        }
    }
    // "-", "." and "e5" have no digit before the exponent and stop here; ".5" and "5." pass.
    if (mantissaDigits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // Written in lower case for either letter, because DecimalMagnitude searches for 'e'.
        clean.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) clean.push_back(text[i++]);
        int exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            clean.push_back(text[i]);
            ++exponentDigits;
            ++i;
        }
        if (exponentDigits == 0) return false;
    }
    return i == text.size();
}

// Power of ten of the leading non-zero digit of a cleaned decimal text (negative below 1).
long long DecimalMagnitude(const std::string& clean) {
    const size_t e = clean.find('e');
    const std::string_view mantissa(clean.data(), e == std::string::npos ? clean.size() : e);
    long long exponent = 0;
    if (e != std::string::npos) {
        const char* p = clean.data() + e + 1;
        const char* last = clean.data() + clean.size();
        if (*p == '+') ++p;
        // from_chars leaves exponent unchanged when it overflows, so a large value of the right
        // sign is put in its place.
        if (std::from_chars(p, last, exponent).ec == std::errc::result_out_of_range) {
            exponent = *p == '-' ? -1000000 : 1000000;
        }
    }
    const size_t point = mantissa.find('.');
    const size_t intEnd = point == std::string_view::npos ? mantissa.size() : point;
    long long position = 0;
    for (size_t i = 0; i < mantissa.size(); ++i) {
        const char c = mantissa[i];
        if (!IsDigit(c)) continue;
        // The place is counted from the decimal point: in "1234.5" the 1 gives 4 - 0 - 1 = 3, in
        // "0.002" the 2 gives -(4 - 1) = -3.
        if (c != '0') {
            position = i < intEnd ? static_cast<long long>(intEnd - i) - 1
                                  : -static_cast<long long>(i - intEnd);
            break;
        }
    }
    return position + exponent;
}

template <class T>
bool ParseReal(std::string_view text, T& out) {
    // Kept per thread so that its storage is reused from cell to cell; CleanDecimal clears it
    // first.
    thread_local std::string clean;
    if (!CleanDecimal(text, clean)) return false;
    T value{};
    const char* begin = clean.data();
    const char* last = clean.data() + clean.size();
    const auto [end, ec] = std::from_chars(begin, last, value, std::chars_format::general);
    if (end != last) return false;
    if (ec == std::errc::result_out_of_range) {
        // Both overflow and underflow land here; a tiny magnitude reads as zero.
        if (DecimalMagnitude(clean) >= 0) return false;
        // For a float, "1e-50" has magnitude -50 and gives 0, or -0 with a minus sign; "1e50" has
        // magnitude 50 and was refused above.
        out = clean.front() == '-' ? -T(0) : T(0);
        return true;
    }
    if (ec != std::errc{} || !std::isfinite(value)) return false;
    out = value;
    return true;
}

}  // namespace

// The result is a view into the caller's text, valid only as long as that text; it is empty when
// there is nothing but white space.
std::string_view TrimWhite(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

bool ParseInt32Text(std::string_view text, int32_t& out) { return ParseInteger(text, out); }
bool ParseInt64Text(std::string_view text, int64_t& out) { return ParseInteger(text, out); }
bool ParseFloatText(std::string_view text, float& out) { return ParseReal(text, out); }

bool ParseBoolText(std::string_view text, bool& out) {
    text = TrimWhite(text);
    // word has to be given in lower case, as only the cell's letters are folded.
    const auto equals = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equals("true")) {
        out = true;
        return true;
    }
    if (equals("false")) {
        out = false;
        return true;
    }
    return false;
}

}  // namespace catline
