// The text formats of the game in the fixed en-US culture: composite formats with numbered
// placeholders, the fixed-point number formats, the general number format and "hh\:mm\:ss".
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/table/EnumText.h"

namespace catline {

// One argument of a composite format, already in its text form.
class FormatArg {
public:
    template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char>) FormatArg(I value)
        : text_(std::to_string(value)) {}
    FormatArg(bool value) : text_(value ? "True" : "False") {}
    FormatArg(double value);
    FormatArg(float value);
    FormatArg(const char* text) : text_(text ? text : "") {}
    FormatArg(std::string_view text) : text_(text) {}
    FormatArg(const std::string& text) : text_(text) {}
    FormatArg(std::string&& text) : text_(std::move(text)) {}
    template <class E>
    requires std::is_enum_v<E> FormatArg(E value) : text_(EnumName(value)) {}

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// "{0}_{1}" with the arguments inserted; "{{" and "}}" give braces. A placeholder without a
// matching argument, or one that is not a plain index, stays as written.
std::string FormatComposite(std::string_view format, const std::vector<FormatArg>& args);
std::string FormatComposite(std::string_view format, std::initializer_list<FormatArg> args);

// Fixed-point text: the value cut to 15 significant digits, then rounded to `decimals`
// fraction digits with halves away from zero; digits past the fifteenth are zeros, no
// exponent, no group separators. This is the "0", "#0", "#0.0" and "#0.00" formats.
std::string FormatFixed(double value, int decimals);
// One of "0", "#0", "#0.0", "#0.00" (any other pattern falls back to the general format).
std::string FormatNumber(double value, std::string_view pattern);

// The general format: shortest text that reads back to the same value; exponent form
// ("1E+15") from 10^15 up and below 10^-4 ("1E-05").
std::string FormatGeneral(double value);
std::string FormatGeneral(float value);

// "hh\:mm\:ss" of a duration in milliseconds: the hours of the day part, two digits each.
std::string FormatTimeSpanHms(int64_t milliseconds);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double value);

}  // namespace catline
