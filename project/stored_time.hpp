#pragma once
// The times projects and seals store (`created`, `modified`, `sealed_at`).
// The shell writes UTC in RFC 3339 with whole seconds and the zone letter
// "Z", "2025-03-04T09:15:02Z"; other writers use the other forms of an RFC
// 3339 date-time: an offset ("+01:00", "-00:00"), a fraction of a second
// (".250"), lower-case "t" and "z". Every form opens and is kept as written;
// two texts name one moment when they are one instant.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sorvelt::project {

// A moment as an RFC 3339 date-time names it: whole seconds since
// 1970-01-01T00:00:00Z, and the digits of the fraction of a second as
// written (a leap second, :60, counts as the first second of the next
// minute).
struct Instant {
    std::int64_t seconds = 0;
    std::string fraction;
};

// The instant of an RFC 3339 date-time of a real calendar day: four digits
// of year, month 01 to 12, a day that the month has (29 February in leap
// years only), hours 00 to 23, minutes 00 to 59, seconds 00 to 60, an
// optional point and digits, then "Z" or an offset of hours 00 to 23 and
// minutes 00 to 59; "T" and "Z" in either case; nothing before or after.
// None for any other text.
std::optional<Instant> instant_of(std::string_view text);

bool is_date_time(std::string_view text);

// Whether both texts are date-times of one instant: 2021-05-02T08:00:00Z,
// 2021-05-02T09:00:00+01:00 and 2021-05-02t08:00:00.000z are one.
bool same_instant(std::string_view a, std::string_view b);

// The date-time in UTC with the letters in upper case and the fraction as
// written, "2021-05-02T08:00:00Z" for 2021-05-02T09:00:00+01:00; none when
// the text is no date-time, or when its offset carries the UTC year out of
// four digits.
std::optional<std::string> utc_form(std::string_view text);

}  // namespace sorvelt::project
