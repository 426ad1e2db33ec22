// AnimClip and AnimController: keyframed clips (local position, rotation, scale, active flag
// and alpha of children by path, plus timed events) and the state machine data an Animator
// runs, read from JSON files under "anim/". Depends on core math, resources and log.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class AnimProperty : uint8_t { Position, Rotation, Scale, Active, Alpha };

// One key; flags and alpha use x only. Rotation keys are Euler degrees.
struct AnimKey {
    float time = 0.0f;
    Vec3 value{};
};

// The keys of one property of one child ("" is the animator's own object).
struct AnimCurve {
    std::string path;
    AnimProperty property = AnimProperty::Position;
    std::vector<AnimKey> keys;  // sorted by time
    // Linear between keys (the flag steps), held before the first and after the last.
    Vec3 Sample(float t) const;
};

struct AnimEvent {
    float time = 0.0f;
    std::string name;
};

// A clip: its name (what the playing-clip query answers), length and keys.
struct AnimClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimCurve> curves;
    std::vector<AnimEvent> events;  // sorted by time
};

// A state plays one clip; an empty clip name plays nothing (the state only waits).
struct AnimState {
    std::string name;
    int clip = -1;  // index into the controller's clips
    float speed = 1.0f;
};

enum class AnimParamType : uint8_t { Trigger, Bool, Int };

struct AnimParam {
    std::string name;
    AnimParamType type = AnimParamType::Bool;
    int defaultValue = 0;  // an int's value before anything sets it
};

// All conditions must hold: a trigger is set, a flag has the value, or an int equals it.
struct AnimCondition {
    int param = -1;
    bool value = true;
    int equals = 0;
};

// From a state (or any state, from = -1) to another when the conditions hold; with exitTime,
// only once the source state's clip has played to its end.
struct AnimTransition {
    int from = -1;
    int to = -1;
    bool exitTime = false;
    std::vector<AnimCondition> conditions;
};

struct AnimController {
    std::string name;
    std::vector<AnimClip> clips;
    std::vector<AnimState> states;
    std::vector<AnimParam> params;
    std::vector<AnimTransition> transitions;
    int defaultState = 0;
    // Every transition waits for a trigger: while none is set, none can be taken.
    bool triggersOnly = false;

    int FindState(std::string_view stateName) const;
    int FindParam(std::string_view paramName) const;

    // The controller file "anim/<path>.json", cached; null (with an error line) when missing or
    // malformed. Parts that name what is not there are logged and skipped.
    static std::shared_ptr<const AnimController> Load(std::string_view path);
    static std::shared_ptr<const AnimController> Parse(const nlohmann::json& doc,
                                                       std::string_view where);
    static void ClearCache();
};

// Reads one clip description; false (with a line naming `where`) when it is not one.
bool ParseAnimClip(const nlohmann::json& doc, std::string_view where, AnimClip& out);

}  // namespace engine
