/*
 * Checks a stored value's type and range before handing it out, and writes numbers as rounded
 * text. Both readers put the default in `out` first, so a caller may ignore the returned flag and
 * still hold a defined value. They leave the store as it is: a damaged value stays there until its
 * owner writes over it.
 */
#include "model/meta/StoredValue.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "framework/save/LocalSave.h"
#include "framework/save/NumberText.h"
#include "framework/tools/Format.h"

namespace catline {
namespace {

void LogNotValid(std::string_view key, const std::string& value) {
    engine::Log::Error("Stored " + std::string(key) + " " + value + " is not valid, starting afresh");
}

}  // namespace

bool ReadStoredInt(std::string_view key, int defaultValue, int low, int high, int& out) {
    out = defaultValue;
    const std::optional<engine::PrefType> type = engine::Prefs::Store().TypeOf(key);
    if (!type) return true;
    if (*type != engine::PrefType::Int) {
        LogNotValid(key, "\"" + LocalSave::GetString(key) + "\"");
        return false;
    }
    const int stored = LocalSave::GetInt(key, defaultValue);
    if (stored < low || stored > high) {
        LogNotValid(key, std::to_string(stored));
        return false;
    }
    out = stored;
    return true;
}

bool ReadStoredNumber(std::string_view key, double defaultValue, double low, double high,
                      double& out) {
    out = defaultValue;
    const std::optional<engine::PrefType> type = engine::Prefs::Store().TypeOf(key);
    if (!type) return true;
    const std::string* text = engine::Prefs::Store().FindString(key);
    double value = 0.0;
    // A null `text` means the key exists but holds no string, so this test has to come before the
    // parse that dereferences it.
    if (text == nullptr || !ParseDouble(*text, value) || value < low || value > high) {
        LogNotValid(key, text != nullptr ? "\"" + *text + "\"" : "of another type");
        return false;
    }
    out = value;
    return true;
}

// Halves go to the even neighbour: 2.5 is stored as "2" and 3.5 as "4". Callers keep the returned
// value so that memory matches what a later read gives.
double StoreNumber(std::string_view key, double value) {
    const double rounded = RoundHalfEven(value);
    LocalSave::SetString(key, FormatDouble0(rounded));
    return rounded;
}

}  // namespace catline
