#pragma once

#include <cstdint>

namespace catline {

// Whether a shop item is the one in use.
enum class ItemState : int32_t {
    None = 0,
    InUse = 1,
};

}  // namespace catline
