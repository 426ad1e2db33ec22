// A damaged save folder as the program meets it: the player gets the best backup back and is
// told so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CatlineRun.h"
#include "engine/prefs/SaveBackups.h"

namespace catline::test {
namespace {

namespace fs = std::filesystem;

class SaveDamageRunTest : public CatlineRun {};

TEST_F(SaveDamageRunTest, AMissingOrEmptiedDatabaseComesBackFromItsBackupAndThePlayerIsTold) {
    for (const char* damage : {"missing", "empty"}) {
        SCOPED_TRACE(damage);
        fs::remove_all(save.path());
        fs::create_directories(save.path());
        ASSERT_EQ(Run("wait main\ngrant cash 5000\nadvance 6s\n", {"--seed", "1"}).exitCode, 0);
        ASSERT_EQ(engine::SaveBackups::List(save.path() / "catline.db").size(), 1u);
        if (std::string(damage) == "missing") {
            fs::remove(save.path() / "catline.db");
        } else {
            std::ofstream(save.path() / "catline.db", std::ios::trunc);
        }
        const RunResult run = Run("wait main\ndump model\n", {"--seed", "1"});
        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_GE(At(run.Line(2), "/model/currencies/cash").get<double>(), 5000.0) << run.output;
        EXPECT_NE(run.log.find("Save: Your save was damaged and has been restored"),
                  std::string::npos)
            << run.log;
    }
}

}  // namespace
}  // namespace catline::test
