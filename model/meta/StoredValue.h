// Reads of the meta game's stored values that tell a damaged value from an absent one, so that
// only the slot or item holding it starts afresh.
#pragma once

#include <string_view>

namespace catline {

// The int stored under `key` into `out`. Absent: `defaultValue` and true. Stored as another
// type or outside low..high: the error "Stored <key> <value> is not valid, starting afresh",
// `defaultValue` and false.
bool ReadStoredInt(std::string_view key, int defaultValue, int low, int high, int& out);

// The same for a number stored as text in the "0" format; text that is not a finite number
// counts as not valid.
bool ReadStoredNumber(std::string_view key, double defaultValue, double low, double high,
                      double& out);

// Writes `value` rounded half to even as "0" text; the rounded value.
double StoreNumber(std::string_view key, double value);

}  // namespace catline
