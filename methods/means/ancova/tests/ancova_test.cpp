// The analysis of covariance through the method contract: the layout's
// checks in their order, Shieh's power beside the fixed-covariate one, the
// Beta expectation, the three spellings of the effect through R², the
// derived rows, the covariate words of the sentence, and the texts in French.

#include <gtest/gtest.h>

#include <cmath>

#include "core/base/programming_error.hpp"
#include "core/i18n/lang.hpp"
#include "methods/means/ancova/ancova.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::means {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;

// One const instance serves every test; what varies from test to test is the inputs.
const Ancova ancova_method;

// Shieh's designs: three arms of N/3, f = √(spread² / residual variance).
Inputs shieh(double covariates, double total, double spread_squared, double residual) {
    Inputs in;
    // effect_f is on the residual scale: a squared spread of 1666.67 over a residual variance of
    // 7500 gives √0.2222 ≈ 0.471.
    in.nums = {{"groups", 3}, {"covariates", covariates},
               {"effect_f", std::sqrt(spread_squared / residual)}, {"alpha", 0.05}};
    // The size axis counts participants per arm, so a total of 48 becomes 16 and one of 33 becomes
    // 11.
    in.sizes = {{"participants_per_group", total / 3}};
    return in;
}

// Returns the first row with this id, or NaN when there is none. NaN fails both EXPECT_EQ and
// EXPECT_NEAR, so a missing row fails the calling test and cannot pass unnoticed.
double row_of(const Inputs& in, std::string_view id) {
    for (const DerivedExtra& row : ancova_method.derived_extras(in.values(), in.sizes))
        if (row.id == id) return row.value;
    return NAN;
}

// One Inputs object is filled step by step, and each refusal must come from the next check in
// line. Reordering the assignments, or the checks in the method, changes which error comes first
// and breaks the expectations.
TEST(Ancova, TheLayoutChecksRunInOrder) {
    Inputs in;
    // The inputs are still empty here, so a refusal naming "frame" shows that the frame is checked
    // before the missing size is.
    const auto margin = ancova_method.power(in.context({Frame::equivalence(0.2), 0.05}));
    EXPECT_EQ(param_of(margin.error()), "frame");
    EXPECT_EQ(ancova_method.power(in.context()).error(),
              ComputeError::missing_parameter("participants_per_group"));
    in.sizes["participants_per_group"] = 5;
    EXPECT_EQ(ancova_method.power(in.context()).error(), ComputeError::missing_parameter("groups"));
    // A present but too small value has its own refusal, and it must come before the missing
    // covariates are reported.
    in.nums["groups"] = 1;
    EXPECT_EQ(reason_of(ancova_method.power(in.context()).error()), "at least two arms are required");
    in.nums["groups"] = 3;
    EXPECT_EQ(ancova_method.power(in.context()).error(),
              ComputeError::missing_parameter("covariates"));
    in.nums["covariates"] = 0;
    EXPECT_EQ(reason_of(ancova_method.power(in.context()).error()),
              "an analysis of covariance has at least one covariate; with none, use the one-way "
              "ANOVA method");
    // Three arms, two covariates and 5 per arm leave 10 residual degrees of
    // freedom; ten covariates and 4 per arm leave none.
    in.nums["covariates"] = 2;
    // The layout is now valid, so the missing effect is what remains to be refused.
    EXPECT_EQ(ancova_method.power(in.context()).error(),
              ComputeError::missing_parameter("effect_f"));
    // 3 · 5 participants less 3 arms less 2 covariates is 10.
    EXPECT_EQ(ancova::layout(in.nums, 5)->df_residual, 10);
    // 3 · 4 − 3 − 10 = −1. The 13 in the message is 3 arms plus 10 covariates, a total the trial
    // must exceed.
    const auto none_left = ancova::layout({{"groups", 3}, {"covariates", 10}}, 4);
    EXPECT_EQ(param_of(none_left.error()), "participants_per_group");
    EXPECT_EQ(reason_of(none_left.error()),
              "this design leaves no residual degrees of freedom: 3 arms and 10 covariate(s) need "
              "more than 13 participants in total");
}

// Checks the method's power against the approximation it reports as a derived row, once with one
// covariate and once with ten. The approximation is the higher of the two both times, and the gap
// widens from about 0.01 to about 0.12.
TEST(Ancova, ShiehsPowerBesideTheFixedCovariateOne) {
    const Inputs table_2 = shieh(1, 48, 1666.6666666666667, 7500);
    EXPECT_NEAR(*ancova_method.power(table_2.context()), 0.8042, 1e-4);
    EXPECT_NEAR(row_of(table_2, "power_fixed_covariate_approximation"), 0.8136, 1e-4);
    // The expected fractions follow (df + 1) / (df + 1 + covariates), with df the residual degrees
    // of freedom. Here df = 48 − 3 − 1 = 44, which gives 45/46.
    EXPECT_EQ(row_of(table_2, "covariate_imbalance_factor"), 45.0 / 46);
    const Inputs table_6 = shieh(10, 33, 1066.6666666666667, 1900);
    EXPECT_NEAR(*ancova_method.power(table_6.context()), 0.8325, 1e-4);
    // The expected value has two decimals, so the tolerance is half a unit of the second one.
    EXPECT_NEAR(row_of(table_6, "power_fixed_covariate_approximation"), 0.95, 0.005);
    // Here df = 33 − 3 − 10 = 20, which gives 21/31. The further this factor lies below 1, the
    // more the two powers differ.
    EXPECT_EQ(row_of(table_6, "covariate_imbalance_factor"), 21.0 / 31);
}

// The rule's weights sum to 2; on the Beta quantiles it integrates smooth
// functions of B to a few parts in a million (the quantile function rises as
// u^(1/a) from 0).
TEST(Ancova, TheBetaExpectationOfKnownFunctions) {
    // E[B] = a/(a + b), E[B²] = a(a + 1)/((a + b)(a + b + 1)).
    for (const auto& [a, b] : {std::pair{1.0, 1.0}, std::pair{2.5, 0.5}, std::pair{22.5, 5.0}}) {
        // For a = 2.5 and b = 0.5 the mean is 2.5/3 ≈ 0.8333.
        EXPECT_NEAR(ancova::beta_expectation(a, b, [](double x) { return x; }), a / (a + b), 5e-6)
            << a << " " << b;
        EXPECT_NEAR(ancova::beta_expectation(a, b, [](double x) { return x * x; }),
                    a * (a + 1) / ((a + b) * (a + b + 1)), 5e-6)
            << a << " " << b;
        // A constant function leaves just the sum of the weights to be tested, with no quantile
        // error in it, hence the far tighter tolerance.
        EXPECT_NEAR(ancova::beta_expectation(a, b, [](double) { return 1.0; }), 1, 1e-14);
    }
    // a = 0 lies on the excluded edge of the domain. ADD_FAILURE is reached if nothing is thrown,
    // so a silent return fails the test as well.
    try {
        ancova::beta_expectation(0, 1, [](double x) { return x; });
        ADD_FAILURE() << "no stop";
    } catch (const ProgrammingError& e) {
        EXPECT_STREQ(e.what(), "beta_expectation requires a, b > 0");
    }
}

// The canonical effect is f on the residual scale. The other two spellings reach it by dividing by
// √(1 − R²), and the SD of the means is divided by the outcome SD too. The second half of the test
// runs the conversion backwards.
TEST(Ancova, TheEffectSpelledThreeWaysThroughRSquared) {
    Inputs in;
    in.nums = {{"r_squared", 0.99}, {"sd", 1}, {"sd_of_means", 0.1},
               {"effect_f_unadjusted", 0.25}, {"effect_f", 0.3125}};
    // √(1 − 0.99) = 0.1, so 0.1 / (1 · 0.1) = 1, and the unadjusted 0.25 becomes 2.5. The first
    // dereference opens the expected, the second the optional inside it.
    EXPECT_NEAR(**ancova_method.to_canonical("effect", "sd_of_means", in.values()), 1.0, 1e-13);
    EXPECT_NEAR(**ancova_method.to_canonical("effect", "standardised_unadjusted", in.values()),
                2.5, 1e-13);
    // √(1 − 0.36) = 0.8, so 0.25 becomes 0.3125 and 0.1 becomes 0.125.
    in.nums["r_squared"] = 0.36;
    // R² changes the other two spellings, not Vuvez's f on the residual scale.
    EXPECT_EQ(**ancova_method.to_canonical("effect", "standardised", in.values()), 0.3125);
    EXPECT_NEAR(**ancova_method.to_canonical("effect", "standardised_unadjusted", in.values()),
                0.3125, 1e-15);
    EXPECT_NEAR(**ancova_method.to_canonical("effect", "sd_of_means", in.values()), 0.125, 1e-15);
    // With R² at 1 the residual SD is zero and the division has no finite result. The conversion
    // then succeeds with an empty optional, which differs from the error an unknown variant gives.
    in.nums["r_squared"] = 1;
    EXPECT_EQ(*ancova_method.to_canonical("effect", "sd_of_means", in.values()), std::nullopt);
    EXPECT_EQ(*ancova_method.to_canonical("effect", "standardised_unadjusted", in.values()),
              std::nullopt);
    // This spelling needs no division by the residual SD, so it still gives a value at R² = 1.
    EXPECT_EQ(**ancova_method.to_canonical("effect", "standardised", in.values()), 0.3125);
    EXPECT_EQ(ancova_method.to_canonical("effect", "means", in.values()).error(),
              ComputeError::unknown_variant("effect", "means"));

    Inputs canonical;
    // The way back multiplies by the same 0.8: 0.3125 · 0.8 = 0.25 unadjusted, and 0.3125 · 2 ·
    // 0.8 = 0.5 as the SD of the means.
    canonical.nums = {{"effect_f", 0.3125}, {"r_squared", 0.36}, {"sd", 2}};
    EXPECT_EQ(ancova_method.from_canonical("effect", "standardised_unadjusted", canonical.values()),
              (std::vector<IdValue>{{"effect_f_unadjusted", 0.25}}));
    EXPECT_EQ(ancova_method.from_canonical("effect", "sd_of_means", canonical.values()),
              (std::vector<IdValue>{{"sd_of_means", 0.5}}));
    // Without R² the residual scale is unknown, so there is no value to show.
    canonical.nums.erase("r_squared");
    EXPECT_EQ(ancova_method.from_canonical("effect", "sd_of_means", canonical.values()),
              std::nullopt);
}

TEST(Ancova, DerivedRowsAtTheWholeSize) {
    Inputs in = shieh(1, 48, 1666.6666666666667, 7500);
    in.nums["sd"] = 2;
    in.nums["r_squared"] = 0.75;
    // The tiny excess stands for solver noise in a size. It must round to 16 and not up to 17,
    // which would make the total 51 instead of 48.
    in.sizes["participants_per_group"] = 16.0000000004;
    const auto rows = ancova_method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].id, "participants_total");
    EXPECT_EQ(rows[0].value, 48);
    EXPECT_EQ(rows[1].id, "df_residual");
    // 48 participants less 3 arms less 1 covariate.
    EXPECT_EQ(rows[1].value, 44);
    EXPECT_EQ(rows[2].id, "sd_residual");
    // 2 · √(1 − 0.75) = 1.
    EXPECT_EQ(rows[2].value, 1);
    // Rows whose inputs are absent are left out without an error: five rows become three.
    in.nums.erase("alpha");
    in.nums.erase("sd");
    EXPECT_EQ(ancova_method.derived_extras(in.values(), in.sizes).size(), 3u);
    // 3 · 1 − 3 − 1 is negative, so the layout fails and no row is returned.
    in.sizes["participants_per_group"] = 1;
    EXPECT_TRUE(ancova_method.derived_extras(in.values(), in.sizes).empty());
}

TEST(Ancova, TheSentenceCountsItsCovariates) {
    CanonicalSet values;
    // The effect is built so that f · sd · √(1 − R²) comes back to 0.3, the spread the sentence
    // must print.
    values.nums = {{"groups", 2},     {"covariates", 1}, {"effect_f", 0.3 / (1.2 * std::sqrt(0.75))},
                   {"sd", 1.2},       {"r_squared", 0.25}, {"alpha", 0.05}};
    const IdMap<std::string> none;
    const Reported reported{Selection{none, none}, {}, InferenceTarget::sample_size};
    // The sentence must print the whole size 49, not the 48.6 beside it, and 2 · 49 gives the 98
    // in all.
    const DesignSize size{{{"participants_per_group", SizeStage::analysed, 49, 48.6, true}}};
    EXPECT_EQ(ancova_method.justification(values, size, reported, 0.8034),
              "An analysis of covariance across 2 arms adjusting for one covariate requires 49 "
              "participants per arm (98 in all) to detect a spread of the adjusted arm means of "
              "0.3 (outcome SD 1.2 before adjustment, R-squared 0.25, so a residual SD of "
              "1.03923) with 80.3% power at a significance level of 0.05. Power is computed by the "
              "exact random-covariate method of Shieh (2020), which accounts for the chance "
              "imbalance of the covariates between arms; the conventional fixed-covariate formula "
              "would over-state it.");
    // Above one covariate the number is printed before the plural word, with a single space on
    // either side.
    values.nums["covariates"] = 3;
    EXPECT_NE(ancova_method.justification(values, size, reported, 0.8)
                  .find("across 2 arms adjusting for 3 covariates requires"),
              std::string::npos);
    // The English expectations stand before this line because the renderings after it are expected
    // in French.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_TRUE(ancova_method.justification(values, size, reported, 0.8)
                    .starts_with("Une analyse de covariance sur 2 bras, ajustée sur 3 "
                                 "covariables, requiert 49 participants par bras (98 au total)"));
}

TEST(Ancova, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const auto [meta, schema] = french_texts::localized_and_checked(ancova_method, "kernel.ancova.");
    // The titles and labels are matched in full. Indexing variants[1] also fixes the order of the
    // effect spellings, so moving a variant in the schema fails here.
    EXPECT_EQ(meta.title, "ANCOVA — moyennes des groupes ajustées sur des covariables");
    EXPECT_EQ(schema.groups[0].variants[1].label, "f de Vuvez d’une analyse non ajustée");
    EXPECT_EQ(ancova_method.admitted_modifiers().size(), 3u);
}

}  // namespace
}  // namespace sorvelt::means
