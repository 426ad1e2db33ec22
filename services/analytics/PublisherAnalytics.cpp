/*
 * Turns an event name and optional bus values into one JSON object and hands it to the analytics
 * channels. Custom events start from Header, gain "values" or "properties", and reach the events
 * and stats channels as the same object. Attribution events carry the header alone and go to their
 * own channel. The folder is process-wide state, held outside the singleton.
 */
#include "services/analytics/PublisherAnalytics.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/platform/DeviceClock.h"

namespace catline {
namespace {

// Built on first use, so the folder can be set before any PublisherAnalytics instance exists.
std::filesystem::path& FolderSlot() {
    static std::filesystem::path folder;
    return folder;
}

// The clock is read once per event, so both channels record the same time.
nlohmann::json Header(std::string_view eventName) {
    nlohmann::json event;
    event["event"] = std::string(eventName);
    event["time"] = engine::DeviceClock::NowUnixSeconds();
    return event;
}

// JSON has no NaN or infinity; such a value is written as null.
nlohmann::json Number(double value) {
    return std::isfinite(value) ? nlohmann::json(value) : nlohmann::json(nullptr);
}

}  // namespace

nlohmann::json MsgValueToJson(const MsgValue& value) {
    switch (value.kind()) {
        case MsgKind::Int:
            return value.AsInt();
        case MsgKind::Long:
            return value.AsLong();
        case MsgKind::Float:
            return Number(value.AsFloat());
        case MsgKind::Double:
            return Number(value.AsDouble());
        case MsgKind::Bool:
            return value.AsBool();
        case MsgKind::Text:
            return value.AsText();
        case MsgKind::Vec3: {
            const engine::Vec3 v = value.AsVec3();
            // Each component is checked on its own: (1, NaN, 3) becomes [1,null,3].
            return nlohmann::json::array({Number(v.x), Number(v.y), Number(v.z)});
        }
        case MsgKind::None:
        case MsgKind::Enum:
        case MsgKind::Ref:
            break;
    }
    return nullptr;
}

void PublisherAnalytics::SetFolder(std::filesystem::path folder) {
    FolderSlot() = std::move(folder);
}
// Returns the live slot, not a copy: a reference kept by the caller shows a later SetFolder.
const std::filesystem::path& PublisherAnalytics::Folder() { return FolderSlot(); }

void PublisherAnalytics::TrackCustomEvent(std::string_view eventName,
                                          const std::vector<MsgValue>& values) {
    nlohmann::json event = Header(eventName);
    // An empty list leaves the field out instead of writing []. An Int 3 followed by a Text "a"
    // gives "values":[3,"a"], in the caller's order.
    if (!values.empty()) {
        nlohmann::json list = nlohmann::json::array();
        for (const MsgValue& v : values) list.push_back(MsgValueToJson(v));
        event["values"] = std::move(list);
    }
    OnBothChannels(event);
}

void PublisherAnalytics::TrackCustomEvent(std::string_view eventName,
                                          const std::map<std::string, MsgValue>& properties) {
    nlohmann::json event = Header(eventName);
    if (!properties.empty()) {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [key, v] : properties) object[key] = MsgValueToJson(v);
        event["properties"] = std::move(object);
    }
    OnBothChannels(event);
}

void PublisherAnalytics::TrackAttribution(std::string_view eventName) {
    attribution_.Record(Header(eventName));
}

void PublisherAnalytics::OnBothChannels(const nlohmann::json& event) {
    events_.Record(event);
    stats_.Record(event);
}

}  // namespace catline
