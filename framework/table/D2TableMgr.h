// Table text to ordered rows, and rows to typed reference rows.
#pragma once

#include <cctype>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/log/Log.h"
#include "framework/table/CellText.h"
#include "framework/table/EnumText.h"
#include "framework/table/RefTable.h"
#include "framework/table/TableRows.h"

namespace catline {

// Parses tab-separated table texts and fills the row dictionaries.
class D2TableMgr {
public:
    // An empty result when the resource is missing.
    static TableRows LoadTable(std::string_view resourceName,
                               const std::optional<std::string>& resourceText, int fieldLine = 2,
                               int contentLine = 3);
    // Both line numbers count from 1, and lines without a single character are not counted.
    static TableRows LoadTableByText(std::string_view tableName, std::string_view tableText,
                                     int fieldLine = 2, int contentLine = 3);

    // Converts every row into `table`; true when it ran to the end.
    template <class TKey, class TValue>
    static bool LoadByTable(RefTable<TKey, TValue>& table, const TableRows& rows);

    // Converts one row; on failure returns false with the reason in `failure`.
    template <class TKey, class TValue>
    static bool LoadGenericLineBySelf(RefTable<TKey, TValue>& table, const RowView& row, int line,
                                      std::string& failure);

    // "RefFloor" gives "floor".
    static std::string TableName(std::string_view className);

    // Logs the reason first, then a second entry with the table name and the line.
    static void LogRowFailure(std::string_view name, int line, std::string_view failure);
    static void LogLoadEnd(std::string_view name, size_t count);
};

// Finds the key first, converts the row next and stores it last, so a key failure or an exception
// from LoadByLine leaves this row out of the table. The key's type decides how it is read: strings
// are taken as they stand, enums go through ParseEnum, and other types are read as an int32.
template <class TKey, class TValue>
bool D2TableMgr::LoadGenericLineBySelf(RefTable<TKey, TValue>& table, const RowView& row, int line,
                                       std::string& failure) {
    TValue value;
    // The row type names its own key column, so the key is looked up by name and not by position.
    const std::string keyName = value.GetFirstKeyName();
    const std::string* keyCell = row.Cell(keyName);
    TKey key{};
    if constexpr (std::is_same_v<TKey, std::string>) {
        if (keyCell == nullptr) {
            failure = "key column " + keyName + " is missing";
            return false;
        }
        key = *keyCell;
    } else if constexpr (std::is_enum_v<TKey>) {
        if (keyCell == nullptr || !ParseEnum(*keyCell, key)) {
            // keyCell is null when the column is missing; the message then shows an empty value.
            failure = "Requested value '" + (keyCell ? *keyCell : std::string()) +
                      "' was not found in " + std::string(EnumTypeName<TKey>()) + ".";
            return false;
        }
    } else {
        int32_t parsed = 0;
        // This branch does not fail: a missing or unreadable number leaves key at 0, and the row
        // is still converted.
        if (keyCell != nullptr && ParseInt32Text(*keyCell, parsed)) key = static_cast<TKey>(parsed);
    }
    value.LoadByLine(row, line);
    // Runs after a converted row; when LoadByLine throws, the catch in LoadByTable makes the same
    // call instead.
    TValue::ClearData();
    table.Set(key, std::move(value));
    return true;
}

template <class TKey, class TValue>
bool D2TableMgr::LoadByTable(RefTable<TKey, TValue>& table, const TableRows& rows) {
    const std::string name = TableName(TValue::kClassName);
    int line = 3;
    for (size_t i = 0; i < rows.size(); ++i, ++line) {
        std::string failure;
        bool ok = false;
        try {
            ok = LoadGenericLineBySelf(table, rows.View(i), line, failure);
        } catch (const std::exception& e) {
            TValue::ClearData();
            failure = e.what();
        }
        if (!ok) LogRowFailure(name, line, failure);
    }
    // Reports the size of the whole table, not the number of rows read in this call.
    LogLoadEnd(name, table.size());
    // Failed rows are logged but do not change the result, so BaseRefDataMgr lowers pendings after
    // them as well.
    return true;
}

}  // namespace catline
