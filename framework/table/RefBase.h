// Base of every reference row: the row being converted and the cell accessors with their
// lenient single-value rules and strict list rules.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/table/CellText.h"
#include "framework/table/EnumText.h"
#include "framework/table/TableRows.h"

namespace catline {

// One immutable row of a reference table; subclasses read their columns in LoadByLine.
class RefBase {
public:
    virtual ~RefBase() = default;

    // The row's line as counted by the loader (stored rows from 3).
    int line = 0;

    virtual std::string GetFirstKeyName() const { return "refbase"; }
    // Subclasses call this first, then read their columns.
    virtual void LoadByLine(const RowView& value, int lineNumber);
    virtual std::string_view GetTypeName() const { return "RefBase"; }

    // The row being converted; invalid outside LoadByLine.
    static RowView lineValue;
    // Drops the pointers to the column names and cells, which the view only borrows, so it does
    // not dangle once the parsed table is gone.
    static void ClearData() { lineValue = RowView{}; }

    // Splits `text` at `separator` and converts each element strictly.
    template <class T>
    static std::vector<T> GetList(std::string_view text, char separator);

protected:
    int32_t GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    template <class E>
    E GetEnum(std::string_view key) const;
    // The cell split at ';'.
    template <class T>
    std::vector<T> GetList(std::string_view key) const;

    // "表\"{0}\"：第{1}行第{2}列数据填写错误: {3}"
    void LogCellError(std::string_view key, std::string_view cell) const;
    // A number cell holding other text: it reads as 0 (as ever), and the table says so.
    void LogNotANumber(std::string_view key, std::string_view cell) const;
    static void LogEnumError(std::string_view key, std::string_view typeName,
                             std::string_view cell);
    static void LogListTextError(std::string_view text, bool empty);
    // "error " + class name + " key:" + key
    static void LogMissingRef(std::string_view className, std::string_view key);
    static void LogMissingRef(std::string_view className, int32_t key) {
        LogMissingRef(className, std::to_string(key));
    }
    static void LogParseValueError(std::string_view typeName, std::string_view element,
                                   std::string_view failure);
    // Reads the shared view, not data of this object, so on a row that is already loaded it would
    // look into whichever row is being converted now.
    const std::string* FindCell(std::string_view key) const { return lineValue.Cell(key); }

private:
    template <class T>
    static bool ConvertElement(std::string_view element, T& out);
    template <class T>
    static std::vector<T> ConvertList(std::string_view text, char separator, const RefBase* owner,
                                      std::string_view key);
};

// A missing column and an unknown name are both logged, a blank cell is not; all three give the
// value 0, even when the enumeration has no member with that number. Callers that need a real
// member must check the result themselves.
template <class E>
E RefBase::GetEnum(std::string_view key) const {
    const std::string* cell = FindCell(key);
    if (cell == nullptr) {
        LogCellError(key, "");
        return static_cast<E>(0);
    }
    if (cell->empty()) return static_cast<E>(0);
    E value{};
    if (ParseEnum(*cell, value)) return value;
    LogEnumError(key, EnumTypeName<E>(), *cell);
    return static_cast<E>(0);
}

template <class T>
bool RefBase::ConvertElement(std::string_view element, T& out) {
    // Tested before trimming, so only a truly empty element is a quiet default: "1;;3" gives 1, 0,
    // 3 without a message. In "1; ;3" the middle element is trimmed to nothing afterwards, fails
    // to parse as a number and is logged, though it still yields 0.
    if (element.empty()) {
        out = T{};
        return true;
    }
    element = TrimWhite(element);
    std::string_view failure = "Input string was not in a correct format.";
    bool ok = false;
    std::string_view typeName;
    if constexpr (std::is_enum_v<T>) {
        typeName = EnumTypeName<T>();
        ok = ParseEnum(element, out);
        if (!ok) failure = "Requested value was not found.";
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = std::string(element);
        return true;
    } else if constexpr (std::is_same_v<T, float>) {
        typeName = "Single";
        // Emptiness is tested again here because trimming may have removed everything; unlike the
        // integer types, a float element of white space alone is a quiet 0.
        if (element.empty() || element == "0") {
            out = 0.0f;
            return true;
        }
        ok = ParseFloatText(element, out);
    } else if constexpr (std::is_same_v<T, bool>) {
        typeName = "Boolean";
        ok = ParseBoolText(element, out);
        if (!ok) failure = "String was not recognized as a valid Boolean.";
    } else if constexpr (std::is_same_v<T, int64_t>) {
        typeName = "Int64";
        ok = ParseInt64Text(element, out);
    } else {
        // Depends on T, so it fires only when a list of an unsupported type is instantiated, and
        // stops the build there.
        static_assert(std::is_same_v<T, int32_t>,
                      "list elements: enum, text, float, int, bool, long");
        typeName = "Int32";
        ok = ParseInt32Text(element, out);
    }
    if (!ok) {
        LogParseValueError(typeName, element, failure);
        // Whatever a failed parser left in `out` is overwritten with the default before the caller
        // stores it.
        out = T{};
    }
    return ok;
}

// Keeps one entry per element even when conversion fails, so positions still match the text:
// "5;x;7" gives 5, 0, 7. Each failure logs twice, once for the element and once for the whole
// text; `owner` adds the table, line and column to the second message, and is null for text that
// does not come from a cell.
template <class T>
std::vector<T> RefBase::ConvertList(std::string_view text, char separator, const RefBase* owner,
                                    std::string_view key) {
    std::vector<T> list;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        const std::string_view element = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        T value{};
        if (!ConvertElement(element, value)) {
            if (owner != nullptr) {
                owner->LogCellError(key, text);
            } else {
                LogListTextError(text, false);
            }
        }
        list.push_back(std::move(value));
        if (end == std::string_view::npos) break;
        // May equal the text's length after a trailing separator; substr accepts that and gives an
        // empty element, so "1;2;" becomes 1, 2, 0.
        start = end + 1;
    }
    return list;
}

template <class T>
std::vector<T> RefBase::GetList(std::string_view text, char separator) {
    // Without this check ConvertList would return one default element for empty text instead of an
    // empty list. Here empty text is logged as an error.
    if (text.empty()) {
        LogListTextError(text, true);
        return {};
    }
    return ConvertList<T>(text, separator, nullptr, {});
}

template <class T>
std::vector<T> RefBase::GetList(std::string_view key) const {
    const std::string* cell = FindCell(key);
    if (cell == nullptr) {
        LogCellError(key, "");
        return {};
    }
    // A blank cell is a normal way to write an empty list, so nothing is logged, unlike in the
    // overload that takes the text itself.
    if (cell->empty()) return {};
    return ConvertList<T>(*cell, ';', this, key);
}

}  // namespace catline
