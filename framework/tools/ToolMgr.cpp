/*
 * Turns numbers and seconds into short texts, runs timers on the tween clock or as routines, makes
 * random draws and does small colour and geometry sums. The text methods build on each other:
 * ACNum picks plain, unit or scientific form, and the label timers call ACNum or GetTimeDesc on
 * every tween step. The draws take their numbers from the one generator in Source, so a draw added
 * anywhere shifts the results of those after it. The streak counter behind Next and the chosen
 * notation are likewise shared by all callers.
 */
#include "framework/tools/ToolMgr.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Display.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/CoDelegator.h"
#include "framework/table/RefUnits.h"
#include "framework/tools/Format.h"

namespace catline {

namespace {

// The callback is a by-value parameter, so it lives in the routine's own frame across the wait; a
// reference could dangle once DelayCallBack has returned.
engine::Routine WaitThenCall(std::function<void()> callBack, float delayTime) {
    co_await engine::WaitSeconds{delayTime};
    if (callBack) callBack();
}

engine::Routine NextFrameThenCall(std::function<void()> callBack) {
    co_await engine::NextFrame{};
    if (callBack) callBack();
}

// The decimal number with a "0" in front when `pad` holds.
std::string ZeroPadded(int value, bool pad) {
    std::string text;
    if (pad) text.push_back('0');
    text += std::to_string(value);
    return text;
}

// 7 gives "07" and 10 gives "10"; longer numbers keep all their digits.
std::string TwoDigits(int value) { return ZeroPadded(value, value <= 9); }

}  // namespace

float ToolMgr::curWindowScaleY() {
    // Worked out on the first call and then kept for the whole run, so the display size must be
    // known by then. A 1080 x 1920 screen gives 750 / 1080 * 1920, about 1333.3.
    static const float value = windowScale.x / static_cast<float>(engine::Display::width()) *
                               static_cast<float>(engine::Display::height());
    return value;
}

std::string ToolMgr::ACNum(double num, bool getFloat, int unitCount) const {
    // The smallest value that gets a suffix: with unitCount 5, numbers below 100000 are written in
    // full. The test below is phrased as "not at least" so that NaN also takes the plain route, as
    // do negative numbers, which therefore never get a unit.
    const double threshold = unitCount == 3 ? 1000.0 : std::pow(10.0, unitCount);
    // Infinite values and a zero threshold would never leave the division loop.
    if (!(num >= threshold) || !std::isfinite(num) || !(threshold > 0.0)) {
        return FormatNumber(num, getFloat ? "#0.0" : "#0");
    }
    if (notation_ == NumberNotation::Scientific) return Scientific(num);
    int units = 0;
    // The threshold also decides when to stop, not only when to start. With unitCount 3, 1234567
    // becomes 1234.567, then 1.234567 with units at 2; its hundredths are 123, so the text is
    // "1.23" plus the suffix of unit 2.
    do {
        num /= 1000.0;
        ++units;
    } while (num >= threshold);
    // m = floor(num x 100) / 100 shown with "#0.00". While the hundredths k = floor(num x 100)
    // have at most 15 digits, m's fifteen-digit text is exactly k with a point before its last
    // two digits, so the digits of k are the text; larger mantissas take the general route.
    const double hundredths = std::floor(num * 100.0);
    std::string text;
    if (hundredths < 1e15) {
        const auto k = static_cast<int64_t>(hundredths);
        text = std::to_string(k / 100);
        const int64_t cents = k % 100;
        // A whole mantissa loses its fraction, but a single decimal keeps two digits: 5000 gives
        // "5" and 1500 gives "1.50", each before the suffix.
        if (cents != 0) {
            text.push_back('.');
            text.push_back(static_cast<char>('0' + cents / 10));
            text.push_back(static_cast<char>('0' + cents % 10));
        }
    } else {
        text = FormatFixed(hundredths / 100.0, 2);
        // Two decimals were asked for, so ".00" can only be the whole fraction; removing it
        // matches the branch above.
        const size_t zeros = text.find(".00");
        if (zeros != std::string::npos) text.erase(zeros, 3);
    }
    return text + GetUnit(units);
}

std::string ToolMgr::Scientific(double num) {
    // Needs a finite number above zero, which ACNum has checked before calling. For 1234567 the
    // exponent is 6 and the mantissa 1.234567, which ends as "1.23e6".
    int exponent = static_cast<int>(std::floor(std::log10(num)));
    double mantissa = num / std::pow(10.0, exponent);
    // log10 may land one off at exact powers of ten.
    if (mantissa >= 10.0) {
        mantissa /= 10.0;
        ++exponent;
    } else if (mantissa < 1.0) {
        mantissa *= 10.0;
        --exponent;
    }
    // Hundredths cut off, not rounded, as the unit texts do: 1.999e6 shows 1.99e6.
    const auto k = static_cast<int64_t>(std::floor(mantissa * 100.0 + 1e-9));
    // The tiny amount added before the floor makes up for binary fractions: 1150 has the mantissa
    // 1.15, whose product with 100 lands just under 115 and would otherwise show as "1.14e3".
    std::string text = std::to_string(k / 100);
    if (k % 100 != 0) {
        text.push_back('.');
        text.push_back(static_cast<char>('0' + (k % 100) / 10));
        text.push_back(static_cast<char>('0' + k % 10));
    }
    return text + "e" + std::to_string(exponent);
}

std::string ToolMgr::GetUnit(int Units) const {
    // Unit numbers start at 1 but row ids at 0, hence the minus one. When no row is found the
    // suffix is empty and ACNum shows the bare mantissa.
    if (Units >= 1 && RefUnits::cacheMap.size() > static_cast<size_t>(Units)) {
        if (const RefUnits* row = RefUnits::GetRef(Units - 1)) return row->Part;
    }
    return {};
}

std::string ToolMgr::GetTimeDesc(float _second, bool containZero) const {
    // Only an exact zero gives the dashes; 0.4 goes on and shows "00:00".
    if (_second == 0.0f && !containZero) return "--:--";
    // Out-of-range values (NaN, huge) would make the cast undefined; show them as zero.
    const float clamped =
        std::isfinite(_second) ? std::fmax(std::fmin(_second, 2.0e9f), -2.0e9f) : 0.0f;
    // The cast drops the fraction, so 59.9 counts as 59 seconds. The limit of 2.0e9 lies inside
    // the range of a 32-bit int.
    const int s = static_cast<int>(clamped);
    const int minutes = s / 60;
    const int seconds = s % 60;
    // Minutes are padded by looking at the total, as 600 seconds is where they reach two digits:
    // 125 gives "02:05" and 6000 gives "100:00".
    return FormatComposite("{0}:{1}", {ZeroPadded(minutes, s < 600), TwoDigits(seconds)});
}

std::string ToolMgr::CountChange(int count) const { return TwoDigits(count); }

// The tween's value goes unused; it runs from 0 to 1 only so that its completion fires after
// `time`. No target is set, unlike in the label and image timers.
engine::TweenHandle ToolMgr::Timer(float time, std::function<void()> action) {
    return engine::Tweener::Main()
        .To(0.0f, 1.0f, time, [](float) {})
        .SetEase(engine::Ease::Flash)
        .OnComplete([action = std::move(action)] {
            if (action) action();
        });
}

engine::TweenHandle ToolMgr::Timer_Text(float start, float target, float time, engine::Text& txt,
                                        std::function<void()> action) {
    // Held weakly because the label may be destroyed while the tween runs; the step then writes
    // nothing. Passing true to GetTimeDesc makes a countdown end on "00:00" instead of the dashes.
    engine::Weak<engine::Text> label(&txt);
    return engine::Tweener::Main()
        .To(start, target, time,
            [this, label](float value) {
                if (engine::Text* t = label.get()) t->SetText(GetTimeDesc(value, true));
            })
        .SetEase(engine::Ease::Flash)
        .SetTarget(&txt)
        .OnComplete([action = std::move(action)] {
            if (action) action();
        });
}

engine::TweenHandle ToolMgr::Timer_Count(double start, double target, float time, engine::Text& txt,
                                         std::function<void()> action) {
    // The tween clock runs floats; the double is carried as a blend between the two ends.
    engine::Weak<engine::Text> label(&txt);
    return engine::Tweener::Main()
        .To(0.0f, 1.0f, time,
            [this, label, start, target](float blend) {
                // From 100 to 300, a blend of 0.25 gives 150 and the label reads "150%".
                const double value = start + (target - start) * static_cast<double>(blend);
                if (engine::Text* t = label.get()) t->SetText(ACNum(value, false, 3) + "%");
            })
        .SetEase(engine::Ease::Flash)
        .SetTarget(&txt)
        .OnComplete([action = std::move(action)] {
            if (action) action();
        });
}

engine::TweenHandle ToolMgr::Timer_Image(float start, float target, float time,
                                         engine::Image& image, std::function<void()> action) {
    // The same weak hold as for the labels; the value goes to the fill amount as it is, without a
    // clamp here.
    engine::Weak<engine::Image> filled(&image);
    return engine::Tweener::Main()
        .To(start, target, time,
            [filled](float value) {
                if (engine::Image* i = filled.get()) i->SetFillAmount(value);
            })
        .SetEase(engine::Ease::Flash)
        .SetTarget(&image)
        .OnComplete([action = std::move(action)] {
            if (action) action();
        });
}

void ToolMgr::DelayCallBack(std::function<void()> callBack, float delayTime) {
    CoDelegator::Instance().StartRoutine(WaitThenCall(std::move(callBack), delayTime));
}

void ToolMgr::DelayCallBack(std::function<void()> callBack) {
    CoDelegator::Instance().StartRoutine(NextFrameThenCall(std::move(callBack)));
}

// Grows from whatever scale the transform has now, but settles on _originScale for all three axes:
// with 2 it goes to 2.4 and then to 2, and an uneven scale is not restored. The second tween
// starts from the first one's completion. Both hold a plain pointer, so the transform has to
// outlive them.
void ToolMgr::Spring(engine::Transform& tran, float _originScale) {
    const engine::Vec3 origin = engine::Vec3::One() * _originScale;
    const engine::Vec3 big = origin * 1.2f;
    engine::Transform* target = &tran;
    engine::Tweener::Main()
        .To(tran.localScale, big, 0.1f, [target](const engine::Vec3& v) { target->localScale = v; })
        .SetTarget(target)
        .OnComplete([target, big, origin] {
            engine::Tweener::Main()
                .To(big, origin, 0.1f, [target](const engine::Vec3& v) { target->localScale = v; })
                .SetTarget(target);
        });
}

// The chance of true is 90% at first, then 80%, 70% and so on, until a false sets the streak back
// to 0. With count 3 the third call after two trues is false without a draw. Even for a large
// count the streak ends after nine, because the draw stays below 1.0.
bool ToolMgr::Next(int count) {
    if (_cycleCount < count - 1) {
        const double draw = std::uniform_real_distribution<double>(0.0, 1.0)(Source());
        if (draw > (_cycleCount + 1) * 0.1) {
            ++_cycleCount;
            return true;
        }
    }
    _cycleCount = 0;
    return false;
}

int ToolMgr::Range(int min, int max) {
    if (max <= min) return min;
    // The standard distribution includes both ends, so the top is lowered by one. It also requires
    // its lower bound not to exceed the upper, which the check above ensures.
    return std::uniform_int_distribution<int>(min, max - 1)(Source());
}

int ToolMgr::RangeWithMax(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max)(Source());
}

bool ToolMgr::RangeBool() { return Range(0, 2) == 1; }

bool ToolMgr::RangeTrueOrFalse() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(Source()) >= 0.5f;
}

int ToolMgr::RangeWithTwo(int min1, int max1, int min2, int max2) {
    // The coin is tossed first, so each range has half the chance whatever its width: a value from
    // 0 to 9 is as likely as one from 100 to 999 for (0, 10, 100, 1000).
    return RangeBool() ? Range(min1, max1) : Range(min2, max2);
}

int ToolMgr::RandomRange(const std::vector<int>& list) {
    if (list.empty()) {
        LogEmptyList();
        return 0;
    }
    if (list.size() == 1) return list[0];
    // Entries after the second are ignored: {3, 8, 20} draws from 3 to 8.
    return RangeWithMax(list[0], list[1]);
}

std::string ToolMgr::GenerateRandomNumber(int start, int end) {
    return TwoDigits(RangeWithMax(start, end));
}

float ToolMgr::GetRandomFloatInRange(float min, float max) {
    const float u = std::uniform_real_distribution<float>(0.0f, 1.0f)(Source());
    return min + u * (max - min);
}

void ToolMgr::Seed(uint64_t seed) { Source().seed(seed); }

std::mt19937_64& ToolMgr::Source() {
    // Created and seeded from the system on first use; a later Seed call replaces that state.
    static std::mt19937_64 source{std::random_device{}()};
    return source;
}

engine::Color ToolMgr::HexToColor(const std::string& hex) const {
    const auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // On an empty string this wraps round to a huge number, which does no harm because the empty
    // test below comes first and fails the check.
    const size_t digits = hex.size() - 1;
    bool ok =
        !hex.empty() && hex[0] == '#' && (digits == 3 || digits == 4 || digits == 6 || digits == 8);
    for (size_t i = 1; ok && i < hex.size(); ++i) ok = nibble(hex[i]) >= 0;
    if (!ok) {
        engine::Log::Error("Hex " + hex + " To Color Failed!");
        return engine::Color::White();
    }
    // Alpha keeps its 1 when the text has only three colour channels.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const bool shortForm = digits == 3 || digits == 4;
    const size_t count = shortForm ? digits : digits / 2;
    for (size_t i = 0; i < count; ++i) {
        // Times 17 doubles a digit, since 17 is 16 + 1: "8" gives 136, the same as "88". In the
        // long form "80" gives 8 * 16 + 0 = 128.
        const int value = shortForm ? nibble(hex[1 + i]) * 17
                                    : nibble(hex[1 + 2 * i]) * 16 + nibble(hex[2 + 2 * i]);
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

std::vector<engine::GameObject*> ToolMgr::FindAllFirstChild(
    const engine::GameObject& object) const {
    std::vector<engine::GameObject*> children;
    for (engine::Transform* child : object.transform().children()) {
        // The pointers are borrowed; the scene keeps ownership of the children.
        children.push_back(&child->gameObject());
    }
    return children;
}

engine::Vec3 ToolMgr::TruncatedLines(engine::Vec3 OriPos, engine::Vec3 direction, float GoalY) {
    if (direction.y == 0.0f) return OriPos;  // parallel to the plane: no crossing point
    // The number of direction lengths to travel, so direction need not be normalised. From y 10
    // with direction y -2 to GoalY 0 it is 5; a negative result means the point lies behind
    // OriPos.
    const float t = (GoalY - OriPos.y) / direction.y;
    return OriPos + direction * t;
}

engine::Vec3 ToolMgr::GetRotPos(engine::Vec3 pos1, engine::Vec3 centerPos, float angle,
                                bool yAxis) {
    const float radians = angle * engine::kDeg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float dx = pos1.x - centerPos.x;
    if (yAxis) {
        const float dz = pos1.z - centerPos.z;
        // The height comes from centerPos, not pos1, so the result lies in the centre's plane.
        // About the origin, (1, 0, 0) turned by 90 degrees lands on about (0, 0, 1), from x
        // towards z. The xy case below takes z from the centre in the same way.
        return {centerPos.x + dx * c - dz * s, centerPos.y, centerPos.z + dz * c + dx * s};
    }
    const float dy = pos1.y - centerPos.y;
    return {centerPos.x + dx * c - dy * s, centerPos.y + dy * c + dx * s, centerPos.z};
}

}  // namespace catline
