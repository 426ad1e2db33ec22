// End-to-end: the back key's order (windows, then the carriage panel, then the settings) in the
// phone-shaped window and in a landscape laptop window.
#include "CatlineRun.h"

namespace catline::test {
namespace {

using DesktopKeys = CatlineRun;

TEST_F(DesktopKeys, TheBackKeyClosesWindowsThenThePanelThenOpensTheSettings) {
    for (const char* size : {"540x960", "1366x768"}) {
        const RunResult run = Run(Script("back_key.txt"), {"--seed", "1", "--size", size});
        EXPECT_EQ(run.exitCode, 0) << size << "\n" << run.output << run.log;
        EXPECT_EQ(run.Last().value("cmd", ""), "end") << size;
    }
}

}  // namespace
}  // namespace catline::test
