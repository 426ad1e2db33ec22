/*
 * Runs the shared countdown: OnPreOpen resets it for each opening, Update counts it down, and the
 * derived class supplies length, text and ending.
 */
#include "services/sponsor/SponsorWindow.h"

#include "engine/time/Time.h"

namespace catline {

void SponsorWindow::SetArgs(MsgArgs args) {
    if (!args.empty() && args[0].kind() == MsgKind::Ref)
        handler_ = args[0].AsRef<LocalAdsHandler>();
}

void SponsorWindow::InitCtrl() { txtCountdown = Child<engine::Text>("Root/txtCountdown"); }

void SponsorWindow::OnPreOpen() {
    remaining_ = Duration();
    ended_ = false;
    ShowCountdown();
}

void SponsorWindow::Update() {
    if (!hasOpen || ended_) return;
    // Real time: a sponsor screen lasts as long whatever the game's speed.
    remaining_ -= engine::Time::unscaledDeltaTime();
    if (remaining_ <= 0.0f) {
        remaining_ = 0.0f;
        // Set before the calls below so they see the final state, and so later frames return early
        // and OnCountdownEnd runs once per opening.
        ended_ = true;
        ShowCountdown();
        OnCountdownEnd();
        return;
    }
    ShowCountdown();
}

}  // namespace catline
