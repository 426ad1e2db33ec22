// PublisherAnalytics: the publisher bundle's custom-event call, which records each event on its
// two analytics channels, and its attribution event.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/bus/MsgValue.h"
#include "framework/core/Singleton.h"
#include "services/analytics/AnalyticsChannel.h"

namespace catline {

class PublisherAnalytics : public Singleton<PublisherAnalytics> {
public:
    static constexpr std::string_view LEVEL_TOTAL_COUNT = "level_Total_Count";
    static constexpr const char* kEventsFile = "analytics_events.jsonl";
    static constexpr const char* kStatsFile = "analytics_stats.jsonl";
    static constexpr const char* kAttributionFile = "attribution.jsonl";

    // The save folder the channels write into; empty (the default) writes log lines only.
    static void SetFolder(std::filesystem::path folder);
    static const std::filesystem::path& Folder();

    // On both channels: {"event":name,"time":unix seconds,"values":[...]} (values, when given).
    void TrackCustomEvent(std::string_view eventName, const std::vector<MsgValue>& values = {});
    // On both channels, with "properties":{...}.
    void TrackCustomEvent(std::string_view eventName,
                          const std::map<std::string, MsgValue>& properties);
    // The attribution event on its own channel.
    void TrackAttribution(std::string_view eventName);

    AnalyticsChannel& Events() { return events_; }
    AnalyticsChannel& Stats() { return stats_; }
    AnalyticsChannel& Attribution() { return attribution_; }

private:
    void OnBothChannels(const nlohmann::json& event);

    AnalyticsChannel events_{"events", kEventsFile};
    AnalyticsChannel stats_{"stats", kStatsFile};
    AnalyticsChannel attribution_{"attribution", kAttributionFile};
};

// The JSON form of one bus value (enumerations as their number, references as null).
nlohmann::json MsgValueToJson(const MsgValue& value);

}  // namespace catline
