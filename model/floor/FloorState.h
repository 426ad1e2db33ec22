#pragma once

#include <cstdint>

namespace catline {

// Where a carriage stands on its way from locked to in service.
enum class FloorState : int32_t {
    Lock = 0,
    Unlock = 1,
    WaitCutDown = 2,
    CompleteCutDown = 3,
};

}  // namespace catline
