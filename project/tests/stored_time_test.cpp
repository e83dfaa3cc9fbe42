#include <gtest/gtest.h>

#include "project/stored_time.hpp"

namespace sorvelt::project {
namespace {

TEST(StoredTime, OnlyAUtcTimeOfARealDayInTheFormTheShellWritesIsOne) {
    const struct {
        const char* text;
        bool stored;
    } cases[] = {
        {"2025-03-04T09:15:02Z", true},
        {"2001-01-01T00:00:00Z", true},
        {"2024-02-29T23:59:59Z", true},   // a leap year
        {"2000-02-29T12:00:00Z", true},   // divisible by 400
        {"1900-02-29T12:00:00Z", false},  // divisible by 100 only
        {"2025-02-29T12:00:00Z", false},
        {"2025-04-31T12:00:00Z", false},
        {"2025-13-01T12:00:00Z", false},
        {"2025-00-10T12:00:00Z", false},
        {"2025-03-00T12:00:00Z", false},
        {"0000-03-04T09:15:02Z", false},
        {"2025-03-04T24:00:00Z", false},
        {"2025-03-04T09:60:02Z", false},
        {"2025-03-04T09:15:60Z", false},
        {"2025-03-04T09:15:02", false},         // no zone
        {"2025-03-04T09:15:02+00:00", false},   // another zone form
        {"2025-03-04 09:15:02Z", false},
        {"2025-03-04T09:15:02.5Z", false},      // a fraction of a second
        {"2025-03-04t09:15:02z", false},
        {" 2025-03-04T09:15:02Z", false},
        {"2025-03-04T09:15:02Z ", false},
        {"+025-03-04T09:15:02Z", false},
        {"2025-3-04T09:15:002Z", false},
        {"<script>alert(1)</script>", false},
        {"not a date", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_stored_time(c.text), c.stored) << c.text;
}

}  // namespace
}  // namespace sorvelt::project
