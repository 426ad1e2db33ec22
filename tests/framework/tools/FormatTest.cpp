/*
 * Pins down the exact text that the formatting functions give for placeholders, fixed decimals,
 * number patterns, general numbers and time spans, together with RoundHalfEven. The functions are
 * called directly and share no state here. Two rounding rules live side by side: fixed formats
 * send a half away from zero, while RoundHalfEven sends it to the even neighbour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/table/RefEnums.h"
#include "framework/tools/Format.h"

namespace catline {
namespace {

TEST(FormatTest, CompositeInsertsNumberedArguments) {
    EXPECT_EQ(FormatComposite("{0}_{1}_{2}", {"FLOOR_LEVEL", 3, 1}), "FLOOR_LEVEL_3_1");
    EXPECT_EQ(FormatComposite("{1}-{0}-{1}", {"a", "b"}), "b-a-b");
    EXPECT_EQ(FormatComposite("{0} {1} {2}", {true, 2.5, MissionType::Earn}), "True 2.5 Earn");
    // Doubled braces stand for literal ones, so {{0}} comes out as {0} and is not filled in.
    EXPECT_EQ(FormatComposite("{{0}} is {0}", {7}), "{0} is 7");
    EXPECT_EQ(FormatComposite("{0}", {int64_t{9000000000}}), "9000000000");
}

TEST(FormatTest, CompositeLeavesBadPlaceholdersAsWritten) {
    // A placeholder without a matching argument stays in the text, and the others are still
    // filled.
    EXPECT_EQ(FormatComposite("{0} {1}", {"only"}), "only {1}");
    EXPECT_EQ(FormatComposite("{x} {} {0", {"a"}), "{x} {} {0");
    EXPECT_EQ(FormatComposite("} {", {}), "} {");
}

TEST(FormatTest, FixedFormatsRoundHalvesAwayFromZeroAfterFifteenDigits) {
    struct Case {
        double value;
        int decimals;
        std::string expected;
    };
    // Digits past the fifteenth are rounded off first and then padded with zeros:
    // 123456789012345678 becomes 123456789012346 followed by 000.
    const std::vector<Case> cases = {
        {0.0, 2, "0.00"},
        {1.5, 2, "1.50"},
        {1.14, 2, "1.14"},
        {0.125, 2, "0.13"},  // exact half: away from zero
        {1.005, 2, "1.01"},  // 1.00499999999999989... is 1.00500000000000 at 15 digits
        {-0.125, 2, "-0.13"},
        {-0.001, 2, "0.00"},  // rounds to zero: no sign
        {12.34, 1, "12.3"},
        {12.35, 1, "12.4"},
        {9.96, 1, "10.0"},
        {99.995, 2, "100.00"},
        {999.5, 0, "1000"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {1e20, 2, "100000000000000000000.00"},
        {123456789012345678.0, 0, "123456789012346000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected) << c.value;
    }
}

// The zeros after the point set the number of decimals; without a point the value is rounded to a
// whole number.
TEST(FormatTest, NumberPatterns) {
    EXPECT_EQ(FormatNumber(999.4, "#0"), "999");
    EXPECT_EQ(FormatNumber(999.5, "0"), "1000");
    EXPECT_EQ(FormatNumber(12.34, "#0.0"), "12.3");
    EXPECT_EQ(FormatNumber(-5000.0, "#0"), "-5000");
    EXPECT_EQ(FormatNumber(1.5, "#0.00"), "1.50");
    EXPECT_EQ(FormatNumber(0.1, "G"), "0.1");
}

TEST(FormatTest, GeneralFormatIsShortestWithExponentForHugeAndTinyValues) {
    EXPECT_EQ(FormatGeneral(0.0), "0");
    EXPECT_EQ(FormatGeneral(2.5), "2.5");
    EXPECT_EQ(FormatGeneral(-0.1), "-0.1");
    EXPECT_EQ(FormatGeneral(100.0), "100");
    EXPECT_EQ(FormatGeneral(123456789012345.0), "123456789012345");
    // The exponent form starts here: the 15-digit number above is still written out in full.
    EXPECT_EQ(FormatGeneral(1e15), "1E+15");
    EXPECT_EQ(FormatGeneral(1.5e300), "1.5E+300");
    EXPECT_EQ(FormatGeneral(0.0001), "0.0001");
    EXPECT_EQ(FormatGeneral(0.00001), "1E-05");
    // A float has to be shortened at float precision; widened to double first, it would show as
    // 0.10000000149011612.
    EXPECT_EQ(FormatGeneral(0.1f), "0.1");
    EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(FormatGeneral(-std::numeric_limits<double>::infinity()), "-Infinity");
}

TEST(FormatTest, TimeSpanShowsTheHoursOfTheDayPart) {
    EXPECT_EQ(FormatTimeSpanHms(0), "00:00:00");
    // This is 5 h, 4 min and 3 s plus 999 ms, and the milliseconds are cut off, not rounded up.
    EXPECT_EQ(FormatTimeSpanHms(((5 * 60 + 4) * 60 + 3) * 1000 + 999), "05:04:03");
    EXPECT_EQ(FormatTimeSpanHms(86399999), "23:59:59");
    // Whole days are dropped, which leaves 61 s. The negative span below loses its sign too.
    EXPECT_EQ(FormatTimeSpanHms(86400000 + 61000), "00:01:01");
    EXPECT_EQ(FormatTimeSpanHms(-61000), "00:01:01");
}

TEST(FormatTest, RoundHalfEven) {
    EXPECT_EQ(RoundHalfEven(2.5), 2.0);
    EXPECT_EQ(RoundHalfEven(3.5), 4.0);
    EXPECT_EQ(RoundHalfEven(-2.5), -2.0);
    EXPECT_EQ(RoundHalfEven(-3.5), -4.0);
    EXPECT_EQ(RoundHalfEven(1234.5), 1234.0);
    // Just above the half it is no longer a tie, so it goes up to the odd neighbour.
    EXPECT_EQ(RoundHalfEven(1234.51), 1235.0);
    EXPECT_EQ(RoundHalfEven(-0.4), 0.0);
    EXPECT_EQ(RoundHalfEven(1e30), 1e30);
}

}  // namespace
}  // namespace catline
