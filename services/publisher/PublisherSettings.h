// PublisherSettings: the advert settings that come with the publisher's bundle, read from
// assets/publisher.json.
#pragma once

#include <string_view>

namespace catline {

struct PublisherSettings {
    static constexpr std::string_view kAssetPath = "publisher.json";

    float interIntervalSeconds = 60.0f;        // between two interstitials
    bool useStartupCooldown = true;            // no interstitial for a while after start
    float firstStartCooldownSeconds = 120.0f;  // the very first start of the installation
    float laterStartCooldownSeconds = 60.0f;   // every later start
    float sponsorReadySeconds = 5.0f;  // an advert loads this long after start and each showing

    // The shipped file; a missing or damaged one logs and gives the defaults above, a bad
    // field logs and keeps its default.
    static PublisherSettings Load();
    static PublisherSettings Parse(std::string_view json, std::string_view origin);
};

}  // namespace catline
