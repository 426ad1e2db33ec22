/*
 * Turns each event into a line of JSON, logs it and, when PublisherAnalytics has a folder, appends
 * it to the channel's file, which is reopened for every event.
 */
#include "services/analytics/AnalyticsChannel.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "services/analytics/PublisherAnalytics.h"

namespace catline {

AnalyticsChannel::AnalyticsChannel(std::string name, std::string fileName)
    : name_(std::move(name)), fileName_(std::move(fileName)) {}

// The event is taken by value, so adding the channel name, which overwrites any existing "channel"
// entry, leaves the caller's copy alone.
void AnalyticsChannel::Record(nlohmann::json event) {
    event["channel"] = name_;
    // Replace bad UTF-8 rather than throw: event names and values come from game data.
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    engine::Log::Info("[Analytics:" + name_ + "] " + line);
    const std::filesystem::path& folder = PublisherAnalytics::Folder();
    if (folder.empty()) return;
    std::ofstream out(FileIn(folder), std::ios::app | std::ios::binary);
    if (out) out << line << '\n';
    // Tested after the write to catch a failed open as well as a failed write; later events still
    // try again.
    if (!out && !warned_) {
        warned_ = true;
        engine::Log::Warning("[Analytics:" + name_ + "] cannot write " + FileIn(folder).string());
    }
}

}  // namespace catline
