/*
 * Shows the seconds left and closes on the skip button or at the end of the countdown; OnPreClose
 * then ends the handler's showing.
 */
#include "services/sponsor/SponsorInterstitialWindow.h"

#include <cmath>

#include "framework/window/Util.h"

namespace catline {

void SponsorInterstitialWindow::InitCtrl() {
    SponsorWindow::InitCtrl();
    btnSkip = Child<engine::Button>("Root/btnSkip");
    if (engine::Button* b = btnSkip.get()) b->AddListener([this] { CloseWindow(); });
}

void SponsorInterstitialWindow::ShowCountdown() {
    // Rounded up, so 2.1 s reads 3 and 0 appears only at the end.
    Util::SetTextFormat(txtCountdown.get(), "{0}", {static_cast<int>(std::ceil(remaining_))});
}

void SponsorInterstitialWindow::OnPreClose() {
    if (handler_ && handler_->IsShowing() &&
        handler_->ShowingFormat() == SponsorFormat::Interstitial) {
        handler_->CloseInterstitial();
    }
}

}  // namespace catline
