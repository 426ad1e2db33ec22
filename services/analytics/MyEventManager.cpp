/*
 * Hands each event straight to the PublisherAnalytics singleton and keeps no state of its own; the
 * destructor also takes this object out of GameServices.
 */
#include "services/analytics/MyEventManager.h"

#include "services/analytics/PublisherAnalytics.h"

namespace catline {

// Clears the slot only when it holds this very object, so another installed implementation stays
// in place.
MyEventManager::~MyEventManager() {
    // The seam must not outlive us (tests tear the managers down between games).
    if (&GameServices::Analytics() == this) GameServices::InstallAnalytics(nullptr);
}

void MyEventManager::TrackCustomEvent(std::string_view eventName,
                                      const std::vector<MsgValue>& values) {
    PublisherAnalytics::Instance().TrackCustomEvent(eventName, values);
}

void MyEventManager::TrackCustomEvent(std::string_view eventName,
                                      const std::map<std::string, MsgValue>& eventProperties) {
    PublisherAnalytics::Instance().TrackCustomEvent(eventName, eventProperties);
}

void MyEventManager::TrackCustomEvent(std::string_view eventName) {
    // A bare {} would fit both the vector and the map overload, so the type is spelled out.
    PublisherAnalytics::Instance().TrackCustomEvent(eventName, std::vector<MsgValue>{});
}

void MyEventManager::TrackLevelTotalCount() {
    PublisherAnalytics::Instance().TrackAttribution(PublisherAnalytics::LEVEL_TOTAL_COUNT);
}

}  // namespace catline
