// The survey designs' shared pieces: the variance of a simple or stratified
// sample mean (a census and beyond, two strata, an empty stratum after good
// ones), the check that a sample fits its population, the population as the
// largest sample, the warning on units to approach beyond the population,
// and the texts of the precision group.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/epidemiology/survey.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::epidemiology::survey {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;

// Stands for a population left blank, so the tests can ask for a sample drawn without any finite
// population correction.
constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(SurveyVariance, OneOrTwoStrataAndTheCensus) {
    struct Case {
        const char* what;
        // One sample size per stratum, in the same order as strata; the two lists are matched by
        // position.
        std::vector<double> sizes;
        // Each stratum is written as its population and then the variance of the outcome within
        // it.
        std::vector<Stratum> strata;
        double variance;
    };
    // Each stratum adds W² · variance / n · (1 − n / population), W being its share of the whole
    // population. For the two strata W is 0.75 and 0.25, so 0.5625 · 4/30 · 0.9 = 0.0675 plus
    // 0.0625 · 9/10 · 0.9 = 0.050625 gives 0.118125. Past a census the last factor would turn
    // negative, so 25 out of 20 must still give 0. With no strata the sum is empty and gives 0
    // rather than an error.
    const std::vector<Case> cases = {
        {"no strata", {}, {}, 0.0},
        {"a blank population", {10}, {{infinity, 4}}, 0.4},
        {"twenty units", {10}, {{20, 4}}, 0.2},
        {"a census", {20}, {{20, 4}}, 0.0},
        {"beyond the census, clamped", {25}, {{20, 4}}, 0.0},
        {"two strata", {30, 10}, {{300, 4}, {100, 9}}, 0.118125},
    };
    for (const Case& c : cases) {
        const auto v = variance_at(c.sizes, c.strata, "sample_size");
        // Asserted, not merely expected, because the next line dereferences the result.
        ASSERT_TRUE(v.has_value()) << c.what;
        EXPECT_NEAR(*v, c.variance, 1e-15) << c.what;
    }
}

TEST(SurveyVariance, AStratumWithoutUnitsIsRefusedEvenAfterGoodOnes) {
    const std::vector<Stratum> strata{{300, 4}, {100, 9}, {50, 1}};
    // The unusable size stands last in one list and in the middle of the other, so a check of the
    // first stratum alone would not pass. A negative size is refused just as zero is.
    for (const std::vector<double>& sizes :
         {std::vector<double>{30, 10, 0}, std::vector<double>{30, -1, 5}}) {
        const auto v = variance_at(sizes, strata, "total");
        ASSERT_FALSE(v.has_value());
        // The refusal names the parameter handed in by the caller, here "total" instead of
        // "sample_size".
        EXPECT_EQ(param_of(v.error()), "total");
        EXPECT_EQ(reason_of(v.error()),
                  "at this size a stratum receives no units, and its mean cannot be estimated; "
                  "the sample must reach every stratum");
    }
    const std::vector<Stratum> one{{infinity, 4}};
    EXPECT_FALSE(variance_at(std::vector<double>{0}, one, "sample_size").has_value());
}

TEST(SurveyPopulation, ACensusFitsAndHalfAUnitMoreDoesNot) {
    EXPECT_TRUE(within_population("sample_size", 100, 100));
    // An excess of 1e-10 is taken as rounding noise and still fits, while the 100.5 below is a
    // real excess.
    EXPECT_TRUE(within_population("sample_size", 100 + 1e-10, 100));
    EXPECT_TRUE(within_population("sample_size", 1e12, infinity));
    const auto beyond = within_population("sample_size", 100.5, 100);
    ASSERT_FALSE(beyond.has_value());
    EXPECT_EQ(param_of(beyond.error()), "sample_size");
    EXPECT_EQ(reason_of(beyond.error()),
              "a sample of 100.5 cannot be drawn without replacement from a population of 100");
    // The English texts are checked before this point because the language scope governs the
    // messages rendered while it lives. French puts a narrow no-break space (U+202F) between
    // thousands and a comma before decimals.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(reason_of(within_population("sample_size", 2500.5, 2500).error()),
              "un échantillon de 2\u202F500,5 unités ne peut être tiré sans remise d’une "
              "population de 2\u202F500");
}

TEST(SurveyPopulation, TheEnteredPopulationIsTheLargestSample) {
    const auto limit = population_limit({{"population_size", 2500}}, "sample_size");
    ASSERT_TRUE(limit.has_value());
    EXPECT_EQ(limit->value, 2500);
    EXPECT_TRUE(limit->message.starts_with("the sample cannot exceed the population of 2500 "));
    // A limit is given just for the size axis that counts the population's own units; none comes
    // for clusters, a missing population, a population of 1 or an infinite one.
    EXPECT_FALSE(population_limit({{"population_size", 2500}}, "clusters"));
    EXPECT_FALSE(population_limit({}, "sample_size"));
    EXPECT_FALSE(population_limit({{"population_size", 1}}, "sample_size"));
    EXPECT_FALSE(population_limit({{"population_size", infinity}}, "sample_size"));
}

TEST(SurveyPopulation, UnitsToApproachBeyondThePopulationAreWarnedAbout) {
    Inputs in;
    in.nums = {{"population_size", 100}, {"dropout_rate", 0.2}};
    in.sizes = {{"sample_size", 95}};
    // 95 / 0.8 = 118.75: 119 to approach in a population of 100.
    const std::vector<Warning> warnings = approach_warnings(in.context());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].code, "approached_beyond_population");
    EXPECT_EQ(warnings[0].param_id, "population_size");
    EXPECT_EQ(warnings[0].message,
              "allowing for nonresponse, 119 units are to be approached, more than the "
              "population of 100 holds: the analysed sample can only be reached if fewer units "
              "fail to respond than assumed");
    // 80 / 0.8 = 100: the whole population, no warning.
    in.sizes["sample_size"] = 80;
    // The comparison is strict: approaching exactly as many units as the population holds is still
    // possible.
    EXPECT_TRUE(approach_warnings(in.context()).empty());
    in.sizes["sample_size"] = 95;
    // Without a dropout rate or without a population there is nothing to compare, so each is
    // removed in turn; the rate is put back first so that the second check fails for one reason
    // only.
    in.nums.erase("dropout_rate");
    EXPECT_TRUE(approach_warnings(in.context()).empty());
    in.nums["dropout_rate"] = 0.2;
    in.nums.erase("population_size");
    EXPECT_TRUE(approach_warnings(in.context()).empty());
}

TEST(SurveyPrecision, TheGroupsHelpJoinsItsPiecesAroundWhat) {
    const ParameterisationGroup g = precision_group("the true mean", {"mean_anticipated"});
    EXPECT_EQ(g.help,
              "How close the estimate must be to the true mean: as the confidence interval's "
              "half-width, or as a relative error — a fraction of the true value.");
    ASSERT_EQ(g.variants.size(), 2u);
    // The anticipated value passed in follows relative_error in the second variant, since a
    // relative error needs a value to be relative to.
    EXPECT_EQ(g.variants[1].params,
              (std::vector<std::string>{"relative_error", "mean_anticipated"}));
    EXPECT_EQ(g.canonical_variant, "half_width");
    EXPECT_EQ(fpc_spec("n").default_value, ParamValue::choice("n"));
}

}  // namespace
}  // namespace sorvelt::epidemiology::survey
