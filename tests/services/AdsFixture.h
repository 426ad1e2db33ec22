// A fresh game with the advert component on a local sponsor handler that the test drives, and
// the analytics channels writing into a temporary folder.
#pragma once

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/resources/TemplateLoader.h"
#include "framework/window/WindowTypes.h"
#include "services/ads/AdManager.h"
#include "services/ads/LocalAdsHandler.h"
#include "services/analytics/PublisherAnalytics.h"
#include "services/sponsor/SponsorScreen.h"
#include "support/FreshGame.h"
#include "support/TempDir.h"

namespace catline::testing {

class AdsFixture : public FreshGame {
protected:
    AdsFixture() {
        PublisherAnalytics::SetFolder(dir_.path());
        // Layouts are cached by path whatever the assets folder: start each test from none.
        engine::TemplateLoader::ClearCache();
        RegisterWindowTypes();
        SponsorScreen::RegisterTypes();
    }
    ~AdsFixture() override {
        PublisherAnalytics::SetFolder({});
        engine::TemplateLoader::ClearCache();
    }

    static PublisherSettings NoCooldown(float interval) {
        PublisherSettings s;
        s.interIntervalSeconds = interval;
        s.useStartupCooldown = false;
        return s;
    }
    static PublisherSettings Cooldowns(float interval, float first, float later) {
        PublisherSettings s;
        s.interIntervalSeconds = interval;
        s.useStartupCooldown = true;
        s.firstStartCooldownSeconds = first;
        s.laterStartCooldownSeconds = later;
        return s;
    }

    // The component on a fresh handler whose adverts load `readyDelay` seconds after each showing.
    AdManager& StartAds(const PublisherSettings& settings, float readyDelay = 0.0f) {
        handler = std::make_shared<LocalAdsHandler>(readyDelay);
        AdManager& ads = AdManager::Instance();
        ads.Configure(settings, handler);
        ads.Init();
        return ads;
    }

    // Frames of at most a quarter second until `seconds` have passed.
    void Advance(double seconds) {
        while (seconds > 1e-6) {
            const double step = std::min(seconds, 0.25);
            Frame(static_cast<float>(step));
            seconds -= step;
        }
    }

    // Every JSON line of one analytics file (none when it does not exist).
    std::vector<nlohmann::json> Lines(const char* fileName) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(dir_.path() / fileName);
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // Names of the events recorded on the first custom-event channel, oldest first.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& line : Lines(PublisherAnalytics::kEventsFile))
            names.push_back(line["event"]);
        return names;
    }

    test::TempDir dir_;
    std::shared_ptr<LocalAdsHandler> handler;
};

}  // namespace catline::testing
