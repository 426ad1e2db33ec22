/*
 * Both buttons store their answer through RateMgr before closing the window, so the "No" in
 * OnPreClose applies only when it closes with the question still open.
 */
#include "ui/rate/RateWindow.h"

#include "model/rate/RateMgr.h"

namespace catline {

void RateWindow::InitCtrl() {
    btnYes = Child<engine::Button>("Root/BG/btnYes");
    btnNo = Child<engine::Button>("Root/BG/btnNo");
    if (btnYes) btnYes->AddListener([this] { Answer(true); });
    if (btnNo) btnNo->AddListener([this] { Answer(false); });
}

void RateWindow::Answer(bool yes) {
    RateMgr& rate = RateMgr::Instance();
    if (!rate.Answered()) rate.Answer(yes);
    CloseWindow();
}

void RateWindow::OnPreClose() {
    RateMgr& rate = RateMgr::Instance();
    if (!rate.Answered()) rate.Answer(false);
}

}  // namespace catline
