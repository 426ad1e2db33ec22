/*
 * Converts between a millisecond count and calendar fields, reads the device clock, and writes and
 * parses the general date text. FromCivil goes through DaysFromCivil and ToCivil through
 * CivilFromDays, its inverse. Splits into days round down through FloorDiv, so moments before 1970
 * land in the right day. Parsing fills a CivilTime through a Reader and checks the ranges before
 * converting, since FromCivil checks nothing.
 */
#include "framework/tools/DateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/platform/DeviceClock.h"

namespace catline {

namespace {

constexpr int64_t kMsPerDay = 86400000;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1 January 1970, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 -
    // 719468 gives 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out of the day count before dividing by 365, so the last day of a leap
    // year does not spill into the next.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, so 10 and 11 are January and February, and the year below
    // gains one for them.
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
}

// The month indexes the array, so it must be 1 to 12. By the leap rule 2000 has 29 days in
// February and 1900 has 28.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// C++ division cuts toward zero, so one is taken off when the signs differ and a remainder is
// left: -1 over 86400000 gives -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Seconds east of UTC of the device's zone at that universal second.
int64_t LocalOffsetSeconds(int64_t utcSeconds) {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // If the conversion fails the offset is 0, and local time then equals UTC.
    if (localtime_r(&t, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

// A small reader over the text being parsed.
struct Reader {
    std::string_view text;
    size_t pos = 0;

    void SkipSpaces() {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    }
    bool Char(char c) {
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    // Stops after maxDigits, leaving further digits for the next read to reject. Without a digit
    // it fails and leaves the output alone.
    bool Number(int maxDigits, int& out) {
        int digits = 0;
        int value = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < maxDigits) {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0) return false;
        out = value;
        return true;
    }
    // Only the text is raised to upper case, so the word passed in must already be upper case.
    bool Word(std::string_view word) {
        if (text.size() - pos < word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            char c = text[pos + i];
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            if (c != word[i]) return false;
        }
        pos += word.size();
        return true;
    }
    bool AtEnd() const { return pos == text.size(); }
};

}  // namespace

DateTime DateTime::FromCivil(const CivilTime& c) {
    const int64_t days =
        DaysFromCivil(c.year, static_cast<unsigned>(c.month), static_cast<unsigned>(c.day));
    return DateTime{days * kMsPerDay + ((int64_t{c.hour} * 60 + c.minute) * 60 + c.second) * 1000 +
                    c.millisecond};
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    return FromCivil(CivilTime{year, month, day, hour, minute, second, 0});
}

DateTime DateTime::UtcNow() {
    return DateTime{static_cast<int64_t>(std::floor(engine::DeviceClock::NowUnix() * 1000.0))};
}

DateTime DateTime::Now() {
    const DateTime utc = UtcNow();
    // The offset is looked up for this very moment, so daylight saving is included, and the
    // milliseconds are kept.
    return utc.AddMilliseconds(LocalOffsetSeconds(FloorDiv(utc.ms, 1000)) * 1000);
}

CivilTime DateTime::ToCivil() const {
    CivilTime c;
    const int64_t days = FloorDiv(ms, kMsPerDay);
    // Never negative, because days was rounded down: for ms = -1 days is -1 and rest 86399999,
    // which is 23:59:59.999 on 31 December 1969.
    int64_t rest = ms - days * kMsPerDay;
    CivilFromDays(days, c.year, c.month, c.day);
    c.millisecond = static_cast<int>(rest % 1000);
    rest /= 1000;
    c.second = static_cast<int>(rest % 60);
    rest /= 60;
    c.minute = static_cast<int>(rest % 60);
    c.hour = static_cast<int>(rest / 60);
    return c;
}

DateTime DateTime::Date() const { return DateTime{FloorDiv(ms, kMsPerDay) * kMsPerDay}; }

std::string DateTime::ToGeneralString() const {
    const CivilTime c = ToCivil();
    // Hours 0 and 12 both print as 12, and 13 prints as 1.
    const int hour12 = c.hour % 12 == 0 ? 12 : c.hour % 12;
    char buffer[48];
    std::snprintf(buffer, sizeof(buffer), "%d/%d/%04d %d:%02d:%02d %s", c.month, c.day, c.year,
                  hour12, c.minute, c.second, c.hour < 12 ? "AM" : "PM");
    return buffer;
}

bool DateTime::TryParseGeneral(std::string_view text, DateTime& out) {
    Reader r{text};
    CivilTime c;
    r.SkipSpaces();
    if (!r.Number(2, c.month) || !r.Char('/') || !r.Number(2, c.day) || !r.Char('/') ||
        !r.Number(4, c.year)) {
        return false;
    }
    // The month is checked before DaysInMonth uses it as an index.
    if (c.year < 1 || c.month < 1 || c.month > 12 || c.day < 1 ||
        c.day > DaysInMonth(c.year, c.month)) {
        return false;
    }
    r.SkipSpaces();
    // A text that ends after the date keeps the default time of 00:00:00.
    if (!r.AtEnd()) {
        if (!r.Number(2, c.hour) || !r.Char(':') || !r.Number(2, c.minute)) return false;
        // Seconds may be left out, but a second colon must be followed by digits.
        if (r.Char(':') && !r.Number(2, c.second)) return false;
        r.SkipSpaces();
        bool pm = false;
        bool twelveHour = false;
        if (r.Word("AM")) {
            twelveHour = true;
        } else if (r.Word("PM")) {
            twelveHour = pm = true;
        }
        r.SkipSpaces();
        if (!r.AtEnd() || c.minute > 59 || c.second > 59) return false;
        if (twelveHour) {
            if (c.hour < 1 || c.hour > 12) return false;
            // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
            c.hour = c.hour % 12 + (pm ? 12 : 0);
        } else if (c.hour > 23) {
            return false;
        }
    }
    out = FromCivil(c);
    return true;
}

int64_t WholeDaysBetween(DateTime later, DateTime earlier) {
    return (later.ms - earlier.ms) / kMsPerDay;
}

}  // namespace catline
