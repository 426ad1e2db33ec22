/*
 * Feeds argument lists straight to ParseCommandLine and checks the result it returns: an empty
 * error with the options filled in, or an error text. The cases are independent, and no game is
 * booted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace catline::test {
namespace {

// The top value is 365 x 86400 = 31536000 and still passes, while half a second more is refused
// below. Parsed values must equal std::stod exactly.
TEST(CommandLineTest, SecondsTakeOnlyAFiniteDecimalFromZeroToAYear) {
    for (const char* good : {"0", "10", "2.5", ".5", "31536000"}) {
        const ParseResult parsed = ParseCommandLine({"--seconds", good});
        EXPECT_TRUE(parsed.error.empty()) << good;
        EXPECT_EQ(parsed.options.seconds, std::stod(good)) << good;
    }
    EXPECT_EQ(ParseCommandLine({"--seconds", ""}).error, "empty value for --seconds");
    // Several of these would pass a plain strtod: it reads nan, inf and hex, and skips leading
    // spaces. 1e17 is finite but beyond the year.
    for (const char* bad : {"nan", "inf", "1e400", "1e17", "0x10", "-1", "+5", "31536000.5", ".",
                            "1.2.3", "5s", " 5"}) {
        const ParseResult parsed = ParseCommandLine({"--seconds", bad});
        EXPECT_NE(parsed.error.find("bad --seconds"), std::string::npos) << bad;
    }
}

TEST(CommandLineTest, TheClockMustBeFiniteAndTheReportOptionIsGone) {
    EXPECT_FALSE(ParseCommandLine({"--clock", "nan"}).error.empty());
    EXPECT_FALSE(ParseCommandLine({"--clock", "inf"}).error.empty());
    EXPECT_TRUE(ParseCommandLine({"--clock", "1767225600"}).error.empty());
    EXPECT_EQ(ParseCommandLine({"--report", "x"}).error, "unknown option: --report");
    EXPECT_EQ(Usage().find("--report"), std::string::npos);
}

// Values are taken both as the next argument and after an equals sign.
TEST(CommandLineTest, SaveTransferAndAssetOptions) {
    const ParseResult out = ParseCommandLine({"--export-save", "out.json", "--skip-asset-check"});
    ASSERT_TRUE(out.error.empty());
    EXPECT_EQ(out.options.exportSave, "out.json");
    EXPECT_TRUE(out.options.skipAssetCheck);
    const ParseResult in = ParseCommandLine({"--import-save=in.json", "--force"});
    ASSERT_TRUE(in.error.empty()) << in.error;
    EXPECT_EQ(in.options.importSave, "in.json");
    EXPECT_TRUE(in.options.force);
    // An import replaces what the export would write: the pair is refused.
    EXPECT_EQ(ParseCommandLine({"--export-save", "out.json", "--import-save", "in.json"}).error,
              "--export-save and --import-save cannot be given together");
}

}  // namespace
}  // namespace catline::test
