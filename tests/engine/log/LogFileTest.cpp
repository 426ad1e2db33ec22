// The log file: kept under its size with two older files, and warnings on disk at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/log/Log.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads through a stream of its own, so it sees only what the log has already handed to the
// system. A file that can't be opened gives an empty string.
std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrEnabled(false);
        Log::SetFileLimit(1000);
    }
    void TearDown() override {
        // Runs before the members are destroyed, so the file is closed before `dir` goes.
        Log::CloseFile();
        Log::SetFileLimit(0);
        Log::SetStderrEnabled(true);
    }
    catline::test::TempDir dir;
    // Must stay declared after `dir`, whose path its initialiser reads.
    fs::path file = dir.path() / "catline.log";
};

TEST_F(LogFileTest, AFullFileBecomesTheFirstOlderOneAndTheOldestGoes) {
    ASSERT_TRUE(Log::OpenFile(file));
    // Each line takes 51 or 52 bytes with its "[I] " prefix and newline, about 5190 in all. Three
    // files of at most 1100 bytes can't hold that, so the earliest lines must go.
    for (int i = 0; i < 100; ++i) Log::Info("line " + std::to_string(i) + std::string(40, '.'));
    Log::Flush();
    for (const char* name : {"catline.log", "catline.log.1", "catline.log.2"}) {
        ASSERT_TRUE(fs::exists(dir.path() / name)) << name;
        EXPECT_LE(fs::file_size(dir.path() / name), 1100u) << name;
    }
    EXPECT_FALSE(fs::exists(dir.path() / "catline.log.3"));
    EXPECT_NE(FileText(file).find("line 99."), std::string::npos);
    // The dot ends the number, so only the very first line can match.
    EXPECT_EQ(FileText(dir.path() / "catline.log.2").find("line 0."), std::string::npos)
        << "the oldest lines went";

    // A file already full when the game starts rotates before the first line.
    Log::CloseFile();
    // The temporary stream closes at the end of this statement, so all 1500 bytes are written
    // before the log opens the file.
    std::ofstream(file, std::ios::trunc) << std::string(1500, 'x');
    ASSERT_TRUE(Log::OpenFile(file));
    Log::Info("fresh");
    Log::Flush();
    EXPECT_EQ(FileText(file), "[I] fresh\n");
    EXPECT_EQ(fs::file_size(dir.path() / "catline.log.1"), 1500u);
}

TEST_F(LogFileTest, WarningsAndErrorsReachTheFileAtOnce) {
    Log::SetFileLimit(0);
    ASSERT_TRUE(Log::OpenFile(file));
    Log::Warning("a warning");
    // No Flush comes before this read, unlike in the test above.
    EXPECT_NE(FileText(file).find("[W] a warning"), std::string::npos);
    Log::Error("an error");
    EXPECT_NE(FileText(file).find("[E] an error"), std::string::npos);
}

}  // namespace
}  // namespace engine
