// AnalyticsChannel: one of the publisher's analytics channels. Here each event becomes one JSON
// line in a file of the save folder, and a log line.
#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace catline {

class AnalyticsChannel {
public:
    // Writes to `<folder>/<fileName>`; no folder means the log line only.
    explicit AnalyticsChannel(std::string name, std::string fileName);

    // `event` gets the channel's name added and is written as one compact line.
    void Record(nlohmann::json event);

    const std::string& Name() const { return name_; }
    // The file of this channel in `folder`.
    std::filesystem::path FileIn(const std::filesystem::path& folder) const {
        return folder / fileName_;
    }

private:
    std::string name_;
    std::string fileName_;
    bool warned_ = false;  // a file that cannot be written is reported once
};

}  // namespace catline
