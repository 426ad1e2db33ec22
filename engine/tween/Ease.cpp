/*
 * Turns a tween's linear progress into a shaped blend factor. EaseValue settles the two ends
 * itself and passes only progress strictly between 0 and 1 to Evaluate, which picks the formula in
 * double precision; the result is narrowed to float at the end. Bounce, elastic and flash curves
 * share helpers, and several in-out forms are built from two half-size curves that meet at 0.5.
 * Back and elastic curves may leave the 0 to 1 range on the way, and nothing clamps them.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// In double: the curves are evaluated in double precision.
constexpr double kPiD = std::numbers::pi;

// Four parabolas of equal steepness, each shifted to its own low point: 0, 0.75, 0.9375 and
// 0.984375. They meet at 1, so the value is continuous; for example t = 0.5 falls in the second
// and gives 7.5625 * 0.04545² + 0.75, about 0.7656.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// Decaying sine; `a` below 1 would not reach the end, so it is raised to 1.
struct Elastic {
    double a;
    double p;
    double s;
    Elastic(double amplitude, double period) : a(std::max(1.0, amplitude)), p(period) {
        if (p <= 0.0) p = 0.3;
        // The phase shift makes Wave(0) equal -1/a, so that a * Wave(0) is -1 and the out curve
        // starts at 0. It needs a >= 1, as asin has no real result above 1. With a = 1 and p =
        // 0.3, s is 0.075, a quarter period.
        s = p / (2.0 * kPiD) * std::asin(1.0 / a);
    }
    double Wave(double u) const { return std::sin((u - s) * 2.0 * kPiD / p); }
};

// Square of a sine with an odd number of half waves: 0 at the start, 1 at the end, reaching 1
// `flashes` times and falling back to 0 in between.
double FlashWave(double t, int flashes) {
    // Three flashes give 5 half waves: peaks at t = 0.2, 0.6 and 1, zeros at 0, 0.4 and 0.8.
    const int halfWaves = 2 * std::max(1, flashes) - 1;
    const double s = std::sin(halfWaves * kPiD * t / 2.0);
    return s * s;
}

// The flashes grow towards the end.
double InFlash(double t, int flashes) { return t * FlashWave(t, flashes); }

// Mirror of InFlash: strong flashes at first, settling on the end.
double OutFlash(double t, int flashes) { return 1.0 - (1.0 - t) * (1.0 - FlashWave(t, flashes)); }

double Evaluate(Ease ease, double t, const EaseParams& params) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0 - std::cos(t * kPiD / 2.0);
        case Ease::OutSine:
            return std::sin(t * kPiD / 2.0);
        case Ease::InOutSine:
            return -(std::cos(kPiD * t) - 1.0) / 2.0;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0 - (1.0 - t) * (1.0 - t);
        case Ease::InOutQuad:
            return t < 0.5 ? 2.0 * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 2) / 2.0;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0 - std::pow(1.0 - t, 3);
        case Ease::InOutCubic:
            return t < 0.5 ? 4.0 * t * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 3) / 2.0;
        case Ease::InBack: {
            const double c1 = params.overshoot;
            return (c1 + 1.0) * t * t * t - c1 * t * t;
        }
        case Ease::OutBack: {
            const double c1 = params.overshoot;
            const double u = t - 1.0;
            return 1.0 + (c1 + 1.0) * u * u * u + c1 * u * u;
        }
        case Ease::InOutBack: {
            // The larger overshoot makes up for each half being drawn at half height. Both halves
            // give 0.5 at t = 0.5, whatever the overshoot.
            const double c2 = params.overshoot * 1.525;
            const double u = 2.0 * t;
            if (t < 0.5) return u * u * ((c2 + 1.0) * u - c2) / 2.0;
            const double v = u - 2.0;
            return (v * v * ((c2 + 1.0) * v + c2) + 2.0) / 2.0;
        }
        case Ease::InElastic: {
            const Elastic e(params.amplitude, params.period);
            return -(e.a * std::pow(2.0, 10.0 * (t - 1.0)) * e.Wave(t - 1.0));
        }
        case Ease::OutElastic: {
            const Elastic e(params.amplitude, params.period);
            return e.a * std::pow(2.0, -10.0 * t) * e.Wave(t) + 1.0;
        }
        case Ease::InOutElastic: {
            // The period is scaled before Elastic checks it, so a period of zero or less falls
            // back to 0.3, not 0.45.
            const Elastic e(params.amplitude, params.period * 1.5);
            const double u = 2.0 * t - 1.0;
            if (u < 0.0) return -0.5 * e.a * std::pow(2.0, 10.0 * u) * e.Wave(u);
            return 0.5 * e.a * std::pow(2.0, -10.0 * u) * e.Wave(u) + 1.0;
        }
        case Ease::InBounce:
            return 1.0 - OutBounce(1.0 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half is a whole bounce at half size: t = 0.25 gives (1 - OutBounce(0.5)) / 2,
            // about 0.117.
            return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0
                           : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
        case Ease::Flash:
            return FlashWave(t, params.flashes);
        case Ease::InFlash:
            return InFlash(t, params.flashes);
        case Ease::OutFlash:
            return OutFlash(t, params.flashes);
        case Ease::InOutFlash:
            return t < 0.5 ? InFlash(2.0 * t, params.flashes) / 2.0
                           : 0.5 + OutFlash(2.0 * t - 1.0, params.flashes) / 2.0;
    }
    // Reached only by a value that is no enumerator, which then runs linearly.
    return t;
}

}  // namespace

float EaseValue(Ease ease, float t, const EaseParams& params) {
    // Written as a negated comparison because every comparison with NaN is false.
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    if (t >= 1.0f) return 1.0f;
    return static_cast<float>(Evaluate(ease, t, params));
}

const char* EaseName(Ease ease) {
    // Indexed by the enum's value, so the order must match Ease; an entry left out at the end
    // would be a null pointer.
    static constexpr const char* kNames[kEaseCount] = {
        "Linear",      "InSine",    "OutSine",    "InOutSine",    "InQuad",     "OutQuad",
        "InOutQuad",   "InCubic",   "OutCubic",   "InOutCubic",   "InBack",     "OutBack",
        "InOutBack",   "InElastic", "OutElastic", "InOutElastic", "InBounce",   "OutBounce",
        "InOutBounce", "Flash",     "InFlash",    "OutFlash",     "InOutFlash",
    };
    const int index = static_cast<int>(ease);
    return index >= 0 && index < kEaseCount ? kNames[index] : "?";
}

}  // namespace engine
