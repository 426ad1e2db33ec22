#pragma once

#include "engine/routine/Routine.h"
#include "framework/table/BaseRefDataMgr.h"

namespace catline {

// Loads the sixteen reference tables at start-up, one after the other.
class RefDataMgr : public BaseRefDataMgr<RefDataMgr> {
public:
    // Start on CoDelegator; ends when every table is loaded.
    engine::Routine Init();
    void InitBasic() {}
    // Empties every row dictionary (tests, a fresh game).
    static void ClearAll();
};

}  // namespace catline
