// Enumeration names: each enumeration lists its members once in an EnumInfo specialisation, and
// every caller (table cells, save keys, messages) reads and parses names through these helpers.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace catline {

template <class E>
struct EnumEntry {
    std::string_view name;
    E value;
};

// Specialise with: static constexpr std::string_view kTypeName; static constexpr std::array
// kEntries.
template <class E>
struct EnumInfo;

namespace enum_detail {

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

inline std::string_view Trim(std::string_view s) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace enum_detail

template <class E>
constexpr std::string_view EnumTypeName() {
    return EnumInfo<E>::kTypeName;
}

// The member's name; a value that is no member gives its number.
template <class E>
std::string EnumName(E value) {
    for (const auto& entry : EnumInfo<E>::kEntries) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <class E>
bool IsEnumMember(E value) {
    for (const auto& entry : EnumInfo<E>::kEntries) {
        if (entry.value == value) return true;
    }
    return false;
}

// A member name in any letter case, or the number of a member; surrounding white space is
// allowed. Numbers that name no member are refused.
template <class E>
bool ParseEnum(std::string_view text, E& out) {
    text = enum_detail::Trim(text);
    if (text.empty()) return false;
    for (const auto& entry : EnumInfo<E>::kEntries) {
        if (enum_detail::EqualsIgnoreCase(entry.name, text)) {
            out = entry.value;
            return true;
        }
    }
    std::string_view digits = text;
    if (digits.front() == '+') digits.remove_prefix(1);
    int64_t number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (ec != std::errc{} || end != digits.data() + digits.size()) return false;
    for (const auto& entry : EnumInfo<E>::kEntries) {
        if (static_cast<int64_t>(entry.value) == number) {
            out = entry.value;
            return true;
        }
    }
    return false;
}

}  // namespace catline
