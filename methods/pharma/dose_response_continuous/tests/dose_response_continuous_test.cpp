// The continuous dose-response method through its contract and the
// catalogue: Ruda's asthma example in its three spellings of the effect, the
// scale of the coefficients, the sign of the contrast, unequal groups, a
// contrast of no value, the refusals in their order, the conversions, the
// derived rows, the sentence in English and French, and the published
// examples.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/pharma/dose_response_continuous/dose_response_continuous.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::pharma {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// Exercises the method by two routes. Requests built by asthma() go through the catalogue facade,
// which covers the schema, the conversion of the effect, the solver, the derived rows and the
// sentence; inputs built by contrast_of() are already canonical and go straight to the method's
// own functions. Both start from the same four-arm trial, so results from one route can be
// compared with the other, and single tests change one aspect of it.
const DoseResponseContinuous method;
constexpr std::string_view id = "pharma-dose-response-continuous";

// Ruda's asthma example: four arms, contrast -6, 1, 2, 3 on means 0.05, 0.12,
// 0.14, 0.16 (δ 0.58), σ 0.22, one-sided 0.05, 80% power.
ComputeRequest asthma(std::vector<double> coefficients = {-6, 1, 2, 3},
                      std::vector<double> shares = {1, 1, 1, 1}) {
    ComputeRequest r;
    r.method_id = std::string(id);
    r.target = InferenceTarget::sample_size;
    // The number of groups follows the coefficients. The means below are fixed at four, so a
    // request that keeps the "means" variant needs four coefficients and four shares.
    example::count(r.values, "groups", static_cast<std::int64_t>(coefficients.size()));
    r.values.set_vector("contrast_coefficients", coefficients)
        .set_vector("group_share", shares)
        .set_vector("group_means", std::vector<double>{0.05, 0.12, 0.14, 0.16})
        .select_variant("effect", "means")
        .set("sd", 0.22)
        .set("alpha", 0.05)
        .set("power_target", 0.8);
    example::choose(r.values, "tails", "one_sided");
    return r;
}

// A failed computation is reported with its text, but the test goes on with an empty result, so
// later expectations may fail as well.
ComputeResult computed(const ComputeRequest& request) {
    const auto result = catalogue_checks::facade().compute(request);
    EXPECT_TRUE(result) << (result ? "" : result.error().text());
    return result.value_or(ComputeResult{});
}

// Gives -1 when there is no analysed size, which no expected size can equal.
std::int64_t size_of(const ComputeRequest& request) {
    return computed(request).size.analysed("participants_reference").value_or(-1);
}

// An absent row gives nullopt, so a test can tell a row that was not derived from one whose value
// is 0.
std::optional<double> row_value(const ComputeResult& result, std::string_view row_id) {
    for (const AssumptionRow& row : result.assumptions)
        if (row.param_id == row_id) return row.value;
    return std::nullopt;
}

// Carries no level or target power. The context supplies the level, which is 0.05 as the test of a
// zero contrast shows, and tests that need these entries add them.
Inputs contrast_of(double delta, std::vector<double> coefficients = {-6, 1, 2, 3},
                   std::vector<double> shares = {1, 1, 1, 1}) {
    Inputs in;
    in.nums = {{"contrast_value", delta}, {"sd", 0.22}};
    in.vectors = {{"contrast_coefficients", std::move(coefficients)},
                  {"group_share", std::move(shares)}};
    in.choices = {{"tails", "one_sided"}};
    return in;
}

// Takes the inputs by value, so setting the size does not disturb the caller's copy. A refusal
// gives -1, outside the range of a power.
double power_at(Inputs in, double n1) {
    in.sizes = {{"participants_reference", n1}};
    return method.power(in.context()).value_or(-1);
}

TEST(DoseResponseContinuous, RudasAsthmaExample) {
    // 45 per group: the one-sided power is about 0.796 at 44 and 0.804 at 45.
    EXPECT_NEAR(power_at(contrast_of(0.58), 44), 0.796, 5e-4);
    // The sizes on both sides of the 80% line show that 45 is the smallest whole number that
    // reaches it.
    EXPECT_NEAR(power_at(contrast_of(0.58), 45), 0.804, 5e-4);
    const ComputeResult result = computed(asthma());
    EXPECT_EQ(result.size.analysed("participants_reference"), 45);
    // The closed form gives 44.476 per group, or 177.9047 over four groups. Rounding happens per
    // group, so the planned total is 4·45 = 180 and not 178.
    EXPECT_NEAR(row_value(result, "total_unrounded").value_or(0), 177.9047, 1e-4);
    EXPECT_EQ(row_value(result, "participants_total"), 180);
    EXPECT_EQ(row_value(result, "participants_per_group"), 45);
}

TEST(DoseResponseContinuous, EachSpellingOfTheEffectGivesTheSameSize) {
    ComputeRequest value = asthma();
    // The request still holds the group means; selecting another variant must make the computation
    // use the newly entered number.
    value.values.select_variant("effect", "value").set("contrast_value", 0.58);
    ComputeRequest standardised = asthma();
    standardised.values.select_variant("effect", "standardised")
        .set("standardised_contrast", 0.58 / 0.22);
    EXPECT_EQ(size_of(value), 45);
    EXPECT_EQ(size_of(standardised), 45);
}

TEST(DoseResponseContinuous, CoefficientsScaleTogetherWithTheMeansOnly) {
    // Doubling every coefficient doubles δ and √H: the size from the means
    // stands, while an entered value does not rescale with the coefficients.
    EXPECT_EQ(size_of(asthma({-12, 2, 4, 6})), 45);
    ComputeRequest value = asthma({-12, 2, 4, 6});
    value.values.select_variant("effect", "value").set("contrast_value", 0.58);
    // H grows from 50 to 200 while the value stays at 0.58, so the size is four times 44.476, or
    // 177.9, rounded up. That it equals the published total for four equal groups is arithmetic
    // coincidence, as this is the size of group 1.
    EXPECT_EQ(size_of(value), 178);
}

TEST(DoseResponseContinuous, TheSignOfTheContrastDoesNotMatter) {
    // One-sided, the level is spent on the side of the contrast's sign, so the one-sided case must
    // be symmetric too. At 40 per group the powers are about 0.76 and 0.65, far enough from 1 for
    // a difference to show.
    for (const char* tails : {"one_sided", "two_sided"}) {
        Inputs up = contrast_of(0.58);
        Inputs down = contrast_of(-0.58);
        up.choices["tails"] = down.choices["tails"] = tails;
        EXPECT_DOUBLE_EQ(power_at(up, 40), power_at(down, 40)) << tails;
    }
}

TEST(DoseResponseContinuous, UnequalGroupsShrinkGroupOne) {
    // H = 36 + 1/2 + 4/2 + 9/2 = 43 instead of 50, so group 1 needs about 38.25 participants,
    // rounded up to 39. The whole trial grows to 7·39 = 273, although the control group is
    // smaller.
    const ComputeResult result = computed(asthma({-6, 1, 2, 3}, {1, 2, 2, 2}));
    const std::int64_t n1 = result.size.analysed("participants_reference").value_or(-1);
    EXPECT_LT(n1, 45);
    // With unequal shares no single number describes all groups, so this row has to be absent.
    EXPECT_FALSE(row_value(result, "participants_per_group"));
    EXPECT_EQ(row_value(result, "participants_total"), n1 + 3 * 2 * n1);
    EXPECT_NE(result.justification.find(
                  std::to_string(n1) + " participants in group 1, the control, and " +
                  std::to_string(7 * n1) + " in total across the 4 groups' relative sizes,"),
              std::string::npos)
        << result.justification;
}

TEST(DoseResponseContinuous, AContrastOfNoValueTestsAtTheLevel) {
    // With no effect the statistic follows its null law whatever the size, so the power stays at
    // the level for ten participants as for a million.
    EXPECT_NEAR(power_at(contrast_of(0), 10), 0.05, 1e-15);
    EXPECT_NEAR(power_at(contrast_of(0), 1e6), 0.05, 1e-15);
    ComputeRequest none = asthma();
    // Since the power never leaves 0.05, no size can reach 0.8. The request is valid, and it is
    // the search that has to report failure.
    none.values.select_variant("effect", "value").set("contrast_value", 0);
    const auto result = catalogue_checks::facade().compute(none);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind_name(), "no_solution");
}

TEST(DoseResponseContinuous, RefusesInTheOrderItReads) {
    // A size of 10 passes the check on group 1, so the refusals seen here come from the other
    // entries.
    const auto refused = [](Inputs in) {
        in.sizes = {{"participants_reference", 10}};
        return refusal_of(method.power(in.context()));
    };
    Inputs in = contrast_of(0.58);
    // The unspoilt inputs must go through first, or the cases below would prove nothing;
    // refusal_of answers "power" when a power was returned.
    EXPECT_EQ(refused(in), "power");
    // Several cases break a later entry as well as the one they name, so the message shows which
    // is read first. Changing the order of reads in power changes these results even if each check
    // is kept.
    const struct {
        const char* what;
        void (*spoil)(Inputs&);
        std::string expected;
    } cases[] = {
        {"value",
         [](Inputs& x) {
             // Both numbers are missing, and the contrast value has to be the one named.
             x.nums.erase("contrast_value");
             x.nums.erase("sd");
         },
         "missing contrast_value"},
        {"sd",
         [](Inputs& x) {
             x.nums.erase("sd");
             x.vectors.clear();
         },
         "missing sd"},
        {"tails",
         [](Inputs& x) {
             x.choices["tails"] = "both";
             x.vectors.clear();
         },
         "tails: `both` is not one of the sidedness options"},
        {"coefficients", [](Inputs& x) { x.vectors.clear(); }, "missing contrast_coefficients"},
        {"shares", [](Inputs& x) { x.vectors.erase("group_share"); }, "missing group_share"},
        {"lengths",
         [](Inputs& x) {
             // This list is both too short and holds a zero; the mismatch in length must be
             // reported before the zero share.
             x.vectors["group_share"] = {1, 0, 1};
         },
         "contrast_coefficients: 4 coefficients and 3 relative sizes; there must be one of each "
         "per group, and at least two groups"},
        {"share",
         [](Inputs& x) {
             x.vectors["group_share"] = {1, 1, 0, 1};
         },
         "group_share: every group's relative size must be positive; got 0"},
        {"sum",
         [](Inputs& x) {
             // Here 1 + 1 + 2 + 3 = 7, whereas the usual -6, 1, 2, 3 sums to zero.
             x.vectors["contrast_coefficients"] = {1, 1, 2, 3};
         },
         "contrast_coefficients: the contrast coefficients sum to 7, not zero; a combination "
         "that does not sum to zero is not a contrast, and would be tested against a flat "
         "dose-response as if it were an effect"},
    };
    for (const auto& c : cases) {
        Inputs spoilt = contrast_of(0.58);
        c.spoil(spoilt);
        EXPECT_EQ(refused(spoilt), c.expected) << c.what;
    }
    // The size of group 1 before the sidedness and the lists.
    Inputs tiny = contrast_of(0.58);
    // The sidedness is broken too, yet the size of 0.5 must be what is refused.
    tiny.choices["tails"] = "both";
    tiny.sizes = {{"participants_reference", 0.5}};
    EXPECT_EQ(refusal_of(method.power(tiny.context())),
              "participants_reference: at least one participant in group 1 is required");
}

TEST(DoseResponseContinuous, ConvertsTheEffect) {
    Inputs in = contrast_of(0.58);
    in.nums["standardised_contrast"] = 2;
    in.vectors["group_means"] = {0.05, 0.12, 0.14, 0.16};
    // The first dereference opens the expected result and the second the optional value: 2·0.22 =
    // 0.44.
    EXPECT_NEAR(**method.to_canonical("effect", "standardised", in.values()), 0.44, 1e-15);
    EXPECT_DOUBLE_EQ(**method.to_canonical("effect", "value", in.values()), 0.58);
    EXPECT_NEAR(**method.to_canonical("effect", "means", in.values()), 0.58, 1e-15);
    // Means of another length, or missing entries: nothing to convert.
    in.vectors["group_means"] = {0.05, 0.12, 0.14};
    // A single dereference: the call succeeds and holds no value. An incomplete entry is therefore
    // not an error, unlike the unknown names checked below.
    EXPECT_FALSE(*method.to_canonical("effect", "means", in.values()));
    in.nums.erase("sd");
    EXPECT_FALSE(*method.to_canonical("effect", "standardised", in.values()));
    // A wrong variant and a wrong group give the same error.
    EXPECT_EQ(refusal_of(method.to_canonical("effect", "slope", in.values())),
              "unknown_parameterisation");
    EXPECT_EQ(refusal_of(method.to_canonical("coefficients", "value", in.values())),
              "unknown_parameterisation");

    Inputs back = contrast_of(0.58);
    EXPECT_EQ(method.from_canonical("effect", "value", back.values()),
              (std::vector<IdValue>{{"contrast_value", 0.58}}));
    EXPECT_EQ(method.from_canonical("effect", "standardised", back.values()),
              (std::vector<IdValue>{{"standardised_contrast", 0.58 / 0.22}}));
    // One contrast value cannot determine four means, so there is nothing to give back.
    EXPECT_FALSE(method.from_canonical("effect", "means", back.values()));
    EXPECT_FALSE(method.from_canonical("other", "value", back.values()));
    // A zero standard deviation would mean dividing by zero, so the standardised value is absent,
    // just as when the deviation is missing.
    back.nums["sd"] = 0;
    EXPECT_FALSE(method.from_canonical("effect", "standardised", back.values()));
    back.nums.erase("sd");
    EXPECT_FALSE(method.from_canonical("effect", "standardised", back.values()));
}

TEST(DoseResponseContinuous, DerivesThePlanForASolvedSizeOnly) {
    Inputs in = contrast_of(0.58);
    // The closed-form total needs the level and the target power, which contrast_of does not set.
    in.nums["alpha"] = 0.05;
    in.nums["power_target"] = 0.8;
    // The solved size arrives separately from the entered values, and that is how a size found by
    // the solver differs from one typed in.
    const IdMap<double> solved{{"participants_reference", 45}};
    std::vector<std::string> ids;
    for (const DerivedExtra& row : method.derived_extras(in.values(), solved))
        ids.push_back(row.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"participants_total", "participants_per_group",
                                             "total_unrounded"}));
    // The size entered for a power: no closed-form total.
    in.nums["participants_reference"] = 45;
    EXPECT_EQ(method.derived_extras(in.values(), solved).size(), 2u);
    // A refused contrast derives nothing.
    in.vectors["contrast_coefficients"] = {1, 1, 1, 1};
    // Coefficients 1, 1, 1, 1 sum to 4 and are no contrast; even the plain plan rows are withheld.
    EXPECT_TRUE(method.derived_extras(in.values(), solved).empty());
}

TEST(DoseResponseContinuous, TheSentenceWithDropoutAndWithoutRows) {
    CanonicalSet values;
    values.nums = {{"groups", 4}, {"contrast_value", 0.58}, {"sd", 0.22}, {"alpha", 0.05}};
    const IdMap<std::string> choices{{"tails", "one_sided"}};
    const IdMap<std::string> variants;
    // The reported rows are left empty on purpose, which brings out the fallbacks: numbers come
    // from the canonical values, the coefficients are not listed, and the plan speaks of group 1
    // rather than of each group.
    const Reported reported{Selection{variants, choices}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants_reference", 45, 50),
                             reported, 0.80406),
        "A dose–response trial requires 45 participants in group 1, the control (50 recruited in "
        "group 1 after dropout inflation), across 4 groups, for a linear contrast of the group "
        "means with coefficients the entered coefficients and a value of 0.58 to be detected "
        "with 80.4% power at a one-sided significance level of 0.05, assuming a common "
        "within-group standard deviation of 0.22. The contrast is tested by a normal (z) "
        "statistic with the standard deviation taken as known (Ruda, Vodi, Vazu and Zodovazozo "
        "2017, §11.1).");
}

TEST(DoseResponseContinuous, EveryTextHasItsFrenchForm) {
    // Held in a local so that French stays in force until the test ends.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    const ComputeResult result = computed(asthma());
    EXPECT_TRUE(result.justification.starts_with(
        "Un essai dose–réponse requiert 45 participants dans chacun des 4 groupes, soit 180 au "
        "total, pour qu’un contraste linéaire des moyennes de groupe"))
        << result.justification;
    CanonicalSet values;
    const IdMap<std::string> none;
    // The text is discarded. Rendering with nothing filled in reaches fallback clauses that the
    // full example does not use, and it must come before the checks for missing keys below so that
    // those clauses are covered.
    method.justification(values, DesignSize{}, Reported{Selection{none, none}, {}}, 0.8);
    french_texts::expect_no_missing_keys(method);
    french_texts::expect_no_missing_keys("methods.pharma.dose_response");
}

TEST(DoseResponseContinuous, PublishedExamplesReproduce) {
    // The number is the total built by dose_response_continuous_examples: 2 + 24 + 4.
    catalogue_checks::expect_examples_reproduced(id, 30);
}

}  // namespace
}  // namespace sorvelt::pharma
