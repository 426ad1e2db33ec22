#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefBase.h"
#include "framework/table/RefTable.h"

namespace catline {

// What every row class with an int key shares: its static row map and the keyed lookup.
// Row declares `static constexpr std::string_view kClassName`.
template <class Row>
class RefRow : public RefBase {
public:
    static inline RefTable<int32_t, Row> cacheMap;

    // The row with this key; nothing (and "error <class> key:<key>") when there is none.
    static const Row* GetRef(int32_t key) {
        const Row* row = cacheMap.Find(key);
        if (row == nullptr) LogMissingRef(Row::kClassName, key);
        return row;
    }

    std::string_view GetTypeName() const override { return Row::kClassName; }
};

}  // namespace catline
