// MyEventManager: the game's entry to custom analytics events; forwards each one unchanged to
// the publisher's bundle. It is the analytics seam the model records through.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/services/GameServices.h"

namespace catline {

class MyEventManager : public Singleton<MyEventManager>, public IAnalytics {
public:
    ~MyEventManager() override;

    void TrackCustomEvent(std::string_view eventName, const std::vector<MsgValue>& values) override;
    void TrackCustomEvent(std::string_view eventName,
                          const std::map<std::string, MsgValue>& eventProperties);
    void TrackCustomEvent(std::string_view eventName);
    void TrackLevelTotalCount() override;
};

}  // namespace catline
