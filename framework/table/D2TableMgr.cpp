/*
 * Turns tab-separated text into column names and trimmed cells, and holds the naming and logging
 * helpers of the typed load. LoadTableByText walks the text once, counting lines from 1: the field
 * line sets the columns, lines from contentLine on become rows, and the others are passed over.
 * The field line therefore has to come before the first content line. A content line with too few
 * cells or a repeated key costs only itself, whereas content without columns ends the parse.
 */
#include "framework/table/D2TableMgr.h"

#include <utility>
#include <vector>

namespace catline {

namespace {

bool IsBlank(std::string_view piece) { return TrimWhite(piece).empty(); }

// Cells between TABs, untrimmed.
void SplitTabs(std::string_view piece, std::vector<std::string_view>& cells) {
    cells.clear();
    size_t start = 0;
    while (true) {
        const size_t tab = piece.find('\t', start);
        if (tab == std::string_view::npos) {
            // The piece after the last TAB is kept even when empty, so a text ending in a TAB has
            // an empty last cell and an empty text has one cell.
            cells.push_back(piece.substr(start));
            return;
        }
        cells.push_back(piece.substr(start, tab - start));
        start = tab + 1;
    }
}

}  // namespace

TableRows D2TableMgr::LoadTable(std::string_view resourceName,
                                const std::optional<std::string>& resourceText, int fieldLine,
                                int contentLine) {
    // A missing resource gives no rows and logs nothing here.
    if (!resourceText) return TableRows{};
    return LoadTableByText(resourceName, *resourceText, fieldLine, contentLine);
}

TableRows D2TableMgr::LoadTableByText(std::string_view tableName, std::string_view tableText,
                                      int fieldLine, int contentLine) {
    TableRows result;
    // A leading UTF-8 byte order mark would otherwise stick to the first cell.
    if (tableText.substr(0, 3) == "\xEF\xBB\xBF") tableText.remove_prefix(3);
    const std::string name(tableName);
    std::vector<std::string_view> cells;
    bool hasColumns = false;
    int n = 0;
    size_t start = 0;
    // After a final line break start equals the size; that last empty piece is skipped and the
    // next start ends the loop.
    while (start <= tableText.size()) {
        size_t end = tableText.find('\n', start);
        if (end == std::string_view::npos) end = tableText.size();
        std::string_view piece = tableText.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;  // two line breaks in a row make no line
        ++n;
        // Lines of white space are counted before they are skipped, so they still shift the
        // numbers that fieldLine and contentLine refer to.
        if (IsBlank(piece)) continue;
        if (piece.back() == '\r') piece.remove_suffix(1);

        if (n == fieldLine) {
            SplitTabs(piece, cells);
            if (cells.empty()) {
                engine::Log::Error("ParseTable fieldCnt <= 0, name:" + name);
                return result;
            }
            result.columns.clear();
            for (const auto cell : cells) result.columns.emplace_back(TrimWhite(cell));
            hasColumns = true;
        } else if (n >= contentLine) {
            if (!hasColumns) {
                engine::Log::Error("ParseTable fieldCnt null(fieldLine: " +
                                   std::to_string(fieldLine) + "), name: " + name);
                return result;
            }
            SplitTabs(piece, cells);
            const size_t columnCount = result.columns.size();
            // With three columns, a line holding just "5" is logged and skipped; in a one-column
            // table a single cell is a full row.
            if (cells.size() < 2 && cells.size() < columnCount) {
                engine::Log::Error("这是一个空行,表:" + name + " , 行:" + std::to_string(n));
                continue;
            }
            // A row has as many cells as there are columns: short lines are filled up with empty
            // strings and surplus cells are dropped.
            std::vector<std::string> row(columnCount);
            for (size_t i = 0; i < columnCount && i < cells.size(); ++i) {
                row[i] = std::string(TrimWhite(cells[i]));
            }
            std::string key(cells[0]);
            // A false from Add is reported as a repeated key, and the parse goes on with the next
            // line.
            if (!result.Add(key, std::move(row))) {
                engine::Log::Error("An item with the same key has already been added. Key: " + key +
                                   ", table:" + name + ", first cell:" + key +
                                   ", line:" + std::to_string(n));
            }
        }
    }
    return result;
}

std::string D2TableMgr::TableName(std::string_view className) {
    // Drops the first three characters whatever they are; a name of three or fewer gives an empty
    // string.
    std::string name(className.size() > 3 ? className.substr(3) : std::string_view{});
    // tolower is undefined for negative char values, hence the cast to unsigned char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void D2TableMgr::LogRowFailure(std::string_view name, int line, std::string_view failure) {
    engine::Log::Error(std::string(failure));
    engine::Log::Error(std::string(name) + "表第" + std::to_string(line) +
                       "行解析错误 字段填写错误或是枚举不存在或是存在空行");
}

void D2TableMgr::LogLoadEnd(std::string_view name, size_t count) {
    engine::Log::Info("LoadTable:<" + std::string(name) + "> end !!! cnt:" + std::to_string(count));
}

}  // namespace catline
