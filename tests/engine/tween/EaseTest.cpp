/*
 * Checks the ease curves at their ends, at known points, for symmetry, for how far they overshoot
 * and for how often they flash. Each test calls EaseValue with a time and, where needed, an
 * EaseParams that changes one setting. Lowest, Highest and CountFlashes sample a whole curve and
 * reduce it to a few numbers that the tests can bound. The tests share no state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

// Depends on the Ease values running from 0 to kEaseCount - 1 without gaps.
std::vector<Ease> AllEases() {
    std::vector<Ease> all;
    for (int i = 0; i < kEaseCount; ++i) all.push_back(static_cast<Ease>(i));
    return all;
}

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndIsContinuousThere) {
    for (Ease ease : AllEases()) {
        SCOPED_TRACE(EaseName(ease));
        // The ends are compared exactly, so that a finished tween can land on its end value
        // without a rounding error.
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
        // Values just inside the ends catch a curve that jumps there, which the exact end checks
        // alone would miss.
        EXPECT_NEAR(EaseValue(ease, 1e-4f), 0.0f, 0.01f);
        EXPECT_NEAR(EaseValue(ease, 1.0f - 1e-4f), 1.0f, 0.01f);
        // Times outside 0 to 1 are held at the nearer end.
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f);
        // NaN fails every ordered comparison, so a plain range check can let it through; the
        // expected result is the start value.
        EXPECT_EQ(EaseValue(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float value;
    };
    // OutBounce at 1 / 2.75 is the first touch of the end value. At 0.5 it is on the next arc:
    // 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625. InBack is negative at 0.5 because it first
    // pulls back below the start.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},           {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},           {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},          {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},     {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},  {Ease::InBack, 0.5f, -0.0876975f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EaseName(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.value, 1e-5f);
    }
    // These curves are symmetric about their middle, so they pass through 0.5 at half time.
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutBack,
                      Ease::InOutElastic, Ease::InOutBounce, Ease::InOutFlash, Ease::Flash}) {
        SCOPED_TRACE(EaseName(ease));
        EXPECT_NEAR(EaseValue(ease, 0.5f), 0.5f, 1e-5f);
    }
}

// With the default parameters every ease-out curve is its ease-in curve turned by half a turn.
TEST(EaseTest, OutCurvesMirrorInCurves) {
    const std::pair<Ease, Ease> pairs[] = {
        {Ease::InSine, Ease::OutSine},       {Ease::InQuad, Ease::OutQuad},
        {Ease::InCubic, Ease::OutCubic},     {Ease::InBack, Ease::OutBack},
        {Ease::InElastic, Ease::OutElastic}, {Ease::InBounce, Ease::OutBounce},
        {Ease::InFlash, Ease::OutFlash},
    };
    for (auto [in, out] : pairs) {
        SCOPED_TRACE(EaseName(out));
        for (int i = 0; i <= 40; ++i) {
            const float t = i / 40.0f;
            // For example, InQuad at 0.75 is 0.5625, so OutQuad at 0.25 must be 0.4375.
            EXPECT_NEAR(EaseValue(out, t), 1.0f - EaseValue(in, 1.0f - t), 1e-5f) << t;
        }
    }
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutBack,
                      Ease::InOutElastic, Ease::InOutBounce, Ease::InOutFlash, Ease::Flash}) {
        SCOPED_TRACE(EaseName(ease));
        for (int i = 0; i <= 40; ++i) {
            const float t = i / 40.0f;
            // Each of these curves is its own mirror image: the values at t and 1 - t add up to 1.
            EXPECT_NEAR(EaseValue(ease, t), 1.0f - EaseValue(ease, 1.0f - t), 1e-5f) << t;
        }
    }
}

// Samples 1001 points including both ends. The true lowest point can fall between two samples, so
// callers compare with a tolerance or a loose bound.
float Lowest(Ease ease, const EaseParams& params) {
    float lowest = 1.0f;
    for (int i = 0; i <= 1000; ++i) lowest = std::min(lowest, EaseValue(ease, i / 1000.0f, params));
    return lowest;
}

float Highest(Ease ease, const EaseParams& params) {
    float highest = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
        highest = std::max(highest, EaseValue(ease, i / 1000.0f, params));
    }
    return highest;
}

TEST(EaseTest, BackOvershootFollowsItsParameter) {
    EXPECT_NEAR(Lowest(Ease::InBack, {}), -0.1f, 0.002f);  // the classic 10 %
    EXPECT_NEAR(Highest(Ease::OutBack, {}), 1.1f, 0.002f);
    EaseParams none;
    none.overshoot = 0.0f;
    // With no overshoot the curve does not dip, so its lowest sample is the exact 0 at the start.
    EXPECT_EQ(Lowest(Ease::InBack, none), 0.0f);
    EaseParams more;
    more.overshoot = 3.0f;
    // With overshoot 3 the curve is t * t * (4t - 3), whose lowest value is -0.25 at t = 0.5.
    EXPECT_LT(Lowest(Ease::InBack, more), -0.2f);
}

TEST(EaseTest, ElasticAndBounceStayWhereTheyShould) {
    // Elastic curves are meant to swing past the ends, whereas bounce curves must stay between
    // them.
    EXPECT_GT(Highest(Ease::OutElastic, {}), 1.3f);
    EXPECT_LT(Lowest(Ease::InElastic, {}), -0.3f);
    EaseParams strong;
    strong.amplitude = 2.0f;
    EXPECT_GT(Highest(Ease::OutElastic, strong), Highest(Ease::OutElastic, {}));
    for (Ease ease : {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}) {
        EXPECT_GE(Lowest(ease, {}), 0.0f);
        EXPECT_LE(Highest(ease, {}), 1.0f);
    }
}

// Peaks (values within 1e-3 of the top) and dips back to the start, counted over fine samples.
struct Flashes {
    int peaks = 0;
    int dips = 0;
    // One height for each peak, in order of time.
    std::vector<float> peakHeights;
};

// Walks along the curve and counts changes of direction. With 2 flashes the value goes up, down
// and up again, which gives 2 peaks and 1 dip.
Flashes CountFlashes(Ease ease, int flashes) {
    EaseParams params;
    params.flashes = flashes;
    Flashes result;
    const int n = 20000;
    float prev = EaseValue(ease, 0.0f, params);
    bool rising = true;  // direction of the last change; flat stretches keep it
    for (int i = 1; i <= n; ++i) {
        const float v = EaseValue(ease, static_cast<float>(i) / n, params);
        // The first fall after a rise means that the previous sample was the top.
        if (v < prev && rising) {
            ++result.peaks;
            result.peakHeights.push_back(prev);
            rising = false;
        } else if (v > prev && !rising) {
            ++result.dips;
            rising = true;
        }
        prev = v;
    }
    // A curve that is still rising at its last sample has no fall after it, so its final peak is
    // counted here.
    if (rising) {
        ++result.peaks;
        result.peakHeights.push_back(prev);
    }
    return result;
}

TEST(EaseTest, FlashReachesTheEndAsOftenAsAsked) {
    for (int flashes : {1, 2, 3, 5}) {
        SCOPED_TRACE(flashes);
        Flashes f = CountFlashes(Ease::Flash, flashes);
        EXPECT_EQ(f.peaks, flashes);
        EXPECT_EQ(f.dips, flashes - 1);
        for (float h : f.peakHeights) EXPECT_NEAR(h, 1.0f, 1e-3f);

        // In: the flashes grow towards the end.
        Flashes in = CountFlashes(Ease::InFlash, flashes);
        EXPECT_EQ(in.peaks, flashes);
        // Starts at 1 to compare neighbours; with a single flash there is nothing to compare.
        for (size_t i = 1; i < in.peakHeights.size(); ++i) {
            EXPECT_GT(in.peakHeights[i], in.peakHeights[i - 1]);
        }
    }
    EaseParams zero;
    zero.flashes = 0;  // read as one flash
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.5f, zero), 0.5f, 1e-5f);
}

}  // namespace
}  // namespace engine
