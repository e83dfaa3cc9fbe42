// The mixed model at the last visit through the method contract: the
// inflation factor's table of values and refusals, the inversion it rests
// on, the order of the refusals, the tests' tails, the conversions, the
// derived rows, the sentence and the texts in French.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/means/mmrm/mmrm.hpp"
#include "methods/means/mmrm_inflation.hpp"
#include "methods/means/tests/catalogue_requests.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::means {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using mmrm::inflation_factor;

// One constant instance serves all the tests; each test varies only the inputs it passes in.
const Mmrm method;

// A standardised design that leaves out alpha, tails, allocation ratio and correlation structure,
// so the tests built on it also pin the method's fallbacks for those. The total is a double
// because the solver's sizes need not be whole, and some tests pass 2.5 or 1.9.
Inputs design(std::vector<double> retention, double total, std::string_view test = "t") {
    Inputs in;
    in.nums = {{"standardised_effect", 0.5}, {"correlation", 0.6}};
    in.vectors = {{"retention", std::move(retention)}};
    in.choices = {{"method", std::string(test)}};
    in.sizes = {{"participants_total", total}};
    return in;
}

// The values cover both structures, the two limits with a closed form, and the inputs that have no
// answer. An empty `phi` in a case means that a refusal is expected.
TEST(Mmrm, TheInflationFactorTable) {
    struct Case {
        std::vector<double> retention;
        const char* structure;
        double rho;
        std::optional<double> phi;
        double tolerance;
    };
    // Taken as patterns, this profile has 0.1 of the participants stopping after visit 1, 0.05
    // after visit 2, 0.05 after visit 3 and 0.8 completing.
    const std::vector<double> lu = {1, 0.9, 0.85, 0.8};
    // With no correlation the earlier visits say nothing about the last, leaving 1 / 0.8 = 1.25
    // under either structure; a single visit kept by 0.8 gives the same. Complete retention gives
    // 1 whatever the correlation. At ρ = 1 the second Cholesky pivot is 1 − 1 = 0, and a profile
    // ending at 0 leaves no information on the last visit.
    const Case cases[] = {
        {lu, "ar1", 0.6, 1.2098748, 5e-8},
        {lu, "compound_symmetry", 0.6, 1.1444920, 5e-8},
        {lu, "ar1", 0, 1.25, 1e-15},
        {lu, "compound_symmetry", 0, 1.25, 1e-15},
        {{1, 1, 1, 1}, "ar1", 0.9, 1, 1e-14},
        {{1, 1, 1, 1}, "compound_symmetry", 0.3, 1, 1e-14},
        {{0.8}, "ar1", 0.5, 1.25, 1e-15},
        {{1, 0.9, 0.8}, "ar1", 1, std::nullopt, 0},
        {{1, 0.9, 0.8}, "compound_symmetry", 1, std::nullopt, 0},
        {{1, 0.9, 0}, "ar1", 0.5, std::nullopt, 0},
        {{}, "ar1", 0.5, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const std::optional<double> phi = inflation_factor(c.retention, c.structure, c.rho);
        // This has to be fatal: `phi` is dereferenced just below whenever the case expects a
        // value.
        ASSERT_EQ(phi.has_value(), c.phi.has_value()) << c.structure << " rho " << c.rho;
        if (c.phi) {
            EXPECT_NEAR(*phi, *c.phi, c.tolerance) << c.structure << " rho " << c.rho;
        }
    }
}

TEST(Mmrm, TheInversionOfASymmetricPositiveDefiniteMatrix) {
    // The scalar case is exact in binary, √4 = 2 and 0.5² = 0.25, so it is compared without a
    // tolerance.
    EXPECT_EQ(mmrm::invert_spd({{4}}), (mmrm::Matrix{{0.25}}));
    // A zero pivot and a negative one are both refused, so a singular matrix yields nothing
    // instead of infinities.
    EXPECT_FALSE(mmrm::invert_spd({{0}}).has_value());
    EXPECT_FALSE(mmrm::invert_spd({{-1}}).has_value());
    EXPECT_EQ(mmrm::invert_spd({}), mmrm::Matrix{});
    // The determinant is 4·3 − 2·2 = 8, which is the denominator of each expected entry.
    const auto inverse = mmrm::invert_spd({{4, 2}, {2, 3}});
    ASSERT_TRUE(inverse.has_value());
    // A few units in the last place.
    EXPECT_NEAR((*inverse)[0][0], 3.0 / 8, 4e-16);
    EXPECT_NEAR((*inverse)[0][1], -2.0 / 8, 4e-16);
    EXPECT_NEAR((*inverse)[1][0], -2.0 / 8, 4e-16);
    EXPECT_NEAR((*inverse)[1][1], 4.0 / 8, 4e-16);
}

// Each step supplies just enough to get past the refusal before it, so reordering the checks
// inside `power` would change the error seen here.
TEST(Mmrm, RefusalsInOrder) {
    Inputs in;
    EXPECT_EQ(method.power(in.context()).error(), ComputeError::missing_parameter("retention"));
    in.vectors["retention"] = {1, 0.9};
    EXPECT_EQ(method.power(in.context()).error(),
              ComputeError::missing_parameter("standardised_effect"));

    // The message counts visits from 1: the rise from 0.8 to 0.9 is between the second and third
    // entries.
    Inputs rising = design({1, 0.8, 0.9, 0.8}, 100);
    const auto refused = method.power(rising.context());
    EXPECT_EQ(param_of(refused.error()), "retention");
    EXPECT_EQ(reason_of(refused.error()),
              "retention cannot rise: visit 3 is 0.9 against 0.8 at "
              "visit 2");
    // A rise of 1e-13 is accepted as rounding noise, for instance from a profile that was computed
    // rather than typed. `inflation_factor` then skips the slightly negative weight this gives the
    // second visit.
    EXPECT_TRUE(method.power(design({1, 0.9, 0.9 + 1e-13}, 100).context()).has_value());

    // A fall to 0 is monotone, so it passes the check on the profile. The refusal comes later,
    // when the inflation factor has no value, and is reported on "correlation".
    const auto to_zero = method.power(design({1, 0.9, 0}, 100).context());
    EXPECT_EQ(param_of(to_zero.error()), "correlation");
    Inputs ratio = design({1, 0.9}, 100);
    ratio.nums["allocation_ratio"] = 0;
    EXPECT_EQ(param_of(method.power(ratio.context()).error()), "allocation_ratio");

    // 2.5 in all: enough for the normal test, not for the t test's N − 2.
    EXPECT_TRUE(method.power(design({1, 0.9}, 2.5, "normal").context()).has_value());
    EXPECT_EQ(reason_of(method.power(design({1, 0.9}, 2.5, "t").context()).error()),
              "at least three participants are needed for the t test");
    // The floor of two participants applies before the t test's own floor: at 1.9 both tests give
    // the same message.
    for (const char* test : {"normal", "t"}) {
        EXPECT_EQ(reason_of(method.power(design({1, 0.9}, 1.9, test).context()).error()),
                  "a two-arm trial needs at least two participants");
    }
}

// One-sided, either test counts the tail of the effect's direction only: α
// at no effect, not 2α. Two-sided, the t test counts both tails (α at no
// effect) and the normal test, as Lu's z formula, the effect's tail alone
// (α/2).
TEST(Mmrm, TheTailsOfEitherTest) {
    struct Case {
        const char* test;
        const char* tails;
        double at_no_effect;
    };
    const Case cases[] = {
        {"t", "one_sided", 0.05},
        {"t", "two_sided", 0.05},
        {"normal", "one_sided", 0.05},
        {"normal", "two_sided", 0.025},
    };
    // With no effect the noncentrality is 0 whatever the size or the dropout, so the power is just
    // the rejection rate under the null hypothesis. Alpha is not set, which makes the expected
    // values rest on the default of 0.05.
    for (const Case& c : cases) {
        Inputs in = design({1, 0.9, 0.85, 0.8}, 60, c.test);
        in.choices["tails"] = c.tails;
        in.nums["standardised_effect"] = 0;
        EXPECT_NEAR(*method.power(in.context()), c.at_no_effect, 1e-12) << c.test << " " << c.tails;
    }
    // Complete retention makes the inflation factor 1, so the expected power can be written
    // without it.
    Inputs one = design({1, 1, 1, 1}, 40);
    one.choices["tails"] = "one_sided";
    // Forty participants split evenly give 20 per arm and a standard error of √0.1 ≈ 0.316. The
    // noncentrality is 0.5 / 0.316 ≈ 1.58 on 38 degrees of freedom.
    const double se = std::sqrt(1.0 / 20 + 1.0 / 20);
    EXPECT_NEAR(*method.power(one.context()),
                1 - dist::nct_cdf(dist::t_quantile(0.95, 38), 38, 0.5 / se), 1e-14);
    Inputs negative = design({1, 0.9, 0.85, 0.8}, 60);
    const double positive = *method.power(negative.context());
    negative.nums["standardised_effect"] = -0.5;
    // Exact equality is intended: two-sided power must depend on the size of the effect and not on
    // its sign.
    EXPECT_EQ(*method.power(negative.context()), positive);
}

// Conversion in both directions. A missing entry and an unknown variant must stay distinguishable,
// since only the second is an error at this stage.
TEST(Mmrm, TheEffectEnteredTwoWays) {
    Inputs in;
    in.nums = {{"mean_difference", 5}, {"sd", 10}};
    EXPECT_EQ(method.to_canonical("effect", "raw", in.values()).value(), 0.5);
    in.nums.erase("sd");
    // The outer value is a success that holds nothing: the conversion reports "not entered yet"
    // and leaves the refusal to its caller.
    EXPECT_FALSE(method.to_canonical("effect", "raw", in.values()).value().has_value());
    EXPECT_EQ(method.to_canonical("effect", "other", in.values()).error().kind_name(),
              "unknown_parameterisation");
    Inputs canonical;
    canonical.nums = {{"standardised_effect", 0.5}, {"sd", 4}};
    // Going back, 0.5 · 4 = 2. Only the difference is returned; "sd" is needed as an input and is
    // not among the entries derived.
    const auto raw = method.from_canonical("effect", "raw", canonical.values());
    ASSERT_TRUE(raw.has_value());
    EXPECT_EQ(*raw, (std::vector<IdValue>{{"mean_difference", 2}}));
}

// Through the catalogue: the raw spelling sizes Lu's trial by the t test as
// the standardised one does (a root of 170.1, so 171).
TEST(Mmrm, TheRawSpellingThroughTheCatalogue) {
    // Here the inputs pass through the schema, unlike in the tests that call the method directly,
    // so "visits" has to be given and to agree with the four retention entries.
    RawValues v;
    v.set("mean_difference", 5).set("sd", 10).set("correlation", 0.6).set("power_target", 0.9);
    v.set_vector("retention", std::vector<double>{1, 1, 1, 1});
    v.values.insert_or_assign("visits", ParamValue::integer(4));
    const auto sized = testing::facade().compute(
        testing::request("means-mmrm-last-visit", InferenceTarget::sample_size, v));
    ASSERT_TRUE(sized.has_value()) << sized.error().text();
    EXPECT_EQ(sized->size.analysed("participants_total"), 171);

    // A difference in outcome units without its standard deviation is
    // refused as missing, chosen or by default, not divided by 1.
    v.values.erase("sd");
    // The first pass leaves the variant unselected and relies on the group's default being "raw";
    // the second selects it explicitly. Both must end in the same refusal.
    for (const bool chosen : {false, true}) {
        // Each pass works on its own copy, so a selection made in one cannot leak into the other.
        RawValues raw = v.clone();
        if (chosen) raw.select_variant("effect", "raw");
        const auto missing = testing::facade().compute(
            testing::request("means-mmrm-last-visit", InferenceTarget::sample_size, raw));
        ASSERT_FALSE(missing.has_value()) << chosen;
        EXPECT_EQ(missing.error(), ComputeError::missing_parameter("sd")) << chosen;
    }
}

// The saving is the relative gap between the two inflation factors, in percent: (1.25 − 1.20987) /
// 1.25 = 3.21%.
TEST(Mmrm, TheDerivedRows) {
    Inputs in = design({1, 0.9, 0.85, 0.8}, 190);
    // Two treated participants for each control: 190 / 3 = 63.3 gives 63 controls, and the
    // remaining 127 are treated, so the arms still add up to the total.
    in.nums["allocation_ratio"] = 2;
    std::map<std::string, double> rows;
    for (const DerivedExtra& row : method.derived_extras(in.values(), in.sizes))
        rows.emplace(row.id, row.value);
    EXPECT_NEAR(rows.at("inflation_factor"), 1.2098748, 5e-8);
    EXPECT_EQ(rows.at("completers_inflation"), 1.25);
    EXPECT_NEAR(rows.at("saving_versus_completers"), 3.21, 0.005);
    EXPECT_EQ(rows.at("participants_control"), 63);
    EXPECT_EQ(rows.at("participants_treatment"), 127);
    in.choices["correlation_structure"] = "compound_symmetry";
    // Without a size the two rows per arm cannot be formed, and the three that depend only on the
    // design remain.
    in.sizes.clear();
    const std::vector<DerivedExtra> without_size = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(without_size.size(), 3u);
    // Reading by index also pins the order of the rows, with the saving third: (1.25 − 1.14449) /
    // 1.25 = 8.44%.
    EXPECT_NEAR(without_size[2].value, 8.44, 0.005);
}

TEST(Mmrm, TheSentence) {
    Inputs in = design({1, 0.9, 0.85, 0.8}, 100);
    in.nums["visits"] = 4;
    in.nums["alpha"] = 0.05;
    const IdMap<std::string> none;
    const IdMap<std::string> choices{{"method", "normal"},
                                     {"correlation_structure", "compound_symmetry"}};
    // Only the choices are reported. The retention therefore prints as NaN, the correlation falls
    // back to the canonical 0.6, and the unreported tails read as two-sided.
    const Reported reported{Selection{none, choices}, {}, {}};
    EXPECT_EQ(
        method.justification({in.nums, {}, {}, {}},
                             contract_inputs::solved("participants_total", 170), reported, 0.9),
        "A longitudinal trial measuring the outcome at 4 visits requires 170 participants "
        "in total to detect a standardised difference of 0.5 at the final visit with 90.0% "
        "power, by a normal test at a two-sided significance level of 0.05, analysing "
        "every visit by a mixed model rather than the final one alone. The retention "
        "assumed at each visit is NaN, with a compound-symmetric correlation of 0.6 "
        "between adjacent visits; the participants who leave early still contribute, "
        "which is why this costs less than a completers analysis (Lu, Luo and Chen 2008, "
        "Equations 3, 4 and 6).");
}

TEST(Mmrm, EveryTextOfDescriptionAndSchemaIsInFrench) {
    // The scope object is kept in a named local so that French stays in force until the test ends,
    // including for the refusal rendered by `power` below.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    EXPECT_EQ(reason_of(method.power(design({1, 0.9}, 1.9).context()).error()),
              "un essai à deux bras requiert au moins deux participants");
}

}  // namespace
}  // namespace sorvelt::means
