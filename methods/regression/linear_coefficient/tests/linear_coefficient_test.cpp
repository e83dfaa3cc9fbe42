// One coefficient of a multiple linear regression through its contract:
// identity and schema, the published examples through the catalogue, the
// G*Power slope as a one-predictor model, the adjustment through the
// variance inflation, no effect at the level and the mirror image, the
// fewest observations, the refusals in the order the inputs are read, the
// absent conversions, the derived rows and the sentence in English and
// French.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/regression/linear_coefficient/linear_coefficient.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::regression {
namespace {

const LinearCoefficient method;

using contract_inputs::Inputs;
using refusal_text::refusal_of;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// Baseline that the later tests vary. With a coefficient of 0.5 its non-centrality is
// 0.5·2·√(60·0.8)/5 ≈ 1.39 on 60 − 3 − 1 = 56 degrees of freedom. The defaults are valid
// throughout, so a refusal comes from whatever a test has changed.
Inputs design(double beta, double n = 60, double m = 3, std::string tails = "two_sided") {
    Inputs in;
    in.nums = {{"coefficient", beta},
               {"sd_x", 2},
               {"sd_residual", 5},
               {"r_squared_covariates", 0.2},
               {"total_predictors", m}};
    in.choices = {{"tails", std::move(tails)}};
    in.sizes = {{"participants", n}};
    return in;
}

// A refusal fails the test with its text but does not end it; the NaN returned then makes later
// comparisons fail as well.
double power_at(const Inputs& in, double alpha = 0.05) {
    const auto power = method.power(in.context(Analysis{Frame::equality(), alpha}));
    EXPECT_TRUE(power) << refusal_of(power);
    return power.value_or(nan);
}

TEST(LinearCoefficientMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "regression-linear-coefficient");
    EXPECT_EQ(method.metadata().title, "One coefficient in a multiple linear regression");
    EXPECT_EQ(method.metadata().synonyms.size(), 7u);
    EXPECT_EQ(method.effect_param(), "coefficient");
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              std::vector<std::string_view>{"dropout"});
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params) {
        ids.push_back(p.id);
        EXPECT_TRUE(p.unit_choices.empty()) << p.id;
        EXPECT_FALSE(p.group) << p.id;
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"coefficient", "sd_x", "sd_residual",
                                             "r_squared_covariates", "total_predictors", "tails"}));
    EXPECT_EQ(s.params[0].default_value, ParamValue::real(0.5));
    // The last flag opens the upper end: R² may be 0 but not 1, where the variance inflation 1/(1
    // − R²) would divide by zero.
    EXPECT_EQ(s.params[3].param_type, (ParamType{ParamType::Real{Bounds{0.0, 1.0, false, true}}}));
    EXPECT_EQ(s.params[4].default_value, ParamValue::integer(2));
    EXPECT_EQ(s.params[4].param_type,
              (ParamType{ParamType::Integer{Bounds{1.0, std::nullopt, false, false}}}));
    EXPECT_TRUE(s.groups.empty());
    EXPECT_EQ(s.size_axes.at(0).id, "participants");
    ASSERT_EQ(s.targets.size(), 6u);
    EXPECT_EQ(s.targets[3].reason,
              "A confidence-interval width for a regression coefficient is not sized here: the "
              "G*Power manual offers none and PASS's chapter is not on disk.");
}

TEST(LinearCoefficientMethod, TwentyFivePublishedExamplesReproduce) {
    const std::vector<Fixture> examples = method.fixtures();
    ASSERT_EQ(examples.size(), 25u);
    EXPECT_EQ(examples[1].id, "pass-858-ex1-r2t0.1-power0.8");
    EXPECT_EQ(examples[1].description,
              "one variable tested adding R² 0.1 over four covariates of R² 0.3, two-sided 0.05, "
              "power 0.8 => N = 50");
    EXPECT_EQ(examples[2].id, "pass-858-ex1-r2t0.1-n50");
    EXPECT_EQ(examples[2].description, "the same at N = 50 => power 0.806");
    EXPECT_EQ(examples[16].id, "pass-858-ex1-r2t0.4-n12");
    EXPECT_EQ(examples[17].id, "pass-858-ex3-n10");
    EXPECT_EQ(examples.back().description,
              "one variable adding R² 0.05 over four covariates of R² 0.5, N = 150, two-sided "
              "0.05 => power 0.9819");
    // β₁² is the partial f², b/(1 − a − b).
    const RawValues v = linear_coefficient::pass_858(0.5, 0.05);
    // For a = 0.5 and b = 0.05 the partial f² is 0.05/0.45 = 1/9, whose root is the 1/3 expected
    // here. The five predictors are the four covariates and the tested one.
    ASSERT_TRUE(v.values.at("coefficient").if_real());
    EXPECT_NEAR(*v.values.at("coefficient").if_real(), 1.0 / 3, 1e-15);
    EXPECT_EQ(v.values.at("total_predictors"), ParamValue::integer(5));
    catalogue_checks::expect_examples_reproduced("regression-linear-coefficient", 25);
}

// The G*Power slope as a one-predictor model: λ = −0.0667·7.5·10/σ on 98
// degrees of freedom; PASS's first row needs 50 observations (49 give
// 0.7977).
TEST(LinearCoefficientMethod, TheWorkedExamplesStepByStep) {
    Inputs single;
    single.nums = {{"coefficient", -0.0667},
                   {"sd_x", 7.5},
                   {"sd_residual", 3.968595461558157},
                   {"total_predictors", 1}};
    single.sizes = {{"participants", 100}};
    const double ncp = -0.0667 * 7.5 * 10 / 3.968595461558157;
    EXPECT_NEAR(ncp, -1.2605, 1e-4);
    const double t = dist::t_quantile(0.975, 98);
    // Two-sided power adds both rejection regions: above t and, the larger part for this negative
    // λ, below −t. The upper part is small but far above the 1e-15 tolerance, so neither term can
    // be dropped.
    EXPECT_NEAR(power_at(single), (1 - dist::nct_cdf(t, 98, ncp)) + dist::nct_cdf(-t, 98, ncp),
                1e-15);
    EXPECT_NEAR(power_at(single), 0.238969, 1e-6);

    Inputs pass;
    // Adding R² 0.1 over covariates of 0.3 gives a partial f² of 0.1/(1 − 0.3 − 0.1) = 1/6. With
    // both spreads 1 and R² on the covariates left at 0, its root 0.408 serves as the coefficient,
    // and λ at 49 observations is 0.408·7 = 2.86.
    pass.nums = {{"coefficient", std::sqrt(0.1 / 0.6)},
                 {"sd_x", 1},
                 {"sd_residual", 1},
                 {"total_predictors", 5}};
    pass.sizes = {{"participants", 49}};
    EXPECT_NEAR(power_at(pass), 0.7977, 5e-5);
    pass.sizes.clear();
    EXPECT_EQ(pass.solve(method, 0.8), 50);
}

// The covariates enter only through 1 − R²: R² 0.99 multiplies λ by √0.01,
// and an absent R² is 0.
TEST(LinearCoefficientMethod, TheAdjustmentIsTheVarianceInflation) {
    // Both designs share one λ, since 0.5·√(1 − 0.99) = 0.05 = 0.05·√(1 − 0).
    Inputs adjusted = design(0.5);
    adjusted.nums["r_squared_covariates"] = 0.99;
    Inputs plain = design(0.05);
    plain.nums["r_squared_covariates"] = 0;
    // The two ways to the same λ may round differently, hence a small tolerance; an absent and a
    // zero R² must agree exactly.
    EXPECT_NEAR(power_at(adjusted), power_at(plain), 1e-14);
    Inputs absent = plain;
    absent.nums.erase("r_squared_covariates");
    EXPECT_EQ(power_at(absent), power_at(plain));
}

TEST(LinearCoefficientMethod, NoEffectAndTheMirrorImage) {
    for (double m : {1.0, 4.0}) {
        // m + 2 is the smallest size admitted and leaves one residual degree of freedom; 30.5
        // checks that a fractional size is computed with as it stands, not rounded.
        for (double n : {m + 2, 30.5, 200.0}) {
            for (const std::string tails : {"one_sided", "two_sided"}) {
                // A zero coefficient makes the statistic a central t, so the chance of rejecting
                // is the level itself, whether the 0.025 sits in one tail or is split over two.
                EXPECT_NEAR(power_at(design(0, n, m, tails), 0.025), 0.025, 1e-14)
                    << m << " " << n << " " << tails;
                // The one-sided test looks in the direction of the coefficient, so a change of
                // sign reflects the whole problem and leaves the power as it was.
                EXPECT_NEAR(power_at(design(-0.4, n, m, tails)), power_at(design(0.4, n, m, tails)),
                            1e-14)
                    << m << " " << n << " " << tails;
            }
            const double df = n - m - 1;
            const double ncp = -0.4 * 2 * std::sqrt(n * 0.8) / 5;
            // Pins the direction: for −0.4 the one-sided rejection region lies below −t. The 0.8
            // in λ is 1 − R². The comparison is exact, so even a rearranged formula in the method
            // could fail here.
            EXPECT_EQ(power_at(design(-0.4, n, m, "one_sided")),
                      dist::nct_cdf(-dist::t_upper_quantile(0.05, df), df, ncp));
        }
    }
}

// Several cases break two inputs at once; the expected answer then shows which check runs first.
// The order fixed here is the presence of the coefficient and both spreads, then the values of the
// spreads, R², the predictor count, the size and last the sidedness.
TEST(LinearCoefficientMethod, RefusalsInTheOrderTheInputsAreRead) {
    struct Case {
        std::string what;
        Inputs in;
        std::string answer;
    };
    const auto with = [](auto change) {
        Inputs in = design(0.5);
        change(in);
        return in;
    };
    const std::string sd = ": a standard deviation must be positive";
    const std::string r2 =
        "r_squared_covariates: the predictor's R² on the other covariates must lie in [0, 1)";
    const std::string fewer =
        "participants: at least m + 2 observations are needed for the residual degrees of freedom";
    const std::vector<Case> cases = {
        {"no coefficient", with([](Inputs& in) {
             in.nums.erase("coefficient");
             in.nums.erase("sd_x");
         }),
         "missing coefficient"},
        {"no predictor SD", with([](Inputs& in) { in.nums.erase("sd_x"); }), "missing sd_x"},
        {"no residual SD", with([](Inputs& in) {
             // A spread of 0 is present but invalid. The absent residual spread is still the one
             // reported, so presence is checked for both spreads before the value of either.
             in.nums.erase("sd_residual");
             in.nums["sd_x"] = 0;
         }),
         "missing sd_residual"},
        {"predictor SD 0", with([](Inputs& in) { in.nums["sd_x"] = 0; }), "sd_x" + sd},
        {"predictor SD NaN before the residual", with([](Inputs& in) {
             // NaN fails every ordered comparison, so the method has to test that a spread is
             // positive; a test for values at or below 0 would let it through.
             in.nums["sd_x"] = nan;
             in.nums["sd_residual"] = 0;
         }),
         "sd_x" + sd},
        {"residual SD infinite before the R²", with([](Inputs& in) {
             in.nums["sd_residual"] = infinity;
             in.nums["r_squared_covariates"] = 1;
         }),
         "sd_residual" + sd},
        {"R² of 1", with([](Inputs& in) { in.nums["r_squared_covariates"] = 1; }), r2},
        {"negative R²", with([](Inputs& in) { in.nums["r_squared_covariates"] = -0.1; }), r2},
        {"R² NaN before the predictors", with([](Inputs& in) {
             in.nums["r_squared_covariates"] = nan;
             in.nums.erase("total_predictors");
         }),
         r2},
        {"no predictors", with([](Inputs& in) { in.nums.erase("total_predictors"); }),
         "missing total_predictors"},
        {"no predictor", with([](Inputs& in) { in.nums["total_predictors"] = 0; }),
         "total_predictors: the model holds at least the predictor of interest"},
        {"no size", with([](Inputs& in) { in.sizes.clear(); }), "missing participants"},
        {"one predictor, 3 observations", with([](Inputs& in) {
             // The boundary: 3 = m + 2 leaves one degree of freedom. The answer "power" marks a
             // computed result, not a refusal.
             in.nums["total_predictors"] = 1;
             in.sizes["participants"] = 3;
         }),
         "power"},
        {"one predictor, 2.5 observations", with([](Inputs& in) {
             in.nums["total_predictors"] = 1;
             in.sizes["participants"] = 2.5;
         }),
         fewer},
        {"size not a number", with([](Inputs& in) { in.sizes["participants"] = nan; }), fewer},
        {"a count beyond the whole doubles", with([](Inputs& in) {
             // Doubles near 8e17 lie 128 apart, so m + 2 rounds back to m and a plain n ≥ m + 2
             // would hold. The case demands a refusal all the same, since n − m − 1 comes to −1.
             in.nums["total_predictors"] = 8e17;
             in.sizes["participants"] = 8e17;
         }),
         fewer},
        {"too few before the sidedness", with([](Inputs& in) {
             // Three predictors need five observations, so 4 is refused before the unknown
             // sidedness is looked at.
             in.sizes["participants"] = 4;
             in.choices["tails"] = "left";
         }),
         fewer},
        {"sidedness", with([](Inputs& in) { in.choices["tails"] = "left"; }),
         "tails: `left` is not one of the sidedness options"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.answer) << c.what;
    // Leaving tails unset is no refusal: it gives exactly the two-sided power.
    Inputs unset = design(0.5);
    unset.choices.clear();
    EXPECT_EQ(power_at(unset), power_at(design(0.5)));
}

TEST(LinearCoefficientMethod, NoConversionsAndTheDerivedRows) {
    Inputs in = design(0.5);
    // With no groups in the schema even "effect" is unknown: one direction reports an error, the
    // other returns nothing.
    EXPECT_EQ(method.to_canonical("effect", "coefficient", in.values()).error(),
              ComputeError::unknown_group("effect"));
    EXPECT_FALSE(method.from_canonical("effect", "coefficient", in.values()));

    const auto rows = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "variance_inflation");
    EXPECT_NEAR(rows[0].value, 1.25, 1e-15);
    EXPECT_EQ(rows[1].id, "partial_f_squared");
    // f² = β²σ_x²(1 − R²)/σ², here 0.032: the predictor's variance counts only as far as the
    // covariates leave it unexplained.
    EXPECT_NEAR(rows[1].value, 0.25 * 4 * 0.8 / 25, 1e-15);

    // rows is the number of derived rows expected. inflation is compared only when there is at
    // least one row, so the 0 in the empty cases is never read.
    struct Case {
        std::string what;
        Inputs in;
        std::size_t rows;
        double inflation;
    };
    const auto with = [](auto change) {
        Inputs in = design(0.5);
        change(in);
        return in;
    };
    // Where power() refuses an R² outside [0, 1), the derived rows hold it inside: 1 gives the
    // large but finite inflation 1e12 and −1 gives 1. A coefficient of 1e300 overflows when
    // squared, which drops the f² row and keeps the inflation. A missing coefficient or residual
    // spread, or a predictor spread of 0, gives no rows.
    const std::vector<Case> cases = {
        {"no R² is 0", with([](Inputs& in) { in.nums.erase("r_squared_covariates"); }), 2, 1},
        {"R² 0.99", with([](Inputs& in) { in.nums["r_squared_covariates"] = 0.99; }), 2, 100},
        {"R² 1 held below 1", with([](Inputs& in) { in.nums["r_squared_covariates"] = 1; }), 2,
         1e12},
        {"negative R² held at 0", with([](Inputs& in) { in.nums["r_squared_covariates"] = -1; }), 2,
         1},
        {"without a size", with([](Inputs& in) { in.sizes.clear(); }), 2, 1.25},
        {"a partial f² beyond the doubles left out",
         with([](Inputs& in) { in.nums["coefficient"] = 1e300; }), 1, 1.25},
        {"no coefficient", with([](Inputs& in) { in.nums.erase("coefficient"); }), 0, 0},
        {"predictor SD 0", with([](Inputs& in) { in.nums["sd_x"] = 0; }), 0, 0},
        {"no residual SD", with([](Inputs& in) { in.nums.erase("sd_residual"); }), 0, 0},
    };
    for (const Case& c : cases) {
        const auto at = method.derived_extras(c.in.values(), c.in.sizes);
        ASSERT_EQ(at.size(), c.rows) << c.what;
        if (c.rows) {
            EXPECT_NEAR(at[0].value, c.inflation, 1e-3 * c.inflation) << c.what;
        }
    }
}

TEST(LinearCoefficientMethod, SentencesInEnglishAndFrench) {
    CanonicalSet values;
    values.nums = {{"coefficient", -0.0667},
                   {"sd_x", 7.5},
                   {"sd_residual", 3.968595461558157},
                   {"total_predictors", 1},
                   {"alpha", 0.05}};
    const IdMap<std::string> none;
    const Reported plain{Selection{none, none}, {}, InferenceTarget::power};
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 100), plain, 0.238969),
        "A multiple linear regression with 1 predictor requires 100 observations to detect "
        "a coefficient of \u22120.0667 for a predictor of standard deviation 7.5 whose R² on the "
        "other covariates is 0 (variance inflation 1), with a residual standard deviation "
        "of 3.968595, with 23.9% power at a two-sided significance level of 0.05, "
        "by the t-test on N − m − 1 degrees of freedom.");
    values.nums["r_squared_covariates"] = 0.2;
    values.nums["total_predictors"] = 5;
    const IdMap<std::string> one_sided = {{"tails", "one_sided"}};
    // Only these two parameters have quoted rows, so the sentence mixes their texts, "4 mmHg" and
    // "20%", with plainly formatted numbers for the rest.
    const std::vector<AssumptionRow> rows = {
        reported_rows::row("sd_residual", 4, "4 mmHg"),
        reported_rows::row("r_squared_covariates", 0.2, "20%")};
    const Reported quoted{Selection{none, one_sided}, rows, InferenceTarget::sample_size};
    // 1200 is the analysed size and 1334 the recruited one; the second brings in the dropout
    // clause, which the sentence above does not have.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 1200, 1334),
                                   quoted, 0.8),
              "A multiple linear regression with 5 predictors requires 1200 observations (1334 "
              "recruited after dropout inflation) to detect a coefficient of \u22120.0667 for a "
              "predictor of standard deviation 7.5 whose R² on the other covariates is 20% "
              "(variance inflation 1.25), with a residual standard deviation of 4 mmHg, with 80.0% "
              "power at a one-sided significance level of 0.05, by the t-test on N − m − 1 degrees "
              "of freedom.");
    // The language holds for as long as this object lives, so it needs a name: an unnamed
    // temporary would end at once.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Quoted texts stay as entered, hence "20%" without the narrow space that the formatted power
    // of 80,0 gets before its percent sign.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 1200, 1334),
                                   quoted, 0.8),
              "Une régression linéaire multiple à 5 prédicteurs requiert 1\u202F200 observations "
              "(1\u202F334 à recruter après majoration pour les sorties d’étude) pour détecter un "
              "coefficient de \u22120,0667 pour un prédicteur d’écart-type 7,5 dont le R² sur les "
              "autres covariables vaut 20% (inflation de la variance 1,25), avec un écart-type "
              "résiduel de 4 mmHg, avec une puissance de 80,0\u202F% à un seuil de signification "
              "unilatéral de 0,05, par le test t à N − m − 1 degrés de liberté.");
    french_texts::expect_no_missing_keys(method);
}

TEST(LinearCoefficientMethod, EveryTextIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const french_texts::Localized texts = french_texts::localized_and_checked(method);
    EXPECT_EQ(texts.meta.title, "Un coefficient d’une régression linéaire multiple");
    // The inputs from here on each set off one refusal: a spread of 0, an R² of 1, no predictors,
    // and 4 observations where m = 3 needs 5.
    Inputs sd = design(0.5);
    sd.nums["sd_x"] = 0;
    Inputs r2 = design(0.5);
    r2.nums["r_squared_covariates"] = 1;
    // The results are discarded: the calls are made to render the refusals in French, so that the
    // check at the end covers those texts and the derived rows.
    for (const Inputs& in : {sd, r2, design(0.5, 60, 0), design(0.5, 4)})
        (void)method.power(in.context());
    const Inputs rows = design(0.5);
    (void)method.derived_extras(rows.values(), rows.sizes);
    french_texts::expect_no_missing_keys(method);
}

}  // namespace
}  // namespace sorvelt::regression
