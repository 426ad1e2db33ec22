/*
 * Starts the adverts once, in a fixed order: the settings feed the handler, and the handler has
 * its windows attached before AdManager receives it and starts.
 */
#include "services/publisher/PublisherBundle.h"

#include <memory>

#include "services/ads/AdManager.h"
#include "services/ads/LocalAdsHandler.h"
#include "services/publisher/PublisherSettings.h"
#include "services/sponsor/SponsorScreen.h"

namespace catline {

void PublisherBundle::Start() {
    AdManager& ads = AdManager::Instance();
    // Keeps a repeated call from configuring a running component with a second handler.
    if (ads.IsInitialised()) return;
    const PublisherSettings settings = PublisherSettings::Load();
    auto handler = std::make_shared<LocalAdsHandler>(settings.sponsorReadySeconds);
    SponsorScreen::RegisterTypes();
    SponsorScreen::Attach(*handler);
    ads.Configure(settings, handler);
    ads.Init();
}

}  // namespace catline
