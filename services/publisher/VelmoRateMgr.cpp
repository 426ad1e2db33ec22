/*
 * Counts each rating request and writes one fixed log line.
 */
#include "services/publisher/VelmoRateMgr.h"

#include "engine/log/Log.h"

namespace catline {

void VelmoRateMgr::ShowRate() {
    ++showCount_;
    engine::Log::Info(kShowRateLine);
}

}  // namespace catline
