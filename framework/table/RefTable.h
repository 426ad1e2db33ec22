// The static row dictionary of a reference row class: keyed lookup, iteration in table order.
#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>

namespace catline {

// Insertion-ordered map; writing an existing key replaces the row in its place. Rows never
// move once stored, so pointers handed out stay valid until Clear.
template <class TKey, class TValue>
class RefTable {
public:
    void Set(const TKey& key, TValue value) {
        const auto it = index_.find(key);
        if (it != index_.end()) {
            entries_[it->second].second = std::move(value);
            return;
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
    }

    const TValue* Find(const TKey& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    bool Contains(const TKey& key) const { return index_.count(key) != 0; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    // (key, row) pairs in the order the keys were first stored.
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::deque<std::pair<TKey, TValue>> entries_;
    std::unordered_map<TKey, size_t> index_;
};

}  // namespace catline
