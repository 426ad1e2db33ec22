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
    // A watched advert always hires the crew member, even if the offer went meanwhile; only
    // the offer it was asked from closes.
    RequestReward(AdType::CrewMember, "CrewMemberWindow", {}, [self, offer] {
        Send::SendMsg(SendType::CrewMember);
        CrewMemberWindow* window = self.get();
        if (window && window->hasOpen && window->offerId_ == offer) {
            ++window->offerId_;
            window->CloseWindow();
        }
    });
}

}  // namespace catline
