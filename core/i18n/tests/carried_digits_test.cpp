// The digits of a number quoted as entered, as carried through a
// conversion, and as compared with another number.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/i18n/arg.hpp"
#include "core/i18n/carried_digits.hpp"

namespace sorvelt::i18n {
namespace {

TEST(CarriedDigits, ShortestDecimalWithinARounding) {
    struct Case {
        double x;
        double relative;
        double shortest;
    };
    const double log_1e300 = std::log(1e300);
    const Case cases[] = {
        // A percentage made a proportion, a double's rounding away.
        {95 * 0.01, conversion_rounding, 0.95},
        {0.999999999, conversion_rounding, 0.999999999},
        {0.1 + 0.2, conversion_rounding, 0.3},
        {1e-300, conversion_rounding, 1e-300},
        // Read back from its logarithm, whose rounding grows with its size.
        {std::exp(log_1e300), (1 + log_1e300) * conversion_rounding, 1e300},
        {std::exp(std::log(1.6)), (1 + std::log(1.6)) * conversion_rounding, 1.6},
        // Nothing within the rounding but the number itself.
        {1.2345678901234567, 1e-17, 1.2345678901234567},
        {0.0, conversion_rounding, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shortest_within(c.x, c.relative), c.shortest) << c.x;
    EXPECT_TRUE(std::isnan(shortest_within(std::nan(""), 1e-3)));
}

TEST(CarriedDigits, ShortestDecimalBetweenTwoEnds) {
    struct Case {
        double a;
        double b;
        double shortest;
    };
    const Case cases[] = {
        // The limit a search closed in on from either side of it.
        {3.469446951953614e-18, -1.3877787807814457e-17, 0.0},
        {1.1102230246251565e-16, 0.0, 0.0},
        {0.9999999999999999, 1.0000000000000002, 1.0},
        {3.0, 3.0000000000000004, 3.0},
        {0.30000000000000004, 0.29999999999999993, 0.3},
        {1.04, 1.96, 1.5},
        {-2.0000000000000004, -1.9999999999999998, -2.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shortest_between(c.a, c.b), c.shortest) << c.a << " " << c.b;
}

TEST(CarriedDigits, QuotedNumbersInEitherLanguage) {
    struct Case {
        Arg arg;
        std::string english;
        std::string french;
    };
    const double log_1e300 = std::log(1e300);
    const Case cases[] = {
        {Arg::entered(0.999999999), "0.999999999", "0,999999999"},
        {Arg::entered(95 * 0.01), "0.95", "0,95"},
        {Arg::entered(0.05), "0.05", "0,05"},
        {Arg::entered(4e-7), "4e-7", "4e-7"},
        {Arg::entered(1e10), "10000000000", "10\u202F000\u202F000\u202F000"},
        {Arg::entered(1.23456789e20), "1.23456789e20", "1,23456789e20"},
        {Arg::carried(std::exp(log_1e300), (1 + log_1e300) * conversion_rounding), "1e300",
         "1e300"},
        // Compared with a target it falls short of, a power keeps the
        // digits that keep it short of it; one already apart keeps the
        // engine's form.
        {Arg::apart(0.79999999, 0.8), "0.79999999", "0,79999999"},
        {Arg::apart(0.9999998, 0.999999999), "0.9999998", "0,9999998"},
        {Arg::apart(0.0500000001, 0.05), "0.0500000001", "0,0500000001"},
        {Arg::apart(0.123456789, 0.8), "0.123457", "0,123457"},
        {Arg::apart(0.8, 0.8), "0.8", "0,8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.arg.render(Lang::En), c.english);
        EXPECT_EQ(c.arg.render(Lang::Fr), c.french);
    }
}

}  // namespace
}  // namespace sorvelt::i18n
