/*
 * Offers the crew member for a rewarded advert, and ties each reward to the opening that requested
 * it through a counter. A granted reward sends the CrewMember message and closes the window.
 */
#include "ui/ceo/CrewMemberWindow.h"

#include "framework/bus/Send.h"
#include "framework/tools/ToolMgr.h"
#include "model/factory/FactoryMgr.h"
#include "ui/common/RewardRequest.h"

namespace catline {

void CrewMemberWindow::InitCtrl() {
    btnClose = Child<engine::Button>("Root/BG/btnClose");
    btnGet = Child<engine::Button>("Root/BG/btnBoost");
    txtTime = Child<engine::Text>("Root/BG/txtTime");
    if (btnClose) btnClose->AddListener([this] { CloseWindow(); });
    if (btnGet) btnGet->AddListener([this] { OnGetClick(); });
}

void CrewMemberWindow::OnPreOpen() {
    // Reopening changes the number, so a request made in an earlier opening no longer matches.
    ++offerId_;
    if (txtTime)
        txtTime->SetText(ToolMgr::Instance().GetTimeDesc(FactoryMgr::MAX_CREW_MEMBER_TIME));
}

void CrewMemberWindow::OnGetClick() {
    engine::Weak<CrewMemberWindow> self(this);
    const int64_t offer = offerId_;
    RequestReward(
        AdType::CrewMember, "CrewMemberWindow",
        [self, offer] {
            const CrewMemberWindow* window = self.get();
            // Valid only while the window exists, is open and still shows the same offer.
            return window && window->hasOpen && window->offerId_ == offer;
        },
        [self] {
            if (CrewMemberWindow* window = self.get()) {
                // Uses up the offer before granting, so a second pending request for it fails the
                // check.
                ++window->offerId_;
                Send::SendMsg(SendType::CrewMember);
                window->CloseWindow();
            }
        });
}

}  // namespace catline
