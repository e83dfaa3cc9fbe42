/*
 * Checks how a Bounds value describes itself in words, writes itself as JSON and decides which
 * numbers it admits. The description cases are one table read twice, first with no language chosen
 * and then under a French scope, so both texts come from the same ranges. Strings are compared
 * whole, so a change of wording, digit grouping or key order shows up here.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/i18n/lang.hpp"
#include "core/values/bounds.hpp"

namespace sorvelt {
namespace {

TEST(Bounds, DescribeInBothLanguages) {
    const struct {
        Bounds bounds;
        std::string_view english;
        std::string_view french;
    } cases[] = {
        {{0.0, 1.0, true, true},
         "above 0 and below 1",
         "strictement supérieur à 0 et strictement inférieur à 1"},
        {{0.0, std::nullopt, false, false}, "at least 0", "au moins 0"},
        {{std::nullopt, 1.0, false, false}, "at most 1", "au plus 1"},
        {{0.5, 100.0, true, false},
         "above 0.5 and at most 100",
         "strictement supérieur à 0,5 et au plus 100"},
        {{-2.5, 1234.5, false, true},
         "at least \u22122.5 and below 1234.5",
         "au moins \u22122,5 et strictement inférieur à 1\u202F234,5"},
        // Numbers in the engine's form: whole within 1e-9, else six decimals at most.
        {{1.0000000001, 0.1234567, false, false},
         "at least 1 and at most 0.123457",
         "au moins 1 et au plus 0,123457"},
        {{std::nullopt, std::nullopt, false, false}, "any finite number", "tout nombre fini"},
        {{std::nullopt, std::nullopt, true, true}, "any finite number", "tout nombre fini"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.bounds.describe(), c.english);
    // describe() takes no language; it follows the scope in force. This object must therefore live
    // through the loop below, and the English loop must run before it.
    auto french = i18n::scope(i18n::Lang::Fr);
    for (const auto& c : cases)
        EXPECT_EQ(c.bounds.describe(), c.french);
}

TEST(Bounds, JsonFormWritesEveryKey) {
    EXPECT_EQ(json::to_compact(Bounds{}),
              R"({"min":null,"max":null,"exclusive_min":false,"exclusive_max":false})");
    // A flag is written as it was set even when its end is absent: here min is null and
    // exclusive_min is still true.
    EXPECT_EQ(json::to_compact(Bounds{std::nullopt, 2.0, true, true}),
              R"({"min":null,"max":2.0,"exclusive_min":true,"exclusive_max":true})");
}

}  // namespace
}  // namespace sorvelt

namespace sorvelt {
namespace {

TEST(Bounds, AdmitsByTheEndsAndTheirFlags) {
    const Bounds open{0.0, 1.0, true, true};
    const Bounds closed{0.0, 1.0, false, false};
    const Bounds lower_only{1.0, std::nullopt, false, false};
    const Bounds none{};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 1.0000000000000002 is the next double above 1, so a closed end is compared without any
    // tolerance. NaN is refused once a range has at least one end.
    const struct {
        const Bounds& bounds;
        double x;
        bool admitted;
    } cases[] = {
        {open, 0.0, false},   {open, 1.0, false},      {open, 0.5, true},
        {closed, 0.0, true},  {closed, 1.0, true},     {closed, 1.0000000000000002, false},
        {lower_only, 1.0, true}, {lower_only, 1e300, true}, {lower_only, 0.999, false},
        {none, -1e300, true}, {closed, nan, false},    {lower_only, nan, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.bounds.admits(c.x), c.admitted) << c.x;
    }
}

}  // namespace
}  // namespace sorvelt
