/*
 * Pins the text form of numbers with tables of inputs and expected results. Doubles are formatted
 * as whole numbers and parsed by a reader that accepts more forms than the formatter writes, while
 * the reader for longs refuses whatever the long formatter would not write. Round-trip tests join
 * each pair and demand exact equality. A failed parse returns false, sets the output to 0 and can
 * give a reason through an optional pointer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/save/NumberText.h"

namespace catline {
namespace {

// Keeps the long expected texts countable: 17 digits and Zeros(292) make the 309 digits of the
// largest double.
std::string Zeros(size_t count) { return std::string(count, '0'); }

TEST(NumberTextTest, FormatDouble0RoundsHalvesAwayFromZeroAndKeepsEveryHeldDigitFrom1e15) {
    struct Case {
        double value;
        std::string text;
    };
    // Below 1e15 a value is first cut to 15 significant digits and then rounded to a whole number,
    // which is how 0.49999999999999994 becomes 1. Results that round to zero lose their sign, so
    // -0.4 gives "0". Large values keep the digits they hold and are filled up with zeros.
    const std::vector<Case> cases = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.4, "0"},
        {-0.4, "0"},
        {0.5, "1"},
        {-0.5, "-1"},
        {2.5, "3"},
        {-2.5, "-3"},
        {3.5, "4"},
        {1234.5, "1235"},
        {1234.4999, "1234"},
        // 15 significant digits of it are 0.500000000000000, which then rounds up.
        {0.49999999999999994, "1"},
        {123456789.987654321, "123456790"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.5, "1000000000000000"},
        {1e15, "1000000000000000"},
        {1000000000000000.5, "1000000000000001"},  // halves away from zero
        // From 1e15 on every digit the double holds is kept, so it reads back unchanged.
        {1234567890123445.0, "1234567890123445"},
        {1234567890123444.0, "1234567890123444"},
        {123456789012345678.0, "123456789012345680"},
        {9007199254740993.0, "9007199254740992"},  // 2^53 + 1 is held as 2^53
        {1e30, "1" + Zeros(30)},
        {-1e30, "-1" + Zeros(30)},
        {1.5e300, "15" + Zeros(299)},
        {std::numeric_limits<double>::max(), "17976931348623157" + Zeros(292)},
        {std::numeric_limits<double>::denorm_min(), "0"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) {
        // Comparing text and not numbers matters for the -0.0 and -0.4 rows, where "-0" would be a
        // failure.
        EXPECT_EQ(FormatDouble0(c.value), c.text) << c.value;
    }
}

TEST(NumberTextTest, EveryWholeValueComesBackExactly) {
    // Cash of 1e15 and more used to lose its sixteenth digit on every write and restart.
    for (double value :
         {1.0, -42.0, 1e30, 4e18, 123456789012345.0, 9.87654321e200, 1e308, 1234567890123456.0,
          123456789012345678.0, 9007199254740994.0, 1.2345678901234567e40, -7.7777777777777777e25,
          std::numeric_limits<double>::max()}) {
        double back = 0.0;
        ASSERT_TRUE(ParseDouble(FormatDouble0(value), back));
        // The comparison is exact on purpose. Cut to 15 digits, 1234567890123456 would come back
        // as 1234567890123460, which a tolerance could let through. Only whole values belong in
        // this list, since a fraction is rounded off on writing.
        EXPECT_EQ(back, value);
    }
}

TEST(NumberTextTest, ParseDoubleTakesPlainDecimalsAndRefusesTheRest) {
    struct Good {
        const char* text;
        double value;
    };
    // Surrounding blanks and line ends, a plus sign, a missing leading zero and an exponent are
    // all accepted, although FormatDouble0 writes none of them.
    for (const Good& c : std::vector<Good>{{"0", 0.0},
                                           {"123", 123.0},
                                           {"-5", -5.0},
                                           {"+5", 5.0},
                                           {" 7\r\n", 7.0},
                                           {"1.5", 1.5},
                                           {".5", 0.5},
                                           {"1e30", 1e30},
                                           {"1000000000000000000000000000000", 1e30}}) {
        // No row expects -1, so an output left untouched is noticed.
        double out = -1.0;
        // The reason pointer is left out here and passed in the loop below, so both ways of
        // calling are covered.
        EXPECT_TRUE(ParseDouble(c.text, out)) << c.text;
        EXPECT_EQ(out, c.value) << c.text;
    }
    struct Bad {
        const char* text;
        const char* why;
    };
    // "NaN" and "Infinity" are texts that FormatDouble0 can produce, yet they are refused, so a
    // value that is not finite does not survive a round trip. "1e400" is well formed but too large
    // for a double, and gets a reason of its own.
    for (const Bad& c : std::vector<Bad>{{"", "not a number"},
                                         {"  ", "not a number"},
                                         {"abc", "not a number"},
                                         {"12a", "not a number"},
                                         {"1,000", "not a number"},
                                         {"--5", "not a number"},
                                         {"0x10", "not a number"},
                                         {"1e", "not a number"},
                                         {"NaN", "not a number"},
                                         {"Infinity", "not a number"},
                                         {"-inf", "not a number"},
                                         {"1e400", "out of range"}}) {
        double out = -1.0;
        std::string why;
        EXPECT_FALSE(ParseDouble(c.text, out, &why)) << c.text;
        EXPECT_EQ(out, 0.0) << c.text;
        EXPECT_EQ(why, c.why) << c.text;
    }
}

TEST(NumberTextTest, ParseLongAcceptsExactlyWhatFormatLongWrites) {
    // The two limits matter most: the minimum has no positive counterpart in int64, so a parser
    // that reads the digits first and negates them afterwards would overflow.
    for (int64_t value :
         {int64_t{0}, int64_t{-1}, int64_t{1700000000}, std::numeric_limits<int64_t>::max(),
          std::numeric_limits<int64_t>::min()}) {
        int64_t back = 7;
        ASSERT_TRUE(ParseLong(FormatLong(value), back));
        EXPECT_EQ(back, value);
    }
    EXPECT_EQ(FormatLong(-1234), "-1234");
    // The long digit string is the int64 maximum plus one. Blanks, a plus sign and an exponent,
    // which ParseDouble accepts, are refused here.
    for (const char* text :
         {"", "-", "+1", " 1", "1 ", "1.0", "1e3", "abc", "9223372036854775808", "--1"}) {
        // Starts at 7 so that the 0 checked below must have been set by the failed parse.
        int64_t out = 7;
        std::string why;
        EXPECT_FALSE(ParseLong(text, out, &why)) << text;
        EXPECT_EQ(out, 0) << text;
        // Only the presence of a reason is checked, not its wording.
        EXPECT_FALSE(why.empty()) << text;
    }
}

}  // namespace
}  // namespace catline
