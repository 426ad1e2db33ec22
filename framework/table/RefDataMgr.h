#pragma once

#include "engine/routine/Routine.h"
#include "framework/table/BaseRefDataMgr.h"

namespace catline {

// Loads the sixteen reference tables at start-up, one after the other, as many a frame as fit
// in the frame budget.
class RefDataMgr : public BaseRefDataMgr<RefDataMgr> {
public:
    // Loading time a frame may spend before the next table waits for the next frame.
    static inline double frameBudgetSeconds = 0.008;

    // Start on CoDelegator; ends when every table is loaded. Sends LoadingProgress after each.
    engine::Routine Init();
    void InitBasic() {}
    // Empties every row dictionary (tests, a fresh game).
    static void ClearAll();
};

}  // namespace catline
