// The parsed form of a table text: column names and rows in file order, keyed by first cell.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace catline {

// One row seen through the table's column names (column name -> cell).
struct RowView {
    const std::vector<std::string>* columns = nullptr;
    const std::vector<std::string>* cells = nullptr;

    // The cell of the first column with this name; nothing when the column is missing.
    const std::string* Cell(std::string_view column) const;
    bool Valid() const { return columns != nullptr && cells != nullptr; }
};

// Rows keep the order of the file; a first cell appears at most once.
class TableRows {
public:
    struct Row {
        std::string key;
        std::vector<std::string> cells;  // one per column
    };

    std::vector<std::string> columns;

    // False (and nothing added) when a row with this first cell is already there.
    bool Add(std::string key, std::vector<std::string> cells);

    const std::vector<Row>& Rows() const { return rows_; }
    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    // The row under this first cell; an invalid view when there is none.
    RowView Find(std::string_view key) const;
    RowView View(size_t index) const { return RowView{&columns, &rows_[index].cells}; }

private:
    std::vector<Row> rows_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace catline
