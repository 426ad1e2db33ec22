// Message tips close themselves 1.5 s after they open plus the 0.5 s closing animation; the
// close button starts that at once; showing again replaces the text or cancels the close.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "framework/tips/MsgTipWindow.h"
#include "framework/tips/VelmoMsgTipWindow.h"
#include "framework/window/WindowMgr.h"
#include "framework/window/WindowTypes.h"
#include "support/WindowTestBase.h"

namespace catline {
namespace {

class MsgTipWindowTest : public testing::WindowTestBase {
protected:
    void SetUp() override {
        WindowTestBase::SetUp();
        RegisterWindowTypes();
    }
    MsgTipWindow* Tip() {
        return dynamic_cast<MsgTipWindow*>(WindowMgr::Instance().GetWindow("MsgTipWindow"));
    }
    bool Open() { return WindowMgr::Instance().IsOpen("MsgTipWindow"); }
};

TEST_F(MsgTipWindowTest, ClosesItselfAfterItsTimeAndTheClosingAnimation) {
    MsgTipWindow::ShowTip("Not much cash");
    ASSERT_TRUE(Open());
    EXPECT_EQ(Tip()->txtTitle->text, "Not much cash");
    Run(1.45f);
    EXPECT_TRUE(Open());
    EXPECT_FALSE(Tip()->ClosePending());
    Run(0.1f);
    EXPECT_TRUE(Tip()->ClosePending());
    EXPECT_TRUE(Open());  // the closing animation plays first
    Run(0.45f);
    EXPECT_TRUE(Open());
    Run(0.1f);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(Tip()->gameObject().activeSelf());
}

TEST_F(MsgTipWindowTest, TheCloseButtonStartsTheClosingAtOnceAndOnlyOnce) {
    MsgTipWindow::ShowTip("Hello");
    UiFrame();
    ASSERT_TRUE(Tip()->btnClose->Press());
    UiFrame();
    EXPECT_TRUE(Tip()->ClosePending());
    Tip()->btnClose->Press();  // ignored while the close is pending
    Run(0.3f);
    EXPECT_TRUE(Tip()->ClosePending());
    Run(0.3f);
    EXPECT_FALSE(Open());
}

TEST_F(MsgTipWindowTest, ShowingAgainWhileOpenReplacesTheTextAndKeepsTheCountdown) {
    MsgTipWindow::ShowTip("First");
    Run(1.0f);
    MsgTipWindow::ShowTip("Get {0} Cash!", {120});
    EXPECT_EQ(Tip()->txtTitle->text, "Get 120 Cash!");
    Run(0.55f);
    EXPECT_TRUE(Tip()->ClosePending());  // 1.5 s from the first showing
}

TEST_F(MsgTipWindowTest, ShowingAgainAfterTheCloseBeganCancelsItAndCountsAfresh) {
    for (const bool byName : {false, true}) {
        MsgTipWindow::ShowTip("First");
        Run(1.6f);
        ASSERT_TRUE(Tip()->ClosePending());
        Run(0.2f);  // the close is playing, the tip still open
        ASSERT_TRUE(Open());
        if (byName) {
            WindowMgr::Instance().OpenWindow("MsgTipWindow", {MsgValue("Second")});
        } else {
            MsgTipWindow::ShowTip("Second");
        }
        EXPECT_EQ(Tip()->txtTitle->text, "Second");
        EXPECT_FALSE(Tip()->ClosePending());
        EXPECT_FLOAT_EQ(Tip()->curTime, 0.0f);
        Run(1.4f);  // past where the cancelled close would have ended
        EXPECT_TRUE(Open());
        EXPECT_FALSE(Tip()->ClosePending());
        Run(0.2f);  // its own 1.5 s, then its own closing
        EXPECT_TRUE(Tip()->ClosePending());
        Run(0.55f);
        EXPECT_FALSE(Open());
    }
}

TEST_F(MsgTipWindowTest, ShowingAfterTheTipClosedOpensAFreshShowing) {
    MsgTipWindow::ShowTip("First");
    Run(2.2f);
    ASSERT_FALSE(Open());
    MsgTipWindow::ShowTip("Second");
    EXPECT_TRUE(Open());
    EXPECT_FALSE(Tip()->ClosePending());
    EXPECT_FLOAT_EQ(Tip()->curTime, 0.0f);
    Run(1.4f);
    EXPECT_TRUE(Open());
    EXPECT_FALSE(Tip()->ClosePending());
}

TEST_F(MsgTipWindowTest, OpeningByNameWithArgumentsShowsTheText) {
    // The way lower layers show a tip: by window name, text first, then its arguments.
    WindowMgr::Instance().OpenWindow("VelmoMsgTipWindow", {MsgValue("Get {0} Cash!"), MsgValue(7)});
    auto* tip =
        dynamic_cast<VelmoMsgTipWindow*>(WindowMgr::Instance().GetWindow("VelmoMsgTipWindow"));
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->hasOpen);
    EXPECT_EQ(tip->txtTitle->text, "Get 7 Cash!");
}

}  // namespace
}  // namespace catline
