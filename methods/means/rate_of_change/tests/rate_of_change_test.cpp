// Two rates of change through the method contract: the spread of the visit
// times (about their mean, so that offset times keep it), the schedule's
// three spellings, the refusals in order, the sign of the difference, the
// derived rows, the sentence with and without recruitment, and the texts in
// French.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/means/rate_of_change/rate_of_change.hpp"
#include "methods/means/tests/catalogue_requests.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::means {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using rate_of_change::time_spread_of;

// One constant instance serves all the tests; it can be shared because every call goes through a
// const object and takes its inputs as arguments.
const RateOfChange method;

// A valid baseline that the tests change one input at a time. The spread 0.7 belongs to six visits
// 0.2 apart from 0 to 1, and the allocation ratio is left out, which means equal arms.
Inputs design(double rho, double total) {
    Inputs in;
    in.nums = {
        {"time_spread", 0.7}, {"slope_difference", 28.6}, {"sd", 28.56}, {"correlation", rho}};
    in.sizes = {{"participants_total", total}};
    return in;
}

// For times 0, 2 and 5 the squares sum to 29 and the sum is 7, so the spread is 29 − 49/3 = 38/3.
// An empty expected value stands for times that give no spread: all equal, a single one, or none.
TEST(RateOfChange, TheSpreadOfTheVisitTimes) {
    struct Case {
        std::vector<double> times;
        std::optional<double> spread;
        double tolerance;
    };
    // The rows offset by 1e8 and 1e9 guard the way the sum is formed. At 1e9 the squares are near
    // 1e18, where neighbouring doubles lie 128 apart, so subtracting the squared sum from the sum
    // of squares would lose a result of 12.67 entirely. Deviations from the mean keep it.
    const Case cases[] = {
        {{0, 2, 5}, 38.0 / 3, 1e-14},
        {{1, 3, 6}, 38.0 / 3, 1e-14},
        {{1e9 + 0, 1e9 + 2, 1e9 + 5}, 38.0 / 3, 1e-14},
        {{1e8 + 0, 1e8 + 2, 1e8 + 5}, 38.0 / 3, 1e-14},
        {{0, 0.2, 0.4, 0.6, 0.8, 1.0}, 0.7, 1e-15},
        {{2, 2, 2}, std::nullopt, 0},
        {{4}, std::nullopt, 0},
        {{}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const std::optional<double> spread = time_spread_of(c.times);
        // This has to be an assertion and not an expectation, because the next lines dereference
        // the spread and read the first time, both of which exist only when a value is present.
        ASSERT_EQ(spread.has_value(), c.spread.has_value()) << c.times.size();
        if (c.spread) {
            EXPECT_NEAR(*spread, *c.spread, c.tolerance) << c.times.front();
        }
    }
    // Exact equality is intended: with a whole-number shift, starting at 1 instead of 0 must not
    // move even the last bit.
    EXPECT_EQ(time_spread_of(std::vector<double>{0, 2, 5}),
              time_spread_of(std::vector<double>{1, 3, 6}));
}

// to_canonical has three outcomes, and the test separates them: a number, an empty optional when
// the inputs give no spread, and an error that names a parameter or an unknown group. The outer
// value() unwraps the expected; what it returns may still be empty.
TEST(RateOfChange, TheScheduleSpeltThreeWays) {
    Inputs in;
    in.nums = {{"visits", 6}, {"visit_spacing", 0.2}};
    EXPECT_NEAR(*method.to_canonical("schedule", "equally_spaced", in.values()).value(), 0.7,
                1e-15);
    // One visit makes w(w² − 1) zero, so there is no spread to return, though the spacing itself
    // is valid.
    in.nums["visits"] = 1;
    EXPECT_FALSE(method.to_canonical("schedule", "equally_spaced", in.values()).value());
    in.nums = {{"visits", 3}, {"visit_spacing", 0}};
    EXPECT_FALSE(method.to_canonical("schedule", "equally_spaced", in.values()).value());
    // A single time yields an empty result, whereas three equal times, tried next, are an error on
    // visit_time.
    in.vectors = {{"visit_time", {2}}};
    EXPECT_FALSE(method.to_canonical("schedule", "times", in.values()).value());
    in.vectors = {{"visit_time", {2, 2, 2}}};
    EXPECT_EQ(param_of(method.to_canonical("schedule", "times", in.values()).error()),
              "visit_time");
    EXPECT_EQ(method.to_canonical("other", "times", in.values()).error().kind_name(),
              "unknown_parameterisation");

    // The inverse for even spacing is the square root of 12 · 0.7 / (6 · 35) = 0.04, which is 0.2.
    // It needs the visit count beside the spread. Individual times have no inverse, as 0, 2, 5 and
    // 1, 3, 6 already share one spread.
    Inputs canonical;
    canonical.nums = {{"time_spread", 0.7}, {"visits", 6}};
    const auto spacing = method.from_canonical("schedule", "equally_spaced", canonical.values());
    ASSERT_TRUE(spacing.has_value());
    EXPECT_NEAR(spacing->front().value, 0.2, 1e-15);
    EXPECT_FALSE(method.from_canonical("schedule", "times", canonical.values()).has_value());

    // Times that give no spread are refused on the times, in the words of a
    // spread of zero.
    RawValues v;
    v.set("slope_difference", 0.5).set("sd", 10).set("correlation", 0.2).set("power_target", 0.8);
    v.set_vector("visit_time", std::vector<double>{2, 2, 2}).select_variant("schedule", "times");
    // The count matches the three times, so the refusal comes from their being equal and not from
    // a length that disagrees with "visits".
    v.values.insert_or_assign("visits", ParamValue::integer(3));
    // This goes through the full facade, unlike the direct calls above, to show that the error
    // still points at the parameter the user entered and not at the canonical time_spread.
    const auto refused = testing::facade().compute(
        testing::request("means-rate-of-change", InferenceTarget::sample_size, v));
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(param_of(refused.error()), "visit_time");
    EXPECT_NE(refused.error().text().find("all of them at the same moment give nothing"),
              std::string::npos)
        << refused.error().text();
}

// With no inputs at all, the spread is the first thing reported missing. The table then breaks one
// input of a valid design per row and checks both the parameter blamed and the exact wording.
TEST(RateOfChange, RefusalsInOrder) {
    Inputs in;
    EXPECT_EQ(method.power(in.context()).error(), ComputeError::missing_parameter("time_spread"));
    struct Case {
        const char* param;
        double value;
        const char* refused_on;
        const char* reason;
    };
    // The message shows negative numbers with the typographic minus U+2212, so an ASCII hyphen in
    // the expected text would not match.
    const Case cases[] = {
        {"time_spread", 0, "time_spread",
         "the visits must be spread over time for a slope to be estimable; all of them at the "
         "same moment give nothing"},
        {"sd", 0, "sd", "the standard deviation must be positive"},
        {"correlation", 1, "correlation",
         "a compound-symmetric correlation must lie in [0, 1); got 1"},
        {"correlation", -0.1, "correlation",
         "a compound-symmetric correlation must lie in [0, 1); got \u22120.1"},
        {"allocation_ratio", 0, "allocation_ratio", "the allocation ratio must be positive"},
    };
    for (const Case& c : cases) {
        Inputs bad = design(0.25, 45);
        // Assignment by key overwrites an input of the baseline or, for allocation_ratio, adds one
        // that it leaves out.
        bad.nums[c.param] = c.value;
        const auto refused = method.power(bad.context());
        ASSERT_FALSE(refused.has_value()) << c.param;
        EXPECT_EQ(param_of(refused.error()), c.refused_on);
        EXPECT_EQ(reason_of(refused.error()), c.reason);
    }
    EXPECT_EQ(reason_of(method.power(design(0.25, 1.5).context()).error()),
              "a two-arm trial needs at least two participants");
    // The correlation range is open at the top: 1 is refused above, yet 0.999 still gives a power.
    EXPECT_TRUE(method.power(design(0.999, 45).context()).has_value());
}

// Shown at a fixed total of 45: power that climbs with the correlation means fewer participants
// for the same target.
TEST(RateOfChange, TheSizeFallsAsTheCorrelationRisesAndTheSignDoesNotMatter) {
    // The starting value 1 only marks the first pass, where the power is compared with 0 because
    // there is no earlier one.
    double previous = 1;
    for (const double rho : {0.1, 0.25, 0.4}) {
        const double power = *method.power(design(rho, 45).context());
        EXPECT_GT(power, previous == 1 ? 0 : previous);
        previous = power;
    }
    Inputs in = design(0.25, 45);
    const double positive = *method.power(in.context());
    in.nums["slope_difference"] = -28.6;
    EXPECT_EQ(*method.power(in.context()), positive);
}

// The design effect is (1 − 0.25) / 0.7, about 1.071. A total of 100 splits into 50 and 50, and 3
// visits each make 300 assessments.
TEST(RateOfChange, TheDerivedRows) {
    Inputs in = design(0.25, 100);
    in.nums["visits"] = 3;
    std::map<std::string, double> rows;
    for (const DerivedExtra& row : method.derived_extras(in.values(), in.sizes))
        rows.emplace(row.id, row.value);
    EXPECT_NEAR(rows.at("design_effect"), 0.75 / 0.7, 1e-15);
    EXPECT_EQ(rows.at("participants_control"), 50);
    EXPECT_EQ(rows.at("participants_treatment"), 50);
    EXPECT_EQ(rows.at("assessments_total"), 300);
    // Without a size only one row remains; the arm and assessment rows all depend on the total.
    in.sizes.clear();
    EXPECT_EQ(method.derived_extras(in.values(), in.sizes).size(), 1u);
}

// The whole sentence is compared, so any change of wording, rounding or plural shows up here. The
// second check needs only the fragment around the recruited number.
TEST(RateOfChange, TheSentenceWithAndWithoutRecruitment) {
    Inputs in = design(0.25, 45);
    in.nums["visits"] = 6;
    in.nums["alpha"] = 0.05;
    const IdMap<std::string> none;
    // Nothing is reported, so the tails fall back to two-sided and the quoted quantities print
    // their canonical numbers.
    const Reported reported{Selection{none, none}, {}, {}};
    const CanonicalSet values{in.nums, {}, {}, {}};
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants_total", 45),
                                   reported, 0.9),
              "A trial comparing two rates of change requires 45 participants in total, each "
              "measured 6 times — 270 measurements in all — to detect a difference in slopes of "
              "28.6 per unit time with 90.0% power at a two-sided significance level of 0.05, "
              "given a standard deviation of 28.56 and a correlation of 0.25 between a "
              "participant's own measurements. The visits are spread by 0.7 on Machin's "
              "Equation 10.10, which is what the size turns on: a longer follow-up is worth more "
              "than extra visits within it (Machin, Campbell, Tan and Tan, Equations 10.7 and "
              "10.11; Diggle, Heagerty, Liang and Zeger 2002).");
    EXPECT_NE(method
                  .justification(values, contract_inputs::solved("participants_total", 45, 50),
                                 reported, 0.9)
                  .find("requires 45 participants in total (50 recruited after dropout "
                        "inflation), each measured"),
              std::string::npos);
}

TEST(RateOfChange, EveryTextOfDescriptionAndSchemaIsInFrench) {
    // The result is kept in a named variable so that French stays in force until the test ends.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    // A refusal is built while power runs, not in the schema, so it is checked separately. French
    // writes the half-open interval as [0, 1[ and sets the narrow no-break space U+202F before the
    // semicolon and colon.
    Inputs bad = design(1, 45);
    EXPECT_EQ(reason_of(method.power(bad.context()).error()),
              "une corrélation à symétrie composée doit être dans [0, 1[\u202F; valeur "
              "reçue\u202F: 1");
}

}  // namespace
}  // namespace sorvelt::means
