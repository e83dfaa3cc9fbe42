#pragma once
// Whether a text is a date and time of day as RFC 3339 writes one
// ("2025-03-04T09:15:02Z", "2025-03-04t10:15:02.5+01:00"): the projects and
// seals store their times in that form, and a file edited by hand may hold
// anything in its place.

#include <string_view>

namespace sorvelt {

// A full date (a day that exists in the proleptic Gregorian calendar), "T"
// (or "t"), a time of day with an optional fraction of a second, and "Z"
// (or "z") or an offset of at most 23:59. A second of 60 is a leap second.
bool is_rfc3339_time(std::string_view text);

}  // namespace sorvelt
