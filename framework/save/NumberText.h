// Number text: how 64-bit integers and doubles are written into and read back from the stored
// preferences (plain decimal digits, never an exponent), shared by every owner of such values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace catline {

// The "0" format: a whole number written as plain digits ("-" when negative, never an exponent
// or a separator). Below 1e15 the value is cut to 15 significant digits and rounded with halves
// away from zero (2.5 gives "3"); from 1e15 on it is rounded with halves away from zero and
// written with the fewest digits that read back to that same double, zeros after them, so a
// stored balance never drifts (1e30 gives "1" and thirty zeros). A result of zero is "0"
// whatever the sign. NaN and infinities give "NaN", "Infinity", "-Infinity", which ParseDouble
// refuses, so callers must not store them.
std::string FormatDouble0(double value);

// Decimal text to a finite double: optional surrounding blanks, an optional sign, digits with an
// optional point and an optional exponent. On failure `out` is 0, `error` (when given) says why
// and it returns false.
bool ParseDouble(std::string_view text, double& out, std::string* error = nullptr);

// Decimal digits with a leading "-" when negative.
std::string FormatLong(int64_t value);

// Strict: exactly what FormatLong writes (an optional "-" and digits, in range), nothing around.
bool ParseLong(std::string_view text, int64_t& out, std::string* error = nullptr);

}  // namespace catline
