// Local save: the one facade through which the game reads and writes its stored preferences,
// with the fixed encodings of every kind of value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/Prefs.h"

namespace catline {

// Static typed access to the stored preferences. Keys named by an enumeration value take the
// value's name, which the caller supplies. Every set changes the store at once; SaveAll flushes.
class LocalSave {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    // GetInt brought into low..high (a high below low counts as low). A stored value outside
    // (a tampered save) logs "Stored <key> <value> is out of range, using <v>" as an error.
    static int GetIntInRange(std::string_view key, int defaultValue, int low, int high);

    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);

    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);

    // Stored as the int 1 or 0; true exactly when the stored int is 1.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);

    // Whether the key exists, whatever its type.
    static bool HasKey(std::string_view key);

    // 64-bit integers as decimal text. Malformed text logs "<text> Error:<why>" and reads as the
    // default; a key of another type reads as the default.
    static int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
    static void SetLong(std::string_view key, int64_t value);

    // Doubles as text in the "0" format (whole numbers). Malformed text logs like GetLong.
    // A NaN or infinite value is refused with an error line, keeping the stored one.
    static double GetDouble(std::string_view key, double defaultValue = 0.0);
    static void SetDouble(std::string_view key, double value);

    // A balance or stash (double text, whole and not negative). Malformed or not finite text logs
    // "<text> Error:<why>" and negative text "Stored <key> <text> is negative, read as 0"; both
    // read as 0. Text the game never writes (an exponent, a fraction) is logged and taken as it
    // reads. Absent or not text: 0.
    static double GetAmount(std::string_view key);

    // {"target":[...]} in compact JSON. Defined for int, int64_t, float, double, bool and
    // std::string in LocalSave.cpp, so that callers need not parse the JSON headers.
    template <class T>
    static void SetList(std::string_view key, const std::vector<T>& list);

    // An absent key, "" or text that does not read as such a list (error line) gives an empty list.
    template <class T>
    static std::vector<T> GetList(std::string_view key);

    // Flushes every pending value to disk now; false (with an error line) when that failed.
    static bool SaveAll();
    // Removes every key of the game: all progress is lost.
    static void DeleteAll();
};

}  // namespace catline
