/*
 * Reads the advert settings from JSON, with the struct's defaults as the fallback at every step.
 * Load fetches the asset text and passes it to Parse, which sends each known key through
 * ReadSeconds or ReadFlag. Those overwrite a field only when the value is usable, so the caller
 * gets a complete object and problems show in the log.
 */
#include "services/publisher/PublisherSettings.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Assets.h"
#include "framework/tools/Format.h"

namespace catline {
namespace {

using Json = nlohmann::json;

// `into` holds the default on entry. A missing key leaves it without a word; an unusable value
// leaves it with a warning that names the value kept.
void ReadSeconds(const Json& root, const char* key, float& into, std::string_view origin) {
    auto it = root.find(key);
    if (it == root.end()) return;
    if (it->is_number()) {
        const double value = it->get<double>();
        // Both ends count as valid: 0 and 1000000 pass, while -1 keeps the default. The check runs
        // on the double, before narrowing to float.
        if (std::isfinite(value) && value >= 0.0 && value <= 1.0e6) {
            into = static_cast<float>(value);
            return;
        }
    }
    engine::Log::Warning("[Publisher] " + std::string(origin) + ": \"" + key + "\" is " +
                         it->dump() + ", not seconds; using " + FormatGeneral(into));
}

void ReadFlag(const Json& root, const char* key, bool& into, std::string_view origin) {
    auto it = root.find(key);
    if (it == root.end()) return;
    // Only a JSON true or false is taken; 1 or "true" in quotes keeps the default.
    if (it->is_boolean()) {
        into = it->get<bool>();
        return;
    }
    engine::Log::Warning("[Publisher] " + std::string(origin) + ": \"" + key + "\" is " +
                         it->dump() + ", not true or false; using " + (into ? "true" : "false"));
}

}  // namespace

PublisherSettings PublisherSettings::Load() {
    const std::optional<std::string> text = engine::Assets::ReadText(kAssetPath);
    if (!text) {
        engine::Log::Warning("[Publisher] " + std::string(kAssetPath) +
                             " not found; using the built-in advert settings");
        return {};
    }
    return Parse(*text, kAssetPath);
}

PublisherSettings PublisherSettings::Parse(std::string_view json, std::string_view origin) {
    PublisherSettings settings;
    // The last argument turns exceptions off, so broken text comes back as a discarded value for
    // the check below.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error("[Publisher] " + std::string(origin) +
                           " is not a JSON object; using the built-in advert settings");
        return settings;
    }
    // This key is spelled differently from the field it fills; the other four match.
    ReadSeconds(root, "interstitialIntervalSeconds", settings.interIntervalSeconds, origin);
    ReadFlag(root, "useStartupCooldown", settings.useStartupCooldown, origin);
    ReadSeconds(root, "firstStartCooldownSeconds", settings.firstStartCooldownSeconds, origin);
    ReadSeconds(root, "laterStartCooldownSeconds", settings.laterStartCooldownSeconds, origin);
    ReadSeconds(root, "sponsorReadySeconds", settings.sponsorReadySeconds, origin);
    return settings;
}

}  // namespace catline
