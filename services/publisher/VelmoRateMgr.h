// VelmoRateMgr: the publisher's store-rating component. There is no store on this platform, so
// it only logs the request.
#pragma once

#include "framework/core/Singleton.h"

namespace catline {

class VelmoRateMgr : public Singleton<VelmoRateMgr> {
public:
    static constexpr const char* kShowRateLine =
        "[VelmoRateMgr] ShowRate: would open the store page";

    void ShowRate();
    int ShowCount() const { return showCount_; }

private:
    int showCount_ = 0;
};

}  // namespace catline
