/*
 * Reports an expired countdown to the handler as an earned reward and the closing window as the
 * end of the showing.
 */
#include "services/sponsor/SponsorRewardWindow.h"

#include <cmath>

#include "framework/window/Util.h"

namespace catline {

void SponsorRewardWindow::InitCtrl() {
    SponsorWindow::InitCtrl();
    btnClose = Child<engine::Button>("Root/btnClose");
    if (engine::Button* b = btnClose.get()) b->AddListener([this] { CloseWindow(); });
}

void SponsorRewardWindow::OnCountdownEnd() {
    if (handler_) handler_->CompleteReward();
}

void SponsorRewardWindow::ShowCountdown() {
    if (ended_) {
        Util::SetText(txtCountdown.get(), "Reward earned");
    } else {
        // Rounds up, so 4.2 s left reads 5 and 0 never shows while time remains.
        Util::SetText(txtCountdown.get(), "Reward in {0} s",
                      {FormatArg(static_cast<int>(std::ceil(remaining_)))});
    }
}

void SponsorRewardWindow::OnPreClose() {
    // A showing already over is not closed again.
    if (handler_ && handler_->IsShowing() && handler_->ShowingFormat() == SponsorFormat::Reward) {
        handler_->CloseReward();
    }
}

}  // namespace catline
