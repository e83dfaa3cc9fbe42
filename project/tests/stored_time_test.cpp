/*
 * Checks how stored times are read: which texts count as RFC 3339 date-times, what instant each
 * names in UTC, and when two texts name the same instant. The first test runs a table through
 * utc_form and is_date_time, the second runs pairs through same_instant. Each row stands alone, so
 * rows can be added in any order.
 */
#include <gtest/gtest.h>

#include "project/stored_time.hpp"

namespace sorvelt::project {
namespace {

// Every RFC 3339 date-time of a real calendar day is one, in any of its
// forms; anything else is not. utc_form gives the instant in the form the
// shell writes, the fraction kept as written.
TEST(StoredTime, AnRfc3339DateTimeOfARealDayIsOneAndReadsAsItsInstantInUtc) {
    // An offset is subtracted to reach UTC: 00:30 at +05:45 is 18:45 on the day before, here also
    // in the month before. A second of 60 carries into the next minute, so 2016-12-31T23:59:60Z
    // becomes midnight of 2017. Some refused texts, such as `2025-3-04T09:15:002Z`, have the 20
    // characters of a valid one, so a check of length alone would let them through.
    const struct {
        const char* text;
        const char* utc;  // null: no date-time
    } cases[] = {
        {"2025-03-04T09:15:02Z", "2025-03-04T09:15:02Z"},
        {"2001-01-01T00:00:00Z", "2001-01-01T00:00:00Z"},
        {"1970-01-01T00:00:00Z", "1970-01-01T00:00:00Z"},
        {"1969-12-31T23:59:59Z", "1969-12-31T23:59:59Z"},
        {"0000-03-04T09:15:02Z", "0000-03-04T09:15:02Z"},
        {"2024-02-29T23:59:59Z", "2024-02-29T23:59:59Z"},  // a leap year
        {"2000-02-29T12:00:00Z", "2000-02-29T12:00:00Z"},  // divisible by 400
        {"2021-05-01T08:00:00+00:00", "2021-05-01T08:00:00Z"},
        {"2021-05-01T08:00:00-00:00", "2021-05-01T08:00:00Z"},
        {"2021-05-01T09:00:00+01:00", "2021-05-01T08:00:00Z"},
        {"2021-05-01T00:30:00+05:45", "2021-04-30T18:45:00Z"},  // across a day and a month
        {"2021-12-31T20:00:00-05:00", "2022-01-01T01:00:00Z"},  // across a year
        {"2024-02-28T23:00:00-01:00", "2024-02-29T00:00:00Z"},
        {"2021-05-01T08:00:00.250Z", "2021-05-01T08:00:00.250Z"},
        {"2021-05-01T08:00:00.000Z", "2021-05-01T08:00:00.000Z"},
        {"2021-05-01T10:00:00.5+02:00", "2021-05-01T08:00:00.5Z"},
        {"2021-05-01t08:00:00z", "2021-05-01T08:00:00Z"},
        {"2016-12-31T23:59:60Z", "2017-01-01T00:00:00Z"},  // a leap second
        {"0000-01-01T00:00:00+01:00", nullptr},           // a UTC year before 0000
        {"1900-02-29T12:00:00Z", nullptr},                // divisible by 100 only
        {"2025-02-29T12:00:00Z", nullptr},
        {"2025-04-31T12:00:00Z", nullptr},
        {"2025-13-01T12:00:00Z", nullptr},
        {"2025-00-10T12:00:00Z", nullptr},
        {"2025-03-00T12:00:00Z", nullptr},
        {"2025-03-04T24:00:00Z", nullptr},
        {"2025-03-04T09:60:02Z", nullptr},
        {"2025-03-04T09:15:61Z", nullptr},
        {"2025-03-04T09:15:02", nullptr},        // no zone
        {"2025-03-04T09:15:02+0100", nullptr},   // an offset without its colon
        {"2025-03-04T09:15:02+24:00", nullptr},
        {"2025-03-04T09:15:02+01:60", nullptr},
        {"2025-03-04T09:15:02.Z", nullptr},      // a point without digits
        {"2025-03-04 09:15:02Z", nullptr},
        {" 2025-03-04T09:15:02Z", nullptr},
        {"2025-03-04T09:15:02Z ", nullptr},
        {"2025-03-04T09:15:02ZZ", nullptr},
        {"+025-03-04T09:15:02Z", nullptr},
        {"2025-3-04T09:15:002Z", nullptr},
        {"2025-03-04", nullptr},
        {"<script>alert(1)</script>", nullptr},
        {"not a date", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        // A null utc stands for std::nullopt, so refused rows go through the same comparison as
        // accepted ones.
        EXPECT_EQ(utc_form(c.text), c.utc ? std::optional<std::string>(c.utc) : std::nullopt) << c.text;
        if (c.utc) {
            EXPECT_TRUE(is_date_time(c.text)) << c.text;
        }
    }
    // 1900 divides by 100 but not by 400, so it has no 29 February, and is_date_time must refuse
    // it just as utc_form does.
    EXPECT_FALSE(is_date_time("1900-02-29T12:00:00Z"));
}

TEST(StoredTime, TwoTextsNameOneMomentWhenTheyAreOneInstant) {
    // Comparing the results of utc_form as text would not be enough: it keeps the fraction as
    // written, so .25 and .250 differ there although they are one instant. A text that is no
    // date-time names no instant and so does not equal even itself.
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"2021-05-02T08:00:00Z", "2021-05-02T08:00:00Z", true},
        {"2021-05-02T08:00:00Z", "2021-05-02T08:00:00+00:00", true},
        {"2021-05-02T08:00:00Z", "2021-05-02T09:00:00+01:00", true},
        {"2021-05-02T08:00:00Z", "2021-05-02t08:00:00z", true},
        {"2021-05-02T08:00:00Z", "2021-05-02T08:00:00.000Z", true},
        {"2021-05-02T08:00:00.25Z", "2021-05-02T08:00:00.250Z", true},
        {"2021-05-02T08:00:00Z", "2021-05-02T08:00:01Z", false},
        {"2021-05-02T08:00:00Z", "2021-05-02T08:00:00.001Z", false},
        {"2021-05-02T08:00:00Z", "2021-05-02T08:00:00+01:00", false},
        {"2021-05-02T08:00:00Z", "2001-01-01T00:00:00Z", false},
        {"not a date", "not a date", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(same_instant(c.a, c.b), c.same) << c.a << " and " << c.b;
        // The answer must not depend on which text comes first, so each pair is also asked in
        // reverse.
        EXPECT_EQ(same_instant(c.b, c.a), c.same) << c.b << " and " << c.a;
    }
}

}  // namespace
}  // namespace sorvelt::project
