/*
 * Turns JSON text into animation clips and controllers whose references by name have become plain
 * indices. Load looks in its cache, reads and parses the file, and hands the document to Parse,
 * which builds clips, parameters, states and transitions in that order because the later ones look
 * up the earlier. Clips come either inline or from their own files through a second cache, and
 * both routes end in ParseAnimClip. Most malformed parts are logged and dropped while the rest is
 * kept. Sample depends on the key order that ParseAnimClip establishes.
 */
#include "engine/anim/AnimClip.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Assets.h"
#include "engine/resources/JsonMember.h"

namespace engine {
namespace {

// The match is exact and case-sensitive, and `out` keeps its old value when nothing matches.
bool ParseProperty(std::string_view text, AnimProperty& out) {
    static const std::pair<std::string_view, AnimProperty> kNames[] = {
        {"position", AnimProperty::Position},
        {"rotation", AnimProperty::Rotation},
        {"scale", AnimProperty::Scale},
        {"active", AnimProperty::Active},
        {"alpha", AnimProperty::Alpha}};
    for (const auto& [name, prop] : kNames) {
        if (name == text) {
            out = prop;
            return true;
        }
    }
    return false;
}

// Non-finite values are refused here so that they can't reach the time comparisons used for
// sorting and sampling.
bool Number(const nlohmann::json& j) { return j.is_number() && std::isfinite(j.get<double>()); }

// [t, x, y, z] for vectors, [t, v] for a flag or an alpha.
bool ParseKey(const nlohmann::json& j, AnimProperty prop, AnimKey& key) {
    // The length must match exactly: [0.5, 1] is a valid alpha key but a malformed position key.
    const size_t want = (prop == AnimProperty::Active || prop == AnimProperty::Alpha) ? 2 : 4;
    if (!j.is_array() || j.size() != want) return false;
    for (const auto& v : j) {
        if (!Number(v) && !v.is_boolean()) return false;
    }
    // A boolean counts as 1 or 0 in any slot, so the active key [0.5, true] becomes time 0.5 and
    // value (1, 0, 0).
    auto f = [&](size_t i) {
        return j[i].is_boolean() ? (j[i].get<bool>() ? 1.0f : 0.0f) : j[i].get<float>();
    };
    key.time = f(0);
    key.value = want == 2 ? Vec3{f(1), 0, 0} : Vec3{f(1), f(2), f(3)};
    // A negative time fails the key, and with it the caller drops the whole curve.
    return key.time >= 0.0f;
}

// The transparent comparator std::less<> lets Load search with a string_view without first
// building a string.
std::map<std::string, std::shared_ptr<const AnimController>, std::less<>>& ControllerCache() {
    static std::map<std::string, std::shared_ptr<const AnimController>, std::less<>> cache;
    return cache;
}

// A map keeps its elements in place when others are added, so the pointers LoadClip returns stay
// valid until ClearCache.
std::map<std::string, AnimClip, std::less<>>& ClipCache() {
    static std::map<std::string, AnimClip, std::less<>> cache;
    return cache;
}

// A clip file "anim/<path>.json", cached.
const AnimClip* LoadClip(const std::string& path) {
    // Only successful clips are stored. A missing or malformed file is read and logged again on
    // the next request, unlike a failed controller, which Load remembers.
    auto& cache = ClipCache();
    if (auto it = cache.find(path); it != cache.end()) return &it->second;
    const std::string file = "anim/" + path + ".json";
    auto text = Assets::ReadText(file);
    if (!text) {
        Log::Error("Animation clip missing: " + file);
        return nullptr;
    }
    // With exceptions turned off by the last argument, a syntax error yields a discarded value,
    // which is tested below.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    AnimClip clip;
    if (doc.is_discarded() || !ParseAnimClip(doc, file, clip)) {
        Log::Error("Animation clip malformed: " + file);
        return nullptr;
    }
    return &cache.emplace(path, std::move(clip)).first->second;
}

}  // namespace

Vec3 AnimCurve::Sample(float t) const {
    if (keys.empty()) return {};
    // Together with the next check this leaves only times strictly between the first and last key,
    // so the search below finds neither begin() nor end() and `it - 1` is valid.
    if (t <= keys.front().time || keys.size() == 1) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Finds the first key later than t. When two keys share a time, the later one in the list
    // becomes `a`, so keys at 0, 1, 1 and 2 make the value jump at exactly 1.
    auto it = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float v, const AnimKey& k) { return v < k.time; });
    const AnimKey& b = *it;
    const AnimKey& a = *(it - 1);
    // A flag holds the earlier key's value until the next key's time: with 1 at 0 s and 0 at 0.5
    // s, t = 0.4 still gives 1.
    if (property == AnimProperty::Active) return a.value;
    const float span = b.time - a.time;
    // With keys at 1 and 3, t = 1.5 gives a fraction of 0.25. Rotations are blended as plain
    // angles, so going from 350 to 10 degrees passes through 180 rather than crossing 0.
    return span > 0.0f ? Lerp(a.value, b.value, (t - a.time) / span) : b.value;
}

// Only a document that isn't an object or has no text name fails, and then `out` is untouched.
// Other problems fall back to defaults or drop the curve or event concerned.
bool ParseAnimClip(const nlohmann::json& doc, std::string_view where, AnimClip& out) {
    const std::string at(where);
    if (!doc.is_object() || !doc.contains("name") || !doc["name"].is_string()) {
        Log::Error("Animation clip without a name in " + at);
        return false;
    }
    // Clears whatever the caller's clip held, since curves and events are appended below.
    out = AnimClip{};
    out.name = doc["name"].get<std::string>();
    if (doc.contains("length") && Number(doc["length"])) out.length = doc["length"].get<float>();
    // A positive length is also needed by the event clamp further down, because std::clamp
    // requires its upper bound not to be below its lower one. An absent length keeps the default
    // of 1 without a warning.
    if (!(out.length > 0.0f)) {
        Log::Warning("Animation clip " + out.name + " in " + at +
                     ": length must be above 0; 1 used");
        out.length = 1.0f;
    }
    if (doc.contains("loop") && doc["loop"].is_boolean()) out.loop = doc["loop"].get<bool>();
    if (auto it = doc.find("curves"); it != doc.end() && it->is_array()) {
        for (const auto& c : *it) {
            AnimCurve curve;
            const std::string prop = JsonText(c, "property", "", at);
            if (!c.is_object() || !ParseProperty(prop, curve.property)) {
                Log::Warning("Animation clip " + out.name + " in " + at +
                             ": a curve with an unknown property \"" + prop + "\" is skipped");
                continue;
            }
            curve.path = JsonText(c, "path", "", at);
            // One bad key rejects the whole curve instead of leaving a gap that would be
            // interpolated across.
            bool good = c.contains("keys") && c["keys"].is_array();
            if (good) {
                for (const auto& k : c["keys"]) {
                    AnimKey key;
                    if (!ParseKey(k, curve.property, key)) {
                        good = false;
                        break;
                    }
                    curve.keys.push_back(key);
                }
            }
            // An empty key list is rejected too, so each curve stored by this function has at
            // least one key.
            if (!good || curve.keys.empty()) {
                Log::Warning("Animation clip " + out.name + " in " + at + ": the " + prop +
                             " curve of \"" + curve.path + "\" has malformed keys and is skipped");
                continue;
            }
            // Sample's binary search needs this order. Stability keeps keys with equal times in
            // file order, which decides the value on each side of a jump.
            std::stable_sort(curve.keys.begin(), curve.keys.end(),
                             [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
            out.curves.push_back(std::move(curve));
        }
    }
    if (auto it = doc.find("events"); it != doc.end() && it->is_array()) {
        for (const auto& e : *it) {
            if (!e.is_object() || !e.contains("time") || !Number(e["time"]) ||
                !e.contains("name") || !e["name"].is_string()) {
                Log::Warning("Animation clip " + out.name + " in " + at +
                             ": a malformed event is skipped");
                continue;
            }
            // Out-of-range events are moved to the nearest end rather than dropped: in a clip of
            // length 2, an event at 2.5 lands at 2 and one at -1 lands at 0.
            const float t = std::clamp(e["time"].get<float>(), 0.0f, out.length);
            out.events.push_back({t, e["name"].get<std::string>()});
        }
        std::stable_sort(out.events.begin(), out.events.end(),
                         [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
    }
    return true;
}

// The first match wins, so a later state with a duplicate name can't be reached by name. The
// result is an index into `states`, or -1.
int AnimController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

int AnimController::FindParam(std::string_view paramName) const {
    for (size_t i = 0; i < params.size(); ++i) {
        if (params[i].name == paramName) return static_cast<int>(i);
    }
    return -1;
}

// Returns null only when the document isn't an object or no state survives. Every index stored in
// the result has been checked against its list, with -1 kept for "no clip" and "any state".
std::shared_ptr<const AnimController> AnimController::Parse(const nlohmann::json& doc,
                                                            std::string_view where) {
    const std::string at(where);
    if (!doc.is_object()) {
        Log::Error("Animation controller malformed: " + at);
        return nullptr;
    }
    auto c = std::make_shared<AnimController>();
    c->name = JsonText(doc, "name", at, at);
    // Searches the clips accepted so far, so it serves both the duplicate check and, once the list
    // is complete, the states' lookup.
    auto findClip = [&](std::string_view name) {
        for (size_t i = 0; i < c->clips.size(); ++i) {
            if (c->clips[i].name == name) return static_cast<int>(i);
        }
        return -1;
    };
    if (auto it = doc.find("clips"); it != doc.end() && it->is_array()) {
        for (const auto& clipDoc : *it) {
            AnimClip clip;
            // A text entry names a clip file of its own, while an object is a clip written inline.
            // The shared clip is copied, so the controller doesn't depend on the clip cache
            // afterwards.
            if (clipDoc.is_string()) {
                const AnimClip* shared = LoadClip(clipDoc.get<std::string>());
                if (!shared) continue;
                clip = *shared;
            } else if (!ParseAnimClip(clipDoc, at, clip)) {
                continue;
            }
            // Duplicates are judged by the name inside the clip, not by its path, because states
            // refer to clips by that name.
            if (findClip(clip.name) >= 0) {
                Log::Warning("Animation controller " + at + ": clip " + clip.name +
                             " appears twice; the first is kept");
                continue;
            }
            c->clips.push_back(std::move(clip));
        }
    }
    if (auto it = doc.find("parameters"); it != doc.end() && it->is_array()) {
        for (const auto& p : *it) {
            const std::string name = JsonText(p, "name", "", at);
            const std::string type = JsonText(p, "type", "", at);
            if (name.empty() || (type != "bool" && type != "trigger" && type != "int")) {
                Log::Warning("Animation controller " + at + ": a malformed parameter is skipped");
                continue;
            }
            AnimParam param{name, type == "bool"  ? AnimParamType::Bool
                                  : type == "int" ? AnimParamType::Int
                                                  : AnimParamType::Trigger};
            // Only a whole number is taken as the default; a JSON true or 1.5 is ignored and
            // leaves 0.
            if (auto d = p.find("default"); d != p.end() && d->is_number_integer()) {
                param.defaultValue = d->get<int>();
            }
            c->params.push_back(std::move(param));
        }
    }
    if (auto it = doc.find("states"); it != doc.end() && it->is_array()) {
        for (const auto& s : *it) {
            const std::string name = JsonText(s, "name", "", at);
            if (name.empty()) {
                Log::Warning("Animation controller " + at + ": a state without a name is skipped");
                continue;
            }
            AnimState state;
            state.name = name;
            const std::string clip = JsonText(s, "clip", "", at);
            // No clip name is legal and gives -1, a state that only waits. A name that finds
            // nothing also gives -1, so the next check uses the text to tell the two apart.
            state.clip = clip.empty() ? -1 : findClip(clip);
            if (!clip.empty() && state.clip < 0) {
                Log::Warning("Animation controller " + at + ": state " + name +
                             " names a missing clip " + clip + " and is skipped");
                continue;
            }
            if (s.contains("speed") && Number(s["speed"])) {
                // Negative speeds become 0, so -1 is stored as 0.
                state.speed = std::max(0.0f, s["speed"].get<float>());
            }
            c->states.push_back(std::move(state));
        }
    }
    // Past this point the list isn't empty, which makes front() and the fallback index 0 below
    // valid.
    if (c->states.empty()) {
        Log::Error("Animation controller " + at + " has no usable state");
        return nullptr;
    }
    const std::string def = JsonText(doc, "default", c->states.front().name, at);
    c->defaultState = std::max(0, c->FindState(def));
    if (c->FindState(def) < 0) {
        Log::Warning("Animation controller " + at + ": default state " + def +
                     " is missing; the first state is used");
    }
    if (auto it = doc.find("transitions"); it != doc.end() && it->is_array()) {
        for (const auto& t : *it) {
            if (!t.is_object()) continue;
            AnimTransition tr;
            const std::string from = JsonText(t, "from", "*", at);
            const std::string to = JsonText(t, "to", "", at);
            // Here -1 can mean either "*" or an unknown state. The test of `good` below compares
            // the text again, otherwise a misspelt source would turn into a transition from any
            // state.
            tr.from = from == "*" ? -1 : c->FindState(from);
            tr.to = c->FindState(to);
            tr.exitTime = JsonFlag(t, "exitTime", false, at);
            bool good = tr.to >= 0 && (from == "*" || tr.from >= 0);
            if (auto w = t.find("when"); good && w != t.end() && w->is_array()) {
                for (const auto& cond : *w) {
                    AnimCondition ac;
                    // The first recognised key decides the kind, so a condition holding both
                    // "trigger" and "bool" is read as a trigger. The parameter must exist and have
                    // that same type.
                    if (cond.is_object() && cond.contains("trigger") &&
                        cond["trigger"].is_string()) {
                        ac.param = c->FindParam(cond["trigger"].get<std::string>());
                        good = ac.param >= 0 && c->params[static_cast<size_t>(ac.param)].type ==
                                                    AnimParamType::Trigger;
                    } else if (cond.is_object() && cond.contains("bool") &&
                               cond["bool"].is_string()) {
                        ac.param = c->FindParam(cond["bool"].get<std::string>());
                        // An omitted value means true, so naming just the flag requires it to be
                        // set.
                        ac.value = JsonFlag(cond, "value", true, at);
                        good = ac.param >= 0 &&
                               c->params[static_cast<size_t>(ac.param)].type == AnimParamType::Bool;
                    } else if (cond.is_object() && cond.contains("int") &&
                               cond["int"].is_string() && cond.contains("equals") &&
                               cond["equals"].is_number_integer()) {
                        ac.param = c->FindParam(cond["int"].get<std::string>());
                        ac.equals = cond["equals"].get<int>();
                        good = ac.param >= 0 &&
                               c->params[static_cast<size_t>(ac.param)].type == AnimParamType::Int;
                    } else {
                        good = false;
                    }
                    // One bad condition discards the whole transition, since dropping the
                    // condition alone would let the transition happen more easily than the data
                    // says.
                    if (!good) break;
                    tr.conditions.push_back(ac);
                }
            }
            // A transition with neither a condition nor an exit time has nothing to wait for, so
            // it is skipped with the same warning.
            if (!good || (tr.conditions.empty() && !tr.exitTime)) {
                Log::Warning("Animation controller " + at + ": transition " + from + " -> " + to +
                             " names a missing state or parameter and is skipped");
                continue;
            }
            c->transitions.push_back(std::move(tr));
        }
    }
    // One trigger among a transition's conditions is enough, as all of them must hold. A
    // transition with only an exit time makes this false, while a controller without transitions
    // gets true.
    c->triggersOnly = std::all_of(c->transitions.begin(), c->transitions.end(), [&](const auto& t) {
        return std::any_of(t.conditions.begin(), t.conditions.end(), [&](const AnimCondition& k) {
            return c->params[static_cast<size_t>(k.param)].type == AnimParamType::Trigger;
        });
    });
    return c;
}

std::shared_ptr<const AnimController> AnimController::Load(std::string_view path) {
    auto& cache = ControllerCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const std::string file = "anim/" + std::string(path) + ".json";
    std::shared_ptr<const AnimController> result;
    if (auto text = Assets::ReadText(file)) {
        nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
        if (doc.is_discarded()) {
            Log::Error("Animation controller malformed: " + file);
        } else {
            result = Parse(doc, file);
        }
    } else {
        Log::Error("Animation controller missing: " + file);
    }
    // Null results are cached as well, so a broken controller is read and logged once and stays
    // null until ClearCache.
    cache.emplace(std::string(path), result);
    return result;
}

// Controllers already handed out live on through their shared pointers, with their own copies of
// the clips; later loads read the files again.
void AnimController::ClearCache() {
    ControllerCache().clear();
    ClipCache().clear();
}

}  // namespace engine
