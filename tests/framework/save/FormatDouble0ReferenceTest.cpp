// FormatDouble0 against a straightforward exact implementation: below 1e15, print the exact
// decimal expansion, round it to 15 significant digits, then to a whole number; from 1e15 on,
// round to a whole number and try ever more significant digits until the text reads back to it.
// Slow, but plainly right, so it is the yardstick for the fast one.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "framework/save/NumberText.h"

namespace catline {
namespace {

// Adds one to the digit run [0, end); returns whether it carried out of the first digit.
bool ReferenceIncrement(char* digits, size_t end) {
    for (size_t i = end; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

std::string ReferenceFormatDouble0(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude < 0.4) return "0";
    const std::string sign = negative ? "-" : "";

    if (magnitude >= 1e15) {
        // The nearest decimal of 1, 2, ... significant digits until one reads back to the
        // rounded value, written out with zeros down to the units.
        const double whole = std::round(magnitude);
        for (int d = 1; d <= 17; ++d) {
            char text[40];
            const char* stop =
                std::to_chars(text, text + sizeof text, whole, std::chars_format::scientific, d - 1)
                    .ptr;
            double back = 0.0;
            std::from_chars(text, stop, back);
            if (back != whole) continue;
            std::string digits;
            const char* e = std::find(static_cast<const char*>(text), stop, 'e');
            for (const char* c = text; c != e; ++c) {
                if (*c != '.') digits.push_back(*c);
            }
            int power = 0;
            std::from_chars(e + (e[1] == '+' ? 2 : 1), stop, power);
            digits.append(static_cast<size_t>(power + 1 - d), '0');
            return sign + digits;
        }
    }

    // Exact decimal expansion: a double's lowest bit is 2^(exponent - 53), which needs
    // 53 - exponent fraction digits (at most 54 here, since magnitude >= 0.4). The digits are
    // worked in place in a plain array: the test formats millions of numbers.
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    const int fractionDigits = std::max(0, 53 - exponent);
    char buffer[400];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*f", fractionDigits, magnitude);
    char digits[sizeof buffer + 2];
    size_t count = 0;
    size_t integerDigits = std::string::npos;
    for (int i = 0; i < length; ++i) {
        if (buffer[i] == '.') {
            integerDigits = count;
        } else {
            digits[count++] = buffer[i];
        }
    }
    if (integerDigits == std::string::npos) integerDigits = count;
    const auto prependOne = [&] {
        std::memmove(digits + 1, digits, count);
        digits[0] = '1';
        ++count;
        ++integerDigits;
    };

    const auto firstNonZero = [&] {
        return static_cast<size_t>(
            std::find_if(digits, digits + count, [](char c) { return c != '0'; }) - digits);
    };

    const size_t cut = firstNonZero() + 15;
    if (cut < count) {
        const bool roundUp = digits[cut] >= '5';
        std::fill(digits + cut, digits + count, '0');
        if (roundUp && ReferenceIncrement(digits, cut)) prependOne();
    }
    if (integerDigits < count && digits[integerDigits] >= '5' &&
        ReferenceIncrement(digits, integerDigits)) {
        prependOne();
    }
    count = integerDigits;
    const size_t lead = std::min(firstNonZero(), count - 1);
    const std::string result(digits + lead, count - lead);
    if (result == "0") return result;
    return negative ? "-" + result : result;
}

// Sanitizer builds run the exact expansion several times slower; the same seeds, fewer draws.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kScale = 4;
#elif defined(NDEBUG)
constexpr int kScale = 1;
#else
constexpr int kScale = 2;
#endif

// Collects inputs whose text differs. Every other input is negated, so both signs see every
// kind of input without doubling the run.
class FormatDouble0ReferenceTest : public ::testing::Test {
protected:
    void Check(double value) {
        const double input = (m_checked++ % 2 == 0) ? value : -value;
        const std::string fast = FormatDouble0(input);
        const std::string exact = ReferenceFormatDouble0(input);
        if (fast != exact && m_mismatches.size() < 10) {
            char text[64];
            std::snprintf(text, sizeof text, "%.17g (%a)", input, input);
            m_mismatches.push_back(std::string(text) + ": " + fast + " vs " + exact);
        }
    }

    // The value and `steps` neighbours on each side.
    void CheckAround(double value, int steps) {
        Check(value);
        double below = value;
        double above = value;
        for (int i = 0; i < steps; ++i) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, std::numeric_limits<double>::infinity());
            Check(below);
            if (std::isfinite(above)) Check(above);
        }
    }

    void TearDown() override {
        EXPECT_GT(m_checked, 0);
        for (const std::string& line : m_mismatches) ADD_FAILURE() << line;
    }

    std::mt19937_64 m_random{20240311};
    int64_t m_checked = 0;
    std::vector<std::string> m_mismatches;
};

TEST_F(FormatDouble0ReferenceTest, RandomBitsOverTheWholeExponentRange) {
    // Biased exponents from just below 0.4 up to the largest finite, any mantissa.
    std::uniform_int_distribution<uint64_t> exponent(1020, 2046);
    std::uniform_int_distribution<uint64_t> mantissa(0, (uint64_t{1} << 52) - 1);
    for (int i = 0; i < 150000 / kScale; ++i) {
        Check(std::bit_cast<double>(exponent(m_random) << 52 | mantissa(m_random)));
    }
    // Where a balance lives, up to about 1e40, where the cut and the integer rounding meet.
    std::uniform_int_distribution<uint64_t> nearExponent(1020, 1023 + 133);
    for (int i = 0; i < 600000 / kScale; ++i) {
        Check(std::bit_cast<double>(nearExponent(m_random) << 52 | mantissa(m_random)));
    }
}

TEST_F(FormatDouble0ReferenceTest, IntegersFrom1e15To1e19) {
    for (int power = 15; power <= 19; ++power) {
        CheckAround(std::pow(10.0, power), 10000 / kScale);
    }
    std::uniform_real_distribution<double> logValue(15.0, 19.0);
    for (int i = 0; i < 200000 / kScale; ++i) {
        Check(std::round(std::pow(10.0, logValue(m_random))));
    }
}

TEST_F(FormatDouble0ReferenceTest, HalvesAndTiesAtTheSixteenthDigit) {
    // d.5 at every size a half is still exact.
    std::uniform_int_distribution<int> bits(1, 52);
    for (int i = 0; i < 200000 / kScale; ++i) {
        const uint64_t d = m_random() >> (64 - bits(m_random));
        CheckAround(static_cast<double>(d) + 0.5, 1);
    }
    // Exactly (K + 1/2) * 10^q for a 15-digit K: 2K + 1 = 5^p * odd, the value odd / 2^(p + 1)
    // for q = -p, and odd * 5^q * 2^(q - 1) for q = 1, 2.
    uint64_t fivePower = 1;
    for (int p = 0; p <= 15; ++p, fivePower *= 5) {
        const uint64_t low = (200000000000000 + fivePower - 1) / fivePower;
        const uint64_t high = 2000000000000000 / fivePower;
        std::uniform_int_distribution<uint64_t> odd(low / 2, (high - 1) / 2);
        for (int i = 0; i < 20000 / kScale; ++i) {
            CheckAround(std::ldexp(static_cast<double>(2 * odd(m_random) + 1), -(p + 1)), 1);
        }
    }
    for (int q = 1; q <= 2; ++q) {
        const uint64_t scale = q == 1 ? 5 : 25;
        const uint64_t high = std::min<uint64_t>(2000000000000000, (uint64_t{1} << 53) / scale);
        std::uniform_int_distribution<uint64_t> odd(100000000000000, (high - 1) / 2);
        for (int i = 0; i < 20000 / kScale; ++i) {
            const double n = static_cast<double>((2 * odd(m_random) + 1) * scale);
            CheckAround(std::ldexp(n, q - 1), 1);
        }
    }
}

TEST_F(FormatDouble0ReferenceTest, PowersOfTenAndTheEdgesOfRoundingUp) {
    for (int power = -1; power <= 308; ++power) {
        const std::string text = "1e" + std::to_string(power);
        CheckAround(std::strtod(text.c_str(), nullptr), 200);
    }
    // Just below where the integer rounding goes up, including values the cut lifts onto it.
    for (double edge : {0.4, 0.5, 1.5, 2.5, 1e14 + 0.5, 999999999999999.5}) {
        CheckAround(edge, 10000 / kScale);
    }
    Check(std::numeric_limits<double>::max());
}

}  // namespace
}  // namespace catline
