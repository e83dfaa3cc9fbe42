/*
 * Parses RFC 3339 date-times into seconds from 1970-01-01 UTC with the fraction kept as digits,
 * compares two as instants and rewrites one in UTC. All checking of the text is in instant_of,
 * which the other public functions go through. days_from_civil and civil_from_days are inverses,
 * and both count years from 1 March so that a leap day comes last in its year.
 */
#include "project/stored_time.hpp"

#include <array>
#include <cstdio>

namespace sorvelt::project {
namespace {

// The decimal value of text[at, at + digits), or -1 when one is no digit.
int number_at(std::string_view text, std::size_t at, std::size_t digits) {
    // Does not check the length, so the caller must know that the digits lie inside text;
    // instant_of tests the sizes of the text and the zone first.
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in(int year, int month) {
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be in 1 to 12, as it indexes the table.
    return month == 2 && leap(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// Days from 1970-01-01 to the date in the proleptic Gregorian calendar
// (Hinnant's days_from_civil).
std::int64_t days_from_civil(int year, int month, int day) {
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    // Floors the division for years before 0 too, so of_era stays in 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t of_era = y - era * 400;
    // Months count from March as 0, and the formula gives the days before each: 0 for March, 31
    // for April, 306 for January.
    const std::int64_t day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t day_of_era = of_era * 365 + of_era / 4 - of_era / 100 + day_of_year;
    // An era of 400 years has 146097 days, and 719468 is the day number of 1970-01-01 counted from
    // 0000-03-01, so that date gives 0.
    return era * 146097 + day_of_era - 719468;
}

struct Civil {
    int year, month, day;
};

Civil civil_from_days(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t day_of_era = days - era * 146097;
    // Takes out the leap days before dividing by 365; without this the last day of an era, 146096,
    // would give year 400 instead of 399.
    const std::int64_t of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const std::int64_t day_of_year = day_of_era - (365 * of_era + of_era / 4 - of_era / 100);
    const std::int64_t shifted_month = (5 * day_of_year + 2) / 153;
    const int day = static_cast<int>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
    const int month = static_cast<int>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
    // January and February were counted with the year before, so they get their year back here.
    return {static_cast<int>(of_era + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

std::string_view without_trailing_zeros(std::string_view digits) {
    while (!digits.empty() && digits.back() == '0') digits.remove_suffix(1);
    return digits;
}

}  // namespace

std::optional<Instant> instant_of(std::string_view text) {
    // "YYYY-MM-DDTHH:MM:SS", then the fraction and the zone.
    if (text.size() < 20) return std::nullopt;
    constexpr std::string_view form = "YYYY-MM-DDTHH:MM:SS";
    // Position 10 is left out because the T may also be lower case and is tested on its own.
    for (const std::size_t at : {4u, 7u, 13u, 16u}) {
        if (text[at] != form[at]) return std::nullopt;
    }
    if (text[10] != 'T' && text[10] != 't') return std::nullopt;
    const int year = number_at(text, 0, 4);
    const int month = number_at(text, 5, 2);
    const int day = number_at(text, 8, 2);
    const int hour = number_at(text, 11, 2);
    const int minute = number_at(text, 14, 2);
    const int second = number_at(text, 17, 2);
    // The -1 of number_at fails these tests, and the month is settled here before days_in uses it.
    if (year < 0 || month < 1 || month > 12 || day < 1 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
    // Second 60 is accepted for leap seconds at any minute and counts as the first second of the
    // next one, so 23:59:60 equals 00:00:00 of the following day.
    if (day > days_in(year, month) || hour > 23 || minute > 59 || second > 60) return std::nullopt;
    std::size_t at = 19;
    Instant instant;
    if (text[at] == '.') {
        const std::size_t first = ++at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        if (at == first) return std::nullopt;
        // Kept as text, so no digit is lost however long the fraction is.
        instant.fraction = std::string(text.substr(first, at - first));
    }
    std::int64_t offset_minutes = 0;
    const std::string_view zone = text.substr(at);
    if (zone == "Z" || zone == "z") {
        offset_minutes = 0;
    } else if (zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && zone[3] == ':') {
        const int offset_hour = number_at(zone, 1, 2);
        const int offset_minute = number_at(zone, 4, 2);
        if (offset_hour < 0 || offset_hour > 23 || offset_minute < 0 || offset_minute > 59) return std::nullopt;
        // The sign comes from its character and not from the hour, so -00:30 is still negative.
        offset_minutes = (zone[0] == '-' ? -1 : 1) * (offset_hour * 60 + offset_minute);
    } else {
        return std::nullopt;
    }
    // The offset is subtracted to reach UTC: 01:00+02:00 is 23:00 of the day before.
    instant.seconds = days_from_civil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second -
                      offset_minutes * 60;
    return instant;
}

bool is_date_time(std::string_view text) { return instant_of(text).has_value(); }

bool same_instant(std::string_view a, std::string_view b) {
    const auto x = instant_of(a);
    const auto y = instant_of(b);
    // Trailing zeros do not count, so .50 equals .5 and .0 equals no fraction; texts that do not
    // parse are never the same instant.
    return x && y && x->seconds == y->seconds &&
           without_trailing_zeros(x->fraction) == without_trailing_zeros(y->fraction);
}

std::optional<std::string> utc_form(std::string_view text) {
    const auto instant = instant_of(text);
    if (!instant) return std::nullopt;
    // Floors towards the earlier day: -1 second gives day -1 and 86399 seconds into it, which is
    // 1969-12-31T23:59:59.
    const std::int64_t days = instant->seconds >= 0 ? instant->seconds / 86400 : (instant->seconds - 86399) / 86400;
    const std::int64_t of_day = instant->seconds - days * 86400;
    const Civil date = civil_from_days(days);
    // An offset can carry 0000-01-01 or 9999-12-31 out of four digits of year.
    if (date.year < 0 || date.year > 9999) return std::nullopt;
    char out[32];
    std::snprintf(out, sizeof out, "%04d-%02d-%02dT%02d:%02d:%02d", date.year, date.month, date.day,
                  static_cast<int>(of_day / 3600), static_cast<int>(of_day / 60 % 60), static_cast<int>(of_day % 60));
    std::string form = out;
    // Offsets are whole minutes, so the fraction carries over unchanged, trailing zeros included.
    if (!instant->fraction.empty()) form += "." + instant->fraction;
    return form + "Z";
}

}  // namespace sorvelt::project
