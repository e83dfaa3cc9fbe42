#pragma once
// The form in which projects and seals store their times: UTC in RFC 3339
// with whole seconds and the zone letter "Z", "2025-03-04T09:15:02Z". The
// shell writes every stored time this way; a text in any other form was
// written by hand or by another program.

#include <string_view>

namespace sorvelt::project {

// Whether the text is such a time of a real calendar day: four digits of
// year from 0001, month 01 to 12, a day that the month has (29 February in
// leap years only), hours 00 to 23, minutes and seconds 00 to 59, nothing
// before or after.
bool is_stored_time(std::string_view text);

}  // namespace sorvelt::project
