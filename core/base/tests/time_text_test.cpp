/*
 * Runs is_rfc3339_time over a table of texts, each paired with the answer expected, so a new case
 * is one more row. The accepted rows vary the letter case, the fraction, the offset and the leap
 * days; the refused rows break either the form, such as a missing zone, or a range, such as month
 * 13.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/base/time_text.hpp"

namespace sorvelt {
namespace {

TEST(TimeText, TakesTheDateAndTimeOfRfc3339AndNothingElse) {
    // The century rows belong together: 2000 has a 29 February because 400 divides it, while 1900
    // has none.
    const struct {
        const char* text;
        bool time;
    } cases[] = {
        {"2025-03-04T09:15:02Z", true},
        {"2025-03-04t09:15:02z", true},
        {"1985-04-12T23:20:50.52Z", true},
        {"1996-12-19T16:39:57-08:00", true},
        {"1990-12-31T15:59:60-08:00", true},  // a leap second
        {"2024-02-29T00:00:00Z", true},
        {"2000-02-29T00:00:00Z", true},
        {"0001-01-01T00:00:00+23:59", true},
        {"", false},
        {"not a date", false},
        {"c", false},
        {"<script>alert(1)</script>", false},
        {"2025-03-04", false},
        {"2025-03-04T09:15Z", false},
        {"2025-03-04 09:15:02Z", false},
        {"2025-03-04T09:15:02", false},
        {"2025-03-04T09:15:02Z ", false},
        {" 2025-03-04T09:15:02Z", false},
        {"2025-03-04T09:15:02.Z", false},
        {"2025-03-04T09:15:02+0100", false},
        {"2025-03-04T09:15:02+24:00", false},
        {"2025-13-04T09:15:02Z", false},
        {"2025-00-04T09:15:02Z", false},
        {"2025-04-31T09:15:02Z", false},
        {"2023-02-29T09:15:02Z", false},
        {"1900-02-29T09:15:02Z", false},
        {"2025-03-04T24:00:00Z", false},
        {"2025-03-04T09:60:00Z", false},
        {"2025-03-04T09:15:61Z", false},
        {"+2025-03-04T09:15:02Z", false},
        {"2025-3-04T09:15:02Z", false},
        {"２025-03-04T09:15:02Z", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_rfc3339_time(c.text), c.time) << c.text;
    // Kept out of the table because a const char* ends at its first zero. The length 21 takes the
    // 20 characters of a valid time and the zero after them, which must count as trailing text.
    EXPECT_FALSE(is_rfc3339_time(std::string("2025-03-04T09:15:02Z\0", 21)));
}

}  // namespace
}  // namespace sorvelt
