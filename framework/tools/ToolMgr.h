#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/log/Log.h"
#include "engine/render/Color.h"
#include "engine/tween/TweenHandle.h"
#include "framework/core/Singleton.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace catline {

// How big numbers are written: the unit suffixes of the units table, or scientific "1.23e45".
enum class NumberNotation : int32_t { Units = 0, Scientific = 1 };

// Short number and time texts, timers on the tween clock, delayed calls, random draws on the
// game's one seedable source, and a few geometry helpers for the scene.
class ToolMgr : public Singleton<ToolMgr> {
public:
    // Reference size of the 2D interface.
    static constexpr engine::Vec2 windowScale{750.0f, 1334.0f};
    // Interface height at the reference width for the current screen.
    static float curWindowScaleY();

    // "999", "1.50" + unit suffix, ... (see the unit table); "1.50e3" in scientific notation.
    std::string ACNum(double num, bool getFloat = false, int unitCount = 3) const;
    // The notation ACNum writes in (a player setting).
    static NumberNotation Notation() { return notation_; }
    static void SetNotation(NumberNotation notation) { notation_ = notation; }
    // Suffix of unit number `Units` (1 thousands, 2 millions, ...); "" outside the table.
    std::string GetUnit(int Units) const;
    // "mm:ss" of a countdown; minutes may pass 99.
    std::string GetTimeDesc(float _second, bool containZero = true) const;
    // The count with a "0" in front when it is 9 or less.
    std::string CountChange(int count) const;

    // Calls `action` once, `time` seconds later on the tween clock.
    engine::TweenHandle Timer(float time, std::function<void()> action);
    // Tweens from start to target over `time`, writing GetTimeDesc(value) into the label.
    engine::TweenHandle Timer_Text(float start, float target, float time, engine::Text& txt,
                                   std::function<void()> action = {});
    // The same with ACNum(value) + "%".
    engine::TweenHandle Timer_Count(double start, double target, float time, engine::Text& txt,
                                    std::function<void()> action = {});
    // The same, setting the image's fill amount.
    engine::TweenHandle Timer_Image(float start, float target, float time, engine::Image& image,
                                    std::function<void()> action = {});
    // Waits `delayTime` seconds of game time on CoDelegator, then calls `callBack`.
    void DelayCallBack(std::function<void()> callBack, float delayTime);
    // The same, one frame later.
    void DelayCallBack(std::function<void()> callBack);
    // A short bounce: to 1.2 x the scale and back, 0.1 s each way.
    void Spring(engine::Transform& tran, float _originScale = 1.0f);

    // Streak draw: true at most count - 1 times in a row, each time less likely.
    bool Next(int count);
    // Uniform in [min, max); min when max <= min.
    int Range(int min, int max);
    int RangeWithMax(int min, int max);
    bool RangeBool();
    bool RangeTrueOrFalse();
    int RangeWithTwo(int min1, int max1, int min2, int max2);
    // Empty: error and 0; one element: it; else uniform in [list[0], list[1]].
    int RandomRange(const std::vector<int>& list);
    template <class T>
    std::optional<T> RandomWithWeight(const std::vector<T>& list,
                                      const std::vector<int>& weightList);
    template <class T>
    std::optional<T> RandomAndRemove(std::vector<T>& list);
    // Uniform in [start, end], as CountChange writes it.
    std::string GenerateRandomNumber(int start, int end);
    static float GetRandomFloatInRange(float min, float max);

    // The one random source of the game; seed it for repeatable runs.
    static void Seed(uint64_t seed);
    static std::mt19937_64& Source();

    // "#RGB", "#RRGGBB", "#RGBA" or "#RRGGBBAA"; anything else logs
    // "Hex <hex> To Color Failed!" and gives white.
    engine::Color HexToColor(const std::string& hex) const;

    // The direct children of the object, in order.
    std::vector<engine::GameObject*> FindAllFirstChild(const engine::GameObject& object) const;

    // The point of the line through OriPos along direction at height GoalY.
    static engine::Vec3 TruncatedLines(engine::Vec3 OriPos, engine::Vec3 direction, float GoalY);
    // pos1 turned by `angle` degrees about centerPos, in the xz plane (yAxis) or the xy plane.
    static engine::Vec3 GetRotPos(engine::Vec3 pos1, engine::Vec3 centerPos, float angle,
                                  bool yAxis = true);

private:
    static std::string Scientific(double num);
    static void LogEmptyList() { engine::Log::Error("getrandom list is null"); }

    int _cycleCount = 0;
    static inline NumberNotation notation_ = NumberNotation::Units;
};

template <class T>
std::optional<T> ToolMgr::RandomWithWeight(const std::vector<T>& list,
                                           const std::vector<int>& weightList) {
    if (list.empty()) {
        LogEmptyList();
        return std::nullopt;
    }
    if (list.size() == 1) return list[0];
    if (list.size() != weightList.size()) {
        engine::Log::Error("list and weight count is unique");
        return list[0];
    }
    int64_t sum = 0;
    for (const int w : weightList) sum += w;
    const int64_t r =
        sum > 0 ? std::uniform_int_distribution<int64_t>(0, sum - 1)(Source()) : int64_t{0};
    int64_t running = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        running += weightList[i];
        if (r < running) return list[i];
    }
    return std::nullopt;
}

template <class T>
std::optional<T> ToolMgr::RandomAndRemove(std::vector<T>& list) {
    if (list.empty()) {
        LogEmptyList();
        return std::nullopt;
    }
    const int index = Range(0, static_cast<int>(list.size()));
    T value = std::move(list[static_cast<size_t>(index)]);
    list.erase(list.begin() + index);
    return value;
}

}  // namespace catline
