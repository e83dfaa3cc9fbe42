// The digits of a number quoted as entered, as carried through a
// conversion, as compared with another number, and as a percentage.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/arg.hpp"
#include "core/i18n/carried_digits.hpp"
#include "core/i18n/entered_numbers.hpp"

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
        // Its digits stay the power's: rounded to one, 0.02500002 would
        // still lie above a target of 0.02500001, as 0.03, and 0.02499999
        // below 0.025, as 0.02.
        {Arg::apart(0.02500002, 0.02500001), "0.02500002", "0,02500002"},
        {Arg::apart(0.0105880000003, 0.0105880000001), "0.0105880000003", "0,0105880000003"},
        {Arg::apart(0.02499999, 0.025), "0.02499999", "0,02499999"},
        // Residues of the arithmetic beside 1 read as the limits they are.
        {Arg::apart(0x1p-53, 0.8), "0", "0"},
        {Arg::apart(1 - 0x1p-52, 0.8), "1", "1"},
        {Arg::apart(1e-10, 0.8), "1e-10", "1e-10"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.arg.render(Lang::En), c.english);
        EXPECT_EQ(c.arg.render(Lang::Fr), c.french);
    }
}

// While the numbers a user entered are in scope, a number argument that is
// one of them, or reads back as one, is quoted as entered; any other, and
// every number once the scope has ended, keeps the engine's form.
TEST(CarriedDigits, EnteredNumbersInScopeAreQuotedAsEntered) {
    struct Case {
        double x;
        // Typed in another unit and converted.
        bool converted;
        std::string in_scope_en;
        std::string in_scope_fr;
        std::string engine_form;
    };
    const Case cases[] = {
        {0.999999999, false, "0.999999999", "0,999999999", "1"},
        {-0.999999999, false, "\u22120.999999999", "\u22120,999999999", "\u22121"},
        {1.000000001, false, "1.000000001", "1,000000001", "1"},
        {1.0000000000000002, false, "1.0000000000000002", "1,0000000000000002", "1"},
        {1.7976931348623157e308, false, "1.7976931348623157e308", "1,7976931348623157e308",
         "1.79769e308"},
        {0.05, false, "0.05", "0,05", "0.05"},
        // 95 % in canonical units reads back as 0.95, 0.8 % as 0.008.
        {95 * 0.01, true, "0.95", "0,95", "0.95"},
        {0.8 * 0.01, true, "0.008", "0,008", "0.008"},
    };
    std::vector<double> as_typed;
    std::vector<double> converted;
    for (const Case& c : cases)
        (c.converted ? converted : as_typed).push_back(c.x);
    {
        const EnteredNumbers scope(as_typed, converted);
        for (const Case& c : cases) {
            EXPECT_EQ(Arg::num(c.x).render(Lang::En), c.in_scope_en);
            EXPECT_EQ(Arg::num(c.x).render(Lang::Fr), c.in_scope_fr);
            std::string appended = "at ";
            Arg::num(c.x).append_english(appended);
            EXPECT_EQ(appended, "at " + c.in_scope_en);
        }
        // One read back within 1e-12 of an entry is quoted as that entry (a
        // CV worked back from its log-scale SD); a computed number farther
        // off keeps the engine's form, and so does one computed from an
        // entry: 1 − 0.999999999 is 1e-9.
        EXPECT_EQ(Arg::num(std::sqrt(std::exp(std::log1p(0.999999999 * 0.999999999)) - 1))
                      .render(Lang::En),
                  "0.999999999");
        EXPECT_EQ(Arg::num(0.999999999 * (1 + 5e-13)).render(Lang::Fr), "0,999999999");
        EXPECT_EQ(Arg::num(0.999999999 * (1 + 5e-12)).render(Lang::En), "1");
        EXPECT_EQ(Arg::num(0.9999999991).render(Lang::En), "1");
        EXPECT_EQ(Arg::num(1 - 0.999999999).render(Lang::En), "1e-9");
        {
            // An inner scope stands alone until it ends.
            const EnteredNumbers inner({2.123456789}, {});
            EXPECT_EQ(Arg::num(2.123456789).render(Lang::En), "2.123456789");
            EXPECT_EQ(Arg::num(0.999999999).render(Lang::En), "1");
        }
        EXPECT_EQ(Arg::num(0.999999999).render(Lang::En), "0.999999999");
    }
    for (const Case& c : cases)
        EXPECT_EQ(Arg::num(c.x).render(Lang::En), c.engine_form);
}

// The value of an input left at its default is itself, not a read-back of
// an entry within 1e-12 of it: a level of 0.05 left at its default was
// quoted as the target power 0.05000000000001 typed beside it, in the
// sentence and in the level's row. A number read back next to the entry
// still reads as the entry.
TEST(CarriedDigits, ADefaultIsQuotedAsItselfBesideAnEntryNextToIt) {
    const EnteredNumbers scope({0.05000000000001}, {}, {}, {0.05});
    EXPECT_EQ(Arg::num(0.05).render(Lang::En), "0.05");
    EXPECT_EQ(Arg::num(0.05).render(Lang::Fr), "0,05");
    EXPECT_EQ(Arg::entered(0.05).render(Lang::En), "0.05");
    EXPECT_EQ(Arg::num(0.05000000000001).render(Lang::En), "0.05000000000001");
    EXPECT_EQ(Arg::num(0.05000000000001 * (1 + 1e-15)).render(Lang::En), "0.05000000000001");
}

// A percentage of a probability has one decimal, and reads as 0 % or 100 %
// only when it is that.
TEST(CarriedDigits, PercentagesTellAShareFromItsLimits) {
    struct Case {
        double share;
        std::string english;
        std::string french;
    };
    const Case cases[] = {
        {0.8078, "80.8", "80,8"},
        {0.9, "90.0", "90,0"},
        {1.0, "100.0", "100,0"},
        {0.0, "0.0", "0,0"},
        {0.9996, "99.96", "99,96"},
        {0.9999999990204498, "99.9999999", "99,9999999"},
        {0.0000004, "0.00004", "0,00004"},
        {0.9994, "99.9", "99,9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Arg::percent(c.share).render(Lang::En), c.english) << c.share;
        EXPECT_EQ(Arg::percent(c.share).render(Lang::Fr), c.french) << c.share;
    }
}

// The percentage of an entered share keeps the entry's digits where one
// decimal would drop some, also for a share that reads back as the entry
// (a power solved to meet it); one decimal that holds the entry stays.
TEST(CarriedDigits, PercentagesOfEnteredSharesAreQuotedAsEntered) {
    struct Case {
        double share;
        std::string english;
        std::string french;
    };
    const Case cases[] = {
        {0.123456789, "12.3456789", "12,3456789"},
        {0.12345678899992352, "12.3456789", "12,3456789"},
        {0.999999999, "99.9999999", "99,9999999"},
        {0.05, "5.0", "5,0"},
        // Farther than its reading back from an entry: one decimal.
        {0.1234568, "12.3", "12,3"},
    };
    {
        const EnteredNumbers scope({}, {},
                                   {{100 * 0.123456789, 2 * conversion_rounding},
                                    {100 * 0.999999999, 2 * conversion_rounding},
                                    {100 * 0.05, 2 * conversion_rounding}});
        for (const Case& c : cases) {
            EXPECT_EQ(Arg::percent(c.share).render(Lang::En), c.english) << c.share;
            EXPECT_EQ(Arg::percent(c.share).render(Lang::Fr), c.french) << c.share;
        }
    }
    EXPECT_EQ(Arg::percent(0.123456789).render(Lang::En), "12.3");
}

}  // namespace
}  // namespace sorvelt::i18n
