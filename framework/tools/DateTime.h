#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace catline {

// Calendar fields of a DateTime.
struct CivilTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// A date and time without a zone (the caller knows whether it is local or universal),
// held as milliseconds since 1970-01-01 00:00.
struct DateTime {
    int64_t ms = 0;

    static DateTime FromCivil(const CivilTime& civil);
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0);
    // The device clock, universal and in the device's time zone.
    static DateTime UtcNow();
    static DateTime Now();

    CivilTime ToCivil() const;
    // 00:00 of the same day.
    DateTime Date() const;
    DateTime AddDays(int days) const { return DateTime{ms + int64_t{days} * 86400000}; }
    DateTime AddMilliseconds(int64_t delta) const { return DateTime{ms + delta}; }

    // The en-US general format: "1/5/2024 3:04:05 PM".
    std::string ToGeneralString() const;
    // Reads what ToGeneralString writes; also without seconds, without time, or on a 24-hour
    // clock without AM/PM. False (and `out` untouched) for anything else.
    static bool TryParseGeneral(std::string_view text, DateTime& out);

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

// Whole days from `earlier` to `later`, cut toward zero (23:59 apart is 0 days).
int64_t WholeDaysBetween(DateTime later, DateTime earlier);

}  // namespace catline
