/*
 * Checks reading text through a process-wide asset root: a file below it comes back whole, a
 * missing one comes back empty in silence, and a path that could leave the root is refused with an
 * error line. Each test points the root at the fixtures and puts the earlier root back afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Assets.h"
#include "support/BuildPaths.h"

namespace engine {
namespace {

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = Assets::Root();
        Assets::SetRoot(CATLINE_FIXTURES);
    }
    void TearDown() override { Assets::SetRoot(saved_); }
    std::filesystem::path saved_;
};

TEST_F(AssetsTest, ReadsFilesBelowTheRoot) {
    const auto text = Assets::ReadText("refdata/units.txt");
    ASSERT_TRUE(text.has_value());
    // Searching backwards from position 0 can match at the start alone, which makes this a prefix
    // test.
    EXPECT_EQ(text->rfind("units\n", 0), 0u);
    EXPECT_TRUE(Assets::ReadText("./refdata/units.txt").has_value());
}

TEST_F(AssetsTest, MissingFilesAndFoldersComeBackEmptyWithoutALogLine) {
    LogCapture capture;
    EXPECT_FALSE(Assets::ReadText("refdata/nothing.txt").has_value());
    EXPECT_FALSE(Assets::ReadText("refdata").has_value());
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(AssetsTest, PathsLeavingTheRootAreRefused) {
    for (const char* path : {"/etc/passwd", "../fixtures/refdata/units.txt",
                             "refdata/../../CMakeLists.txt", "..", "refdata\\units.txt", ""}) {
        LogCapture capture;
        EXPECT_FALSE(Assets::ReadText(path).has_value()) << path;
        EXPECT_TRUE(capture.Has(LogLevel::Error, "refused path")) << path;
    }
    // The explicit length keeps the zero byte inside the string; built from the bare literal it
    // would end after "a" and test nothing.
    EXPECT_FALSE(Assets::IsConfined(std::string("a\0b", 3)));
    EXPECT_TRUE(Assets::IsConfined("refdata/floor.txt"));
}

}  // namespace
}  // namespace engine
