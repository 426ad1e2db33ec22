/*
 * Looks up rows by first cell and cells by column name; views point into the table, so a later Add
 * can invalidate them.
 */
#include "framework/table/TableRows.h"

#include <utility>

namespace catline {

const std::string* RowView::Cell(std::string_view column) const {
    if (!Valid()) return nullptr;
    const size_t n = columns->size();
    for (size_t i = 0; i < n; ++i) {
        // A row shorter than the header gives null for its absent cells.
        if ((*columns)[i] == column) return i < cells->size() ? &(*cells)[i] : nullptr;
    }
    return nullptr;
}

bool TableRows::Add(std::string key, std::vector<std::string> cells) {
    // The key is copied here, so moving it below is fine.
    const auto [it, inserted] = index_.try_emplace(key, rows_.size());
    if (!inserted) return false;
    rows_.push_back(Row{std::move(key), std::move(cells)});
    return true;
}

RowView TableRows::Find(std::string_view key) const {
    const auto it = index_.find(std::string(key));
    if (it == index_.end()) return RowView{};
    return View(it->second);
}

}  // namespace catline
