// End-to-end: the settings and language windows worked through the driver, what they store,
// and what the interface dump shows afterwards.
#include "CatlineRun.h"

namespace catline::test {
namespace {

using DriverSettings = CatlineRun;

TEST_F(DriverSettings, SoundMusicAndLanguageAreStoredAndTheInterfaceFollows) {
    const RunResult run = Run(Script("settings_language.txt"), {"--seed", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    EXPECT_EQ(At(run.Line(4), "/open"), true);
    EXPECT_EQ(At(run.Line(10), "/ok"), true);  // a language button
    EXPECT_EQ(run.Last().value("cmd", ""), "end") << run.output;
    EXPECT_EQ(run.log.find("Sprite is null"), std::string::npos) << run.log;
}

}  // namespace
}  // namespace catline::test
