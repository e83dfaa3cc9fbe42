// The binary dose-response method through its contract and the catalogue:
// its terms at Ruda's linear profile, PASS's example and unequal groups, the
// flat profile and the other refusals in their order, the sign of the
// contrast, the trend test of the proportions family as the same contrast,
// the derived rows, the sentence in English and French, and the published
// examples.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "core/i18n/lang.hpp"
#include "methods/pharma/dose_response_binary/dose_response_binary.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::pharma {
namespace {

using contract_inputs::Inputs;
using dose_response_binary::terms;
using refusal_text::refusal_of;

const DoseResponseBinary method;
constexpr std::string_view id = "pharma-dose-response-binary";

const std::vector<double> linear_contrast{-3, -1, 1, 3};
const std::vector<double> linear_rates{0.1, 0.3, 0.5, 0.7};
const std::vector<double> equal(4, 1.0);

// Builds the inputs most tests start from: the linear contrast, equal groups and a one-sided test.
// No size is set, so a test must go through power_at or solve, or set one itself. Some refusal
// cases below rely on its absence.
Inputs profile(std::vector<double> rates, std::vector<double> coefficients = linear_contrast,
               std::vector<double> shares = equal) {
    Inputs in;
    in.vectors = {{"contrast_coefficients", std::move(coefficients)},
                  {"response_rate", std::move(rates)},
                  {"group_share", std::move(shares)}};
    in.choices = {{"tails", "one_sided"}};
    return in;
}

// The inputs are taken by value, so the size set here does not leak into the caller's copy. A
// refusal is recorded with its text and then returned as -1, which no power can equal.
double power_at(Inputs in, double n1) {
    in.sizes = {{"participants_reference", n1}};
    const auto power = method.power(in.context());
    EXPECT_TRUE(power) << refusal_of(power);
    return power.value_or(-1);
}

// By hand, δ = -0.3 - 0.3 + 0.5 + 2.1 = 2 and p̄ = 1.6/4 = 0.4. The squared coefficients sum to
// 20, so V₀ = 0.4 · 0.6 · 20 = 4.8, and V₁ = 9 · 0.09 + 0.21 + 0.25 + 9 · 0.21 = 3.16.
TEST(DoseResponseBinary, TheTermsOfRudasLinearProfile) {
    const auto t = terms(linear_contrast, equal, linear_rates);
    ASSERT_TRUE(t);
    EXPECT_NEAR(t->delta, 2, 1e-15);
    EXPECT_NEAR(t->mean_rate, 0.4, 1e-15);
    EXPECT_NEAR(t->null_variance, 4.8, 1e-14);
    EXPECT_NEAR(t->alternative_variance, 3.16, 1e-14);
    EXPECT_DOUBLE_EQ(t->total_relative_size, 4);
    // n₁ solves to about 6.50: 7 per group.
    EXPECT_LT(power_at(profile(linear_rates), 6.49), 0.8);
    // The size follows from (1.645·√4.8 + 0.842·√3.16)²/δ² = 5.100²/4, about 6.502. The two checks
    // bracket that root, and the solver must then round up to 7.
    EXPECT_GT(power_at(profile(linear_rates), 6.51), 0.8);
    EXPECT_EQ(profile(linear_rates).solve(method, 0.8), 7);
}

// The squared coefficients are 49, 1 and 64, so V₀ = 0.15 · 0.85 · 114 = 14.535. The alternative
// has 49 · 0.0475 + 0.1275 + 64 · 0.1875 = 14.455.
TEST(DoseResponseBinary, TheTermsOfPassExampleFour) {
    const std::vector<double> coefficients{-7, -1, 8};
    const std::vector<double> rates{0.05, 0.15, 0.25};
    const auto t = terms(coefficients, std::vector<double>(3, 1.0), rates);
    ASSERT_TRUE(t);
    EXPECT_NEAR(t->delta, 1.5, 1e-15);
    EXPECT_NEAR(t->mean_rate, 0.15, 1e-15);
    EXPECT_NEAR(t->null_variance, 14.535, 1e-12);
    EXPECT_NEAR(t->alternative_variance, 14.455, 1e-12);
    Inputs in = profile(rates, coefficients, std::vector<double>(3, 1.0));
    // The helper starts one-sided, while the published power is two-sided, so the choice has to be
    // replaced.
    in.choices["tails"] = "two_sided";
    EXPECT_NEAR(power_at(in, 30), 0.57754, 5e-6);
}

// With shares 1, 2, 2, 2 the weighted average is 3.1/7, about 0.443, where a plain mean of the
// four rates would give 0.4. A slip in the weighting therefore changes p̄ and V₀ visibly.
TEST(DoseResponseBinary, UnequalGroupsWeighTheAverageRate) {
    const std::vector<double> shares{1, 2, 2, 2};
    const auto t = terms(linear_contrast, shares, linear_rates);
    ASSERT_TRUE(t);
    EXPECT_NEAR(t->mean_rate, (0.1 + 2 * 0.3 + 2 * 0.5 + 2 * 0.7) / 7, 1e-15);
    EXPECT_NEAR(t->mean_rate, 0.443, 5e-4);
    EXPECT_DOUBLE_EQ(t->total_relative_size, 7);
    // H = 9 + (1 + 1 + 9)/2 and the alternative's own rates over their sizes.
    EXPECT_NEAR(t->null_variance, t->mean_rate * (1 - t->mean_rate) * 14.5, 1e-14);
    // Each term is divided by its group's relative size: 0.81 from the control and 2.35/2 from the
    // doses, 1.985 in all.
    EXPECT_NEAR(t->alternative_variance, 9 * 0.09 + (0.21 + 0.25 + 9 * 0.21) / 2, 1e-14);
}

// Many cases break more than one rule, and the expected text shows which check speaks first. The
// order is the presence of coefficients, rates and shares, then their lengths, the range of the
// rates, a flat profile, the size and last the sidedness.
TEST(DoseResponseBinary, RefusesInTheOrderItReads) {
    const std::string flat =
        "response_rate: these values have no component along the contrast — its value is zero — "
        "so no number of participants detects it; choose coefficients that follow the "
        "dose-response shape you expect, or check the values";
    const struct {
        const char* what;
        Inputs in;
        IdMap<double> sizes;
        std::string expected;
    } cases[] = {
        {"no coefficients",
         [] {
             Inputs x = profile({});
             x.vectors.clear();
             return x;
         }(),
         {},
         "missing contrast_coefficients"},
        {"no rates",
         [] {
             // The shares are missing too, yet the rates are named, which fixes the reading order.
             // The rates here are an empty list, and that is expected to be reported as missing.
             Inputs x = profile({});
             x.vectors.erase("group_share");
             return x;
         }(),
         {},
         "missing response_rate"},
        {"no shares",
         [] {
             Inputs x = profile(linear_rates);
             x.vectors.erase("group_share");
             return x;
         }(),
         {},
         "missing group_share"},
        {"lengths",
         profile(linear_rates, {-1, 0, 1}),
         {},
         "contrast_coefficients: 3 coefficients and 4 relative sizes; there must be one of each "
         "per group, and at least two groups"},
        {"five rates",
         profile({0.1, 0.2, 0.3, 0.4, 0.5}),
         {},
         "response_rate: 5 values for 4 groups; give one per group, in the order of the "
         "coefficients"},
        {"rate 0",
         profile({0.1, 0, 0.5, 1}),
         {},
         "response_rate: a proportion must lie strictly between 0 and 1, got 0"},
        {"rate 1",
         profile({0.1, 0.3, 0.5, 1}),
         {},
         "response_rate: a proportion must lie strictly between 0 and 1, got 1"},
        {"rate 1.2",
         profile({0.1, 0.3, 0.5, 1.2}),
         {},
         "response_rate: a proportion must lie strictly between 0 and 1, got 1.2"},
        {"flat", profile({0.3, 0.3, 0.3, 0.3}), {}, flat},
        {"flat under another contrast",
         profile({0.3, 0.3, 0.3, 0.3}, {-3.25, -0.25, 2.75, 0.75}),
         {},
         flat},
        {"no size", profile(linear_rates), {}, "missing participants_reference"},
        {"half a participant",
         profile(linear_rates),
         {{"participants_reference", 0.5}},
         "participants_reference: at least one participant in group 1 is required"},
        {"tails",
         [] {
             // A valid size is supplied with this case, since the size is read before the
             // sidedness and its absence would be reported instead.
             Inputs x = profile(linear_rates);
             x.choices["tails"] = "either";
             return x;
         }(),
         {{"participants_reference", 5}},
         "tails: `either` is not one of the sidedness options"},
    };
    // Each case is copied because the array is const and its sizes still have to be placed in the
    // inputs.
    for (auto c : cases) {
        c.in.sizes = c.sizes;
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.expected) << c.what;
    }
}

TEST(DoseResponseBinary, TheSignOfTheContrastDoesNotMatter) {
    // Reversing the rates negates δ and leaves V₀ and V₁ as they were.
    std::vector<double> reversed = linear_rates;
    std::ranges::reverse(reversed);
    for (const char* tails : {"one_sided", "two_sided"}) {
        Inputs up = profile(linear_rates);
        Inputs down = profile(reversed);
        // The one-sided run matters most: alpha is spent on the side of the contrast's sign, so δ
        // = -2 from the reversed rates must give the same power as δ = 2.
        up.choices["tails"] = down.choices["tails"] = tails;
        EXPECT_NEAR(power_at(up, 5), power_at(down, 5), 1e-15) << tails;
    }
}

TEST(DoseResponseBinary, IsTheTrendTestWithScoresOfTheCoefficientsOverTheSizes) {
    // Ruda's step profile under the umbrella contrast, on unequal groups; the
    // trend test of the proportions family at scores cᵢ/rᵢ, two-sided.
    const std::vector<double> coefficients{-3.25, -0.25, 2.75, 0.75};
    // The scores become -3.25, -0.125, 1.375 and 0.75. Because the coefficients sum to zero, the
    // average score weighted by size is zero as well, so centring changes nothing and size times
    // score gives back each coefficient.
    const std::vector<double> shares{1, 2, 2, 1};
    const std::vector<double> rates{0.1, 0.4, 0.4, 0.7};
    std::vector<double> scores;
    for (std::size_t i = 0; i < 4; ++i)
        scores.push_back(coefficients[i] / shares[i]);
    // The request is copied before its target is set. Two failed computations would both return -1
    // and compare equal, so the check inside the lambda is what makes a refusal fail the test.
    const auto power_of = [](ComputeRequest r) {
        r.target = InferenceTarget::power;
        const auto result = catalogue_checks::facade().compute(r);
        EXPECT_TRUE(result) << (result ? "" : result.error().text());
        return result ? result->achieved.get("power").value_or(-1) : -1;
    };
    ComputeRequest contrast;
    contrast.method_id = std::string(id);
    example::count(contrast.values, "groups", 4);
    contrast.values.set_vector("contrast_coefficients", coefficients)
        .set_vector("group_share", shares)
        .set_vector("response_rate", rates)
        .set("participants_reference", 40);
    ComputeRequest trend;
    trend.method_id = "proportions-cochran-armitage-trend";
    example::count(trend.values, "groups", 4);
    trend.values.set_vector("dose_score", scores)
        .set_vector("group_share", shares)
        .set_vector("response_rate", rates)
        .set("participants_reference", 40);
    EXPECT_NEAR(power_of(contrast), power_of(trend), 1e-12);
}

// The expected list fixes the order of the rows as well as their values. The total of 28 is four
// whole groups of 7, while total_unrounded is four times the unrounded 6.502, which needs the
// alpha and target power set below.
TEST(DoseResponseBinary, DerivesTheRatesThenThePlan) {
    Inputs in = profile(linear_rates);
    in.nums = {{"alpha", 0.05}, {"power_target", 0.8}};
    const IdMap<double> solved{{"participants_reference", 7}};
    std::vector<std::string> ids;
    for (const DerivedExtra& row : method.derived_extras(in.values(), solved))
        ids.push_back(row.id + "=" + engine::format_num_en(row.value));
    EXPECT_EQ(ids, (std::vector<std::string>{"mean_response=0.4", "contrast_value=2",
                                             "participants_total=28", "participants_per_group=7",
                                             "total_unrounded=26.007882"}));
    // A size entered for a power derives no closed-form total; unequal groups
    // no per-group count.
    in.nums["participants_reference"] = 7;
    // The size now appears among the entered values, which marks it as given rather than solved,
    // and total_unrounded drops out: five rows become four.
    EXPECT_EQ(method.derived_extras(in.values(), solved).size(), 4u);
    in.vectors["group_share"] = {1, 2, 2, 2};
    // The entered size is still present and no single count fits unequal groups, so
    // participants_per_group drops out as well and three rows remain.
    EXPECT_EQ(method.derived_extras(in.values(), solved).size(), 3u);
    // A refused profile derives nothing.
    in.vectors["response_rate"] = {0.1, 0.3, 0.5, 1};
    // A rate of exactly 1 is refused by the terms, and with no terms there is nothing to derive.
    EXPECT_TRUE(method.derived_extras(in.values(), solved).empty());
}

// The rows are written by hand so that the wording is tested apart from the calculation. The sizes
// 7 and 8 are the participants analysed and recruited per group; the 28 in total counts those
// analysed. The power 0.8123 must print as 81.2%.
TEST(DoseResponseBinary, TheSentence) {
    using reported_rows::row;
    CanonicalSet values;
    values.nums = {{"groups", 4}, {"alpha", 0.05}};
    const IdMap<std::string> choices{{"tails", "one_sided"}};
    const IdMap<std::string> variants;
    const std::vector<AssumptionRow> rows{
        row("contrast_coefficients", std::nullopt, "-3, -1, 1, 3"),
        row("response_rate", std::nullopt, "0.1, 0.3, 0.5, 0.7"),
        row("mean_response", 0.4, "0.4"),
        row("contrast_value", 2, "2"),
        row("participants_total", 28, "28"),
        row("participants_per_group", 7, "7")};
    const Reported reported{Selection{variants, choices}, rows, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants_reference", 7, 8),
                                   reported, 0.8123),
              "A dose–response trial requires 7 participants in each of the 4 groups (8 recruited "
              "per group after dropout inflation), 28 in total, for a linear contrast of the "
              "response rates with coefficients -3, -1, 1, 3 to be detected with 81.2% power at "
              "a one-sided significance level of 0.05, with response rates of 0.1, 0.3, 0.5, 0.7 "
              "anticipated in the groups — a contrast value of 2, against an average rate of 0.4 "
              "under the null hypothesis (Ruda, Vodi, Vazu and Zodovazozo 2017, §11.2).");
}

TEST(DoseResponseBinary, EveryTextHasItsFrenchForm) {
    // The scope is held in a named variable because a temporary would be destroyed at the end of
    // this statement, before any text was rendered.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    ComputeRequest request;
    // The shares 1, 2, 2, 2 leave no per-group count, a plan that the English sentence test does
    // not render.
    request.method_id = std::string(id);
    request.target = InferenceTarget::sample_size;
    example::count(request.values, "groups", 4);
    request.values.set_vector("contrast_coefficients", linear_contrast)
        .set_vector("group_share", std::vector<double>{1, 2, 2, 2})
        .set_vector("response_rate", linear_rates);
    const auto result = catalogue_checks::facade().compute(request);
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_TRUE(result->justification.starts_with("Un essai dose–réponse requiert"))
        << result->justification;
    CanonicalSet values;
    const IdMap<std::string> none;
    // An empty report has no displayed coefficients or rates, so this call renders the two
    // fallback clauses. Its text is discarded: the call must come before the check for missing
    // keys, which would otherwise not meet them.
    method.justification(values, DesignSize{}, Reported{Selection{none, none}, {}}, 0.8);
    french_texts::expect_no_missing_keys(method);
}

TEST(DoseResponseBinary, PublishedExamplesReproduce) {
    catalogue_checks::expect_examples_reproduced(id, 31);
}

}  // namespace
}  // namespace sorvelt::pharma
