/*
 * Reads and writes the game's saved values through the engine's Prefs store. Ints, floats and
 * strings pass straight through, bools become 0 or 1, and 64-bit integers, doubles and lists are
 * kept as text. Reads of such text fall back to a default, zero or an empty list when it cannot be
 * parsed, while SetDouble refuses values that would not read back. SaveAll is the separate step
 * that asks Prefs to save.
 */
#include "framework/save/LocalSave.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "framework/save/NumberText.h"
#include "framework/save/Serialization.h"

namespace catline {
namespace {

using engine::Prefs;

// The text under `key` read by `parse`; absent, not text or malformed (logged) gives the default.
template <class T>
T ReadNumber(std::string_view key, T defaultValue,
             bool (*parse)(std::string_view, T&, std::string*)) {
    const std::string* text = Prefs::Store().FindString(key);
    if (!text) return defaultValue;
    // Parsing goes into a local, so a failed parse cannot leak a half-read value to the caller.
    T value{};
    std::string why;
    if (parse(*text, value, &why)) return value;
    engine::Log::Error(*text + " Error:" + why);
    return defaultValue;
}

}  // namespace

int LocalSave::GetInt(std::string_view key, int defaultValue) {
    return Prefs::GetInt(key, defaultValue);
}
void LocalSave::SetInt(std::string_view key, int value) { Prefs::SetInt(key, value); }

int LocalSave::GetIntInRange(std::string_view key, int defaultValue, int low, int high) {
    // A malformed table can give a top below the bottom; std::clamp must not see that.
    const int top = std::max(low, high);
    // The default goes through the clamp too. With a range of 0 to 9 a stored 12 is logged and
    // returned as 9; with low 3 and high 1, top becomes 3 and the result is 3. The stored number
    // itself is not rewritten.
    const int stored = GetInt(key, defaultValue);
    const int value = std::clamp(stored, low, top);
    if (value != stored) {
        engine::Log::Error("Stored " + std::string(key) + " " + std::to_string(stored) +
                           " is out of range, using " + std::to_string(value));
    }
    return value;
}

float LocalSave::GetFloat(std::string_view key, float defaultValue) {
    return Prefs::GetFloat(key, defaultValue);
}
void LocalSave::SetFloat(std::string_view key, float value) { Prefs::SetFloat(key, value); }

std::string LocalSave::GetString(std::string_view key, std::string_view defaultValue) {
    return Prefs::GetString(key, defaultValue);
}
void LocalSave::SetString(std::string_view key, std::string_view value) {
    Prefs::SetString(key, value);
}

bool LocalSave::GetBool(std::string_view key, bool defaultValue) {
    // Only exactly 1 counts as true; a stored 2 reads as false even when the default is true.
    return Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}
void LocalSave::SetBool(std::string_view key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }

bool LocalSave::HasKey(std::string_view key) { return Prefs::HasKey(key); }

int64_t LocalSave::GetLong(std::string_view key, int64_t defaultValue) {
    return ReadNumber(key, defaultValue, ParseLong);
}

void LocalSave::SetLong(std::string_view key, int64_t value) {
    // Stored as text because the int calls of Prefs used here carry an int, which is too narrow
    // for 64 bits. GetLong is the matching reader; GetInt is not.
    Prefs::SetString(key, FormatLong(value));
}

double LocalSave::GetDouble(std::string_view key, double defaultValue) {
    return ReadNumber(key, defaultValue, ParseDouble);
}

// A stricter GetDouble for amounts that must not be negative: absent or malformed text and values
// below zero all give 0, so a stored -5 is logged and read as 0.
double LocalSave::GetAmount(std::string_view key) {
    const std::string* text = Prefs::Store().FindString(key);
    if (!text) return 0.0;
    double value = 0.0;
    std::string why;
    const auto said = [&](const std::string& what) {
        engine::Log::Error("Stored " + std::string(key) + " " + *text + " " + what);
    };
    if (!ParseDouble(*text, value, &why)) {
        engine::Log::Error(*text + " Error:" + why);
        return 0.0;
    }
    if (value < 0.0) {
        said("is negative, read as 0");
        return 0.0;
    }
    // The value is formatted again and compared with the stored text. A difference is only logged;
    // the parsed value is still returned.
    if (FormatDouble0(value) != *text) said("is not a whole number as the game writes it");
    return value;
}

// Writes happen only after both checks pass, so a refused value leaves the earlier entry under the
// key untouched.
void LocalSave::SetDouble(std::string_view key, double value) {
    if (!std::isfinite(value)) {
        // Stored, it would read back as 0 and wipe the balance; the last good value stays.
        engine::Log::Error("LocalSave: refused to store " + FormatDouble0(value) + " under \"" +
                           std::string(key) + "\"");
        return;
    }
    // Within 15 digits of the largest double the text rounds past it and would read back as 0.
    std::string text = FormatDouble0(value);
    double back = 0.0;
    // Only the success of the parse matters. The value read back is not compared with the
    // original, so rounding done by FormatDouble0 is accepted.
    if (!ParseDouble(text, back)) {
        engine::Log::Error("LocalSave: refused to store " + text + " under \"" + std::string(key) +
                           "\" (it would not read back)");
        return;
    }
    Prefs::SetString(key, text);
}

// CrashCallBack::FlushAndLog calls this before its log line and ignores the result; other callers
// can use it to notice a failed save.
bool LocalSave::SaveAll() { return Prefs::Save(); }

// Values already copied out of the store, such as GradeMgr::m_curGrade, are not reset by this
// call.
void LocalSave::DeleteAll() { Prefs::DeleteAll(); }

template <class T>
void LocalSave::SetList(std::string_view key, const std::vector<T>& list) {
    // The list is wrapped in a Serialization object, and GetList expects that same wrapper when it
    // reads the text back.
    SetString(key, Serialization<T>(list).ToJson());
}

template <class T>
std::vector<T> LocalSave::GetList(std::string_view key) {
    const std::string* text = engine::Prefs::Store().FindString(key);
    // Empty text counts as an empty list and skips the JSON reader.
    if (!text || text->empty()) return {};
    std::optional<Serialization<T>> wrapper =
        Serialization<T>::FromJson(*text, "list \"" + std::string(key) + "\"");
    // Unreadable text also gives an empty list, so a caller cannot tell it from a list that was
    // stored empty.
    return wrapper ? std::move(wrapper->target) : std::vector<T>{};
}

// The kinds of list the game stores.
template void LocalSave::SetList<int>(std::string_view, const std::vector<int>&);
// The template bodies are defined in this source file, so other files can link only against the
// element types instantiated here. A new element type needs its own SetList and GetList pair.
template std::vector<int> LocalSave::GetList<int>(std::string_view);
template void LocalSave::SetList<int64_t>(std::string_view, const std::vector<int64_t>&);
template std::vector<int64_t> LocalSave::GetList<int64_t>(std::string_view);
template void LocalSave::SetList<float>(std::string_view, const std::vector<float>&);
template std::vector<float> LocalSave::GetList<float>(std::string_view);
template void LocalSave::SetList<double>(std::string_view, const std::vector<double>&);
template std::vector<double> LocalSave::GetList<double>(std::string_view);
template void LocalSave::SetList<bool>(std::string_view, const std::vector<bool>&);
template std::vector<bool> LocalSave::GetList<bool>(std::string_view);
template void LocalSave::SetList<std::string>(std::string_view, const std::vector<std::string>&);
template std::vector<std::string> LocalSave::GetList<std::string>(std::string_view);

}  // namespace catline
