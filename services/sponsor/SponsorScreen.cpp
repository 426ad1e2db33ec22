/*
 * Connects the handler's `present` callback to WindowMgr, choosing the window by advert format.
 */
#include "services/sponsor/SponsorScreen.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/window/WindowMgr.h"
#include "services/sponsor/SponsorInterstitialWindow.h"
#include "services/sponsor/SponsorRewardWindow.h"

namespace catline {

void SponsorScreen::RegisterTypes() {
    engine::ComponentRegistry::Register<SponsorRewardWindow>();
    engine::ComponentRegistry::Register<SponsorInterstitialWindow>();
}

void SponsorScreen::Attach(LocalAdsHandler& handler) {
    // The callback keeps a raw pointer to the handler, which must stay at the same address while
    // the callback can run.
    handler.present = [h = &handler](SponsorFormat format, const std::string&) {
        const char* name = format == SponsorFormat::Reward ? kRewardWindow : kInterstitialWindow;
        WindowMgr& windows = WindowMgr::Instance();
        // The handler travels as the first argument, where SponsorWindow::SetArgs looks for it.
        windows.OpenWindow(name, {MsgValue(h)});
        return windows.IsOpen(name);
    };
}

}  // namespace catline
