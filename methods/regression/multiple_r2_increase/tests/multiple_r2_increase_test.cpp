// The partial F test of an increase in R² through its contract: identity and
// schema, the published examples through the catalogue, Vuvez's two cases
// converted to f² and back, the refusals of the conversion, the tested
// predictors within the model, the fewest observations, the refusals of the
// power in the order the inputs are read, the derived rows and the sentence
// in English and French.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/fisher_f.hpp"
#include "methods/regression/multiple_r2_increase/multiple_r2_increase.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::regression {
namespace {

// One const instance serves all the tests below, so a test can depend on nothing but the inputs it
// builds itself.
const MultipleR2Increase method;

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// Used both as a bad input and as the fallback of power_at: a NaN lies within no tolerance, so an
// EXPECT_NEAR on it fails instead of passing by luck.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// f², q tested of m predictors and n observations.
Inputs design(double f2, double q = 4, double m = 9, double n = 90) {
    // The defaults leave 90 − 9 − 1 = 80 residual degrees of freedom. The level is not among these
    // values: power takes it from the Analysis, while derived_extras looks for "alpha" in the
    // values, so a test that wants rows has to add it.
    Inputs in;
    in.nums = {{"f_squared", f2}, {"tested_predictors", q}, {"total_predictors", m}};
    in.sizes = {{"participants", n}};
    return in;
}

double power_at(const Inputs& in, double alpha = 0.05) {
    const auto power = method.power(in.context(Analysis{Frame::equality(), alpha}));
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and cannot stand
    // in a function that returns a double. The refusal's text is streamed so that a failure says
    // which input was turned down.
    EXPECT_TRUE(power) << refusal_of(power);
    return power.value_or(nan);
}

// The entered R² values: the reduced and full models', and the one with the
// further covariates when given.
Inputs entered(double reduced, double full, std::optional<double> all = std::nullopt) {
    Inputs in;
    in.nums = {{"r_squared_reduced", reduced}, {"r_squared_full", full}};
    // The key is left out altogether when no third value is given. Absent and present are
    // different designs: without it the error variance is 1 minus the full model's R², with it 1
    // minus this R².
    if (all) in.nums["r_squared_all"] = *all;
    return in;
}

// The answer has two layers: an error when the values contradict each other, and an empty optional
// when an R² is simply not entered. Callers therefore test both f2 and *f2 before reading **f2.
std::expected<std::optional<double>, ComputeError> f2_of(const Inputs& in) {
    return method.to_canonical("effect", "r_squared_full", in.values());
}

TEST(MultipleR2IncreaseMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "regression-multiple-r2-increase");
    const MethodMeta meta = method.metadata();
    EXPECT_EQ(meta.module, "M7");
    EXPECT_EQ(meta.title, "Increase in R² (partial F-test)");
    EXPECT_EQ(meta.tags, (std::vector<std::string>{"regression", "continuous", "single-group"}));
    EXPECT_EQ(meta.synonyms.size(), 7u);
    EXPECT_EQ(meta.maturity, Maturity::validated);
    EXPECT_EQ(method.effect_param(), "f_squared");
    // The modifiers are copied into a vector so that the whole list, its order and its length are
    // compared at once.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              std::vector<std::string_view>{"dropout"});

    const ParameterSchema s = method.schema();
    std::vector<std::string> ids, advanced, optional;
    // The ids are gathered in schema order, and the checks by index below rely on it: 0 to 2 are
    // the R² values, 3 is f_squared, 4 and 5 are the predictor counts. Inserting a parameter
    // shifts them all.
    for (const ParamSpec& p : s.params) {
        ids.push_back(p.id);
        if (p.advanced) advanced.push_back(p.id);
        if (!p.required) optional.push_back(p.id);
    }
    EXPECT_EQ(ids,
              (std::vector<std::string>{"r_squared_reduced", "r_squared_full", "r_squared_all",
                                        "f_squared", "tested_predictors", "total_predictors"}));
    EXPECT_EQ(advanced, (std::vector<std::string>{"r_squared_all", "f_squared"}));
    EXPECT_EQ(optional, std::vector<std::string>{"r_squared_all"});
    const ParamType r_squared{ParamType::Real{Bounds{0.0, 1.0, false, true}}};
    for (std::size_t i : {0u, 1u, 2u})
        EXPECT_EQ(s.params[i].param_type, r_squared) << i;
    // The defaults 0.25, 0.3, 4 and 9 are the inputs of the first case in VuvezsTwoCasesAndBack,
    // where they give f² = 0.05/0.7, about 0.0714. Changing one here leaves that case as it is,
    // but the form then no longer opens on it.
    EXPECT_EQ(s.params[0].default_value, ParamValue::real(0.25));
    EXPECT_EQ(s.params[0].group, std::nullopt);
    EXPECT_EQ(s.params[1].default_value, ParamValue::real(0.3));
    EXPECT_EQ(s.params[2].default_value, std::nullopt);
    EXPECT_EQ(s.params[3].param_type,
              (ParamType{ParamType::Real{Bounds{0.0, std::nullopt, true, false}}}));
    EXPECT_EQ(s.params[4].default_value, ParamValue::integer(4));
    EXPECT_EQ(s.params[5].default_value, ParamValue::integer(9));
    // The lengths of groups, size_axes and targets are asserted, not just expected, since the
    // lines after each index into them: a shorter vector has to end the test before it is read
    // past its end.
    ASSERT_EQ(s.groups.size(), 1u);
    EXPECT_EQ(s.groups[0].default_variant, "r_squared_full");
    EXPECT_EQ(s.groups[0].canonical_variant, "f_squared");
    ASSERT_EQ(s.size_axes.size(), 1u);
    EXPECT_EQ(s.size_axes[0].label, "Observations");
    ASSERT_EQ(s.targets.size(), 6u);
    EXPECT_EQ(s.targets[3].reason,
              "A confidence-interval width for an increase in R² is not sized here: the G*Power "
              "manual offers none and PASS's chapter is not on disk.");
    std::vector<std::string> keys;
    for (const Reference& r : method.references())
        keys.push_back(r.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"gpower31", "vuvez1988"}));
}

TEST(MultipleR2IncreaseMethod, TwentyPublishedExamplesReproduce) {
    const std::vector<Fixture> examples = method.fixtures();
    // Asserted first because the spot checks below reach index 19. They pin a few ids and values
    // by position, so reordering the examples fails here even when each one still reproduces.
    ASSERT_EQ(examples.size(), 20u);
    EXPECT_EQ(examples[5].id, "pass-858-example-1-power0.8-r2tc0.1");
    EXPECT_EQ(examples[13].id, "pass-868-example-1-power0.8-f20.02");
    EXPECT_EQ(examples[19].values.values.at("tested_predictors"), ParamValue::integer(2));
    EXPECT_EQ(examples[2].values.values.at("r_squared_all"), ParamValue::real(0.2));
    // An example without further covariates must lack the key, not carry a zero: an R² of 0 there
    // would lie below the full model's and be refused by the conversion.
    EXPECT_EQ(examples[0].values.values.count("r_squared_all"), 0u);
    catalogue_checks::expect_examples_reproduced("regression-multiple-r2-increase", 20);
}

// Vuvez's case 1 (error R² the full model's) and case 2 (the further
// covariates'), converted to f², powered at G*Power's inputs, and turned back
// into the entered R² of the full model; R² 0.1 added over 0.3 is f² 1/6.
TEST(MultipleR2IncreaseMethod, VuvezsTwoCasesAndBack) {
    // Each case holds the entered R² values, the f² they must convert to, the rest of the design,
    // and the noncentrality and power expected of it.
    struct Case {
        Inputs in;
        double f2, q, m, n, alpha, lambda, power;
    };
    // The increase is divided by the unexplained share: (0.3 − 0.25)/(1 − 0.3) in the first case,
    // (0.16 − 0.1)/(1 − 0.2) = 0.075 in the second, where the third R² supplies the error. The
    // noncentrality is f² times n: 0.075 · 200 = 15, and 50/6 = 8.3333 in the last.
    const Case cases[] = {
        {entered(0.25, 0.3), 0.05 / 0.7, 4, 9, 90, 0.01, 6.4286, 0.241297},
        {entered(0.1, 0.16, 0.2), 0.075, 3, 12, 200, 0.01, 15, 0.766990},
        {entered(0.3, 0.4), 1.0 / 6, 1, 5, 50, 0.05, 8.3333, 0.806003},
    };
    for (const Case& c : cases) {
        const auto f2 = f2_of(c.in);
        ASSERT_TRUE(f2 && *f2) << c.f2;
        EXPECT_NEAR(**f2, c.f2, 1e-15) << c.f2;
        // The design is built from the converted f², not from the expected one, so the power also
        // tests the conversion that feeds it.
        Inputs at = design(**f2, c.q, c.m, c.n);
        EXPECT_NEAR(power_at(at, c.alpha), c.power, 1e-6) << c.f2;
        // Added only now, for derived_extras; power_at was handed the same level through the
        // Analysis.
        at.nums["alpha"] = c.alpha;
        const auto rows = method.derived_extras(at.values(), at.sizes);
        ASSERT_EQ(rows.size(), 3u);
        // The expected noncentralities are written to four decimals, hence a tolerance of half a
        // unit in the fourth.
        EXPECT_NEAR(rows[0].value, c.lambda, 5e-5) << c.f2;

        // The way back needs the other R² values as well as f², so the case's inputs are kept and
        // f² is added to them. Undoing the first case gives (0.25 + 0.0714)/1.0714 = 0.3, the
        // second 0.1 + 0.075 · 0.8 = 0.16.
        Inputs canonical = c.in;
        canonical.nums["f_squared"] = **f2;
        const auto back = method.from_canonical("effect", "r_squared_full", canonical.values());
        ASSERT_TRUE(back);
        ASSERT_EQ(back->size(), 1u);
        EXPECT_EQ((*back)[0].id, "r_squared_full");
        EXPECT_NEAR((*back)[0].value, c.in.nums.at("r_squared_full"), 1e-15) << c.f2;
    }
    // Equal R² values: no increase, and the test rejects at its level.
    const auto none = f2_of(entered(0.25, 0.25));
    ASSERT_TRUE(none && *none);
    EXPECT_EQ(**none, 0.0);
    EXPECT_NEAR(power_at(design(**none)), 0.05, 1e-12);
    EXPECT_EQ(**f2_of(entered(0.1, 0.1, 0.2)), 0.0);
}

TEST(MultipleR2IncreaseMethod, ConversionRefusalsAndAbsentValues) {
    struct Case {
        Inputs in;
        std::string answer;
    };
    // The last case enters no third R², yet is refused on r_squared_all: the full model's R² takes
    // its place, and at 1 it would leave a denominator of 0. The case with 0.28 fails because
    // further covariates cannot explain less than the 0.3 of the model they extend.
    const Case cases[] = {
        {entered(0.25, 0.2),
         "r_squared_full: the full model's R² 0.2 cannot be below the reduced model's 0.25"},
        // The full model is checked before the further covariates.
        {entered(0.25, 0.2, 0.1),
         "r_squared_full: the full model's R² 0.2 cannot be below the reduced model's 0.25"},
        {entered(0.1, 0.3, 0.28),
         "r_squared_all: the R² with the further covariates (0.28) must be at least the full "
         "model's and below one"},
        {entered(0.1, 0.3, 1),
         "r_squared_all: the R² with the further covariates (1) must be at least the full "
         "model's and below one"},
        {entered(0.1, 1),
         "r_squared_all: the R² with the further covariates (1) must be at "
         "least the full model's and below one"},
    };
    for (const Case& c : cases) {
        const auto f2 = f2_of(c.in);
        ASSERT_FALSE(f2) << c.answer;
        // refusal_of is given an expected<double>, while the conversion answers an expected
        // optional, so the error is wrapped again in the type it takes.
        EXPECT_EQ(refusal_of(std::expected<double, ComputeError>(std::unexpected(f2.error()))),
                  c.answer);
    }

    // A value not entered yet is no refusal: value() would throw on an error, and here it yields
    // an empty optional. Both R² values are needed, so each is removed in turn.
    Inputs no_full = entered(0.25, 0.3);
    no_full.nums.erase("r_squared_full");
    EXPECT_EQ(f2_of(no_full).value(), std::nullopt);
    Inputs no_reduced = entered(0.25, 0.3);
    no_reduced.nums.erase("r_squared_reduced");
    EXPECT_EQ(f2_of(no_reduced).value(), std::nullopt);
    // With f² known but the reduced R² still absent, the full R² cannot be recovered, and
    // from_canonical answers nothing. The f_squared variant is the canonical value itself, so it
    // passes through unchanged in both directions and needs no R² at all.
    no_reduced.nums["f_squared"] = 0.1;
    EXPECT_FALSE(method.from_canonical("effect", "r_squared_full", no_reduced.values()));
    const auto same = method.from_canonical("effect", "f_squared", no_reduced.values());
    ASSERT_TRUE(same);
    EXPECT_EQ((*same)[0].id, "f_squared");
    EXPECT_EQ((*same)[0].value, 0.1);
    EXPECT_EQ(method.to_canonical("effect", "f_squared", no_reduced.values()).value(), 0.1);
    // The two directions report an unknown variant differently: from_canonical gives an empty
    // optional, to_canonical an error that names the group and the variant.
    EXPECT_FALSE(method.from_canonical("effect", "r_squared", no_reduced.values()));
    EXPECT_EQ(method.to_canonical("effect", "r_squared", no_reduced.values()).error(),
              ComputeError::unknown_variant("effect", "r_squared"));
    EXPECT_EQ(method.to_canonical("design", "f_squared", no_reduced.values()).error(),
              ComputeError::unknown_group("design"));
}

// 1 ≤ q ≤ m: every predictor of the model may be tested (PASS's Example 2),
// one more than it holds may not; m + 2 observations are the fewest.
TEST(MultipleR2IncreaseMethod, TestedPredictorsAndTheFewestObservations) {
    const std::string within =
        "total_predictors: the model must hold at least the tested "
        "predictors, and at least one is tested";
    const std::string fewer =
        "participants: at least m + 2 observations are needed for the residual degrees of freedom";
    struct Case {
        double q, m, n;
        std::string answer;
        std::size_t rows;
    };
    // Near 8e17 neighbouring doubles lie 128 apart, so 8e17 + 2 rounds back to 8e17 and leaves no
    // residual degrees of freedom; it must be refused, while 8e17 + 128 is the next double and
    // passes. The NaN entries check that a count failing every comparison is refused rather than
    // let through.
    const Case cases[] = {
        {2, 2, 15, "power", 3},
        {3, 2, 15, within, 0},
        {0, 2, 15, within, 0},
        {nan, 2, 15, within, 0},
        {1, nan, 15, within, 0},
        {4, 9, 11, "power", 3},
        {4, 9, 10.9, fewer, 3},
        {4, 9, 10, fewer, 0},
        {4, 9, nan, fewer, 0},
        {1, 8e17, 8e17 + 2, fewer, 0},
        {1, 8e17, 8e17 + 128, "power", 3},
    };
    // Each design is put to the power and to the derived rows, whose limits differ for a size that
    // is not whole: with 9 predictors, 10.9 observations are refused by the power but still give
    // three rows, and 10 give none.
    for (const Case& c : cases) {
        Inputs in = design(0.15, c.q, c.m, c.n);
        // The answer "power" stands for a design that is accepted, so one string comparison covers
        // both outcomes.
        EXPECT_EQ(refusal_of(method.power(in.context())), c.answer)
            << c.q << " " << c.m << " " << c.n;
        in.nums["alpha"] = 0.05;
        EXPECT_EQ(method.derived_extras(in.values(), in.sizes).size(), c.rows)
            << c.q << " " << c.m << " " << c.n;
    }
    // With all the predictors tested, the partial test is the overall F test of the model: 2 and
    // 15 − 2 − 1 = 12 degrees of freedom, noncentrality 1.5 · 15 = 22.5.
    EXPECT_NEAR(power_at(design(1.5, 2, 2, 15)), 0.968292, 1e-6);
}

TEST(MultipleR2IncreaseMethod, RefusalsInTheOrderTheInputsAreRead) {
    const std::string negative = "f_squared: f² cannot be negative";
    struct Case {
        std::string what;
        Inputs in;
        std::string answer;
    };
    // Starts each case from a fresh valid design and lets it spoil that copy, so no change leaks
    // into the next case.
    const auto with = [](auto change) {
        Inputs in = design(0.15);
        change(in);
        return in;
    };
    // Several cases spoil two inputs at once, and the answer shows which is read first. A negative
    // f² is refused even though the tested count is missing, so its value is checked before that
    // count is looked up; likewise 10 tested of 9 predictors is refused before the absent size is
    // noticed. NaN and infinity share the text of a negative f², while −0.0 compares equal to 0
    // and has to pass.
    const std::vector<Case> cases = {
        {"no effect", with([](Inputs& in) {
             in.nums.erase("f_squared");
             in.nums.erase("tested_predictors");
         }),
         "missing f_squared"},
        {"negative", with([](Inputs& in) {
             in.nums["f_squared"] = -0.5;
             in.nums.erase("tested_predictors");
         }),
         negative},
        {"not a number", with([](Inputs& in) { in.nums["f_squared"] = nan; }), negative},
        {"infinite", with([](Inputs& in) { in.nums["f_squared"] = infinity; }), negative},
        {"no tested predictors", with([](Inputs& in) {
             in.nums.erase("tested_predictors");
             in.nums.erase("total_predictors");
         }),
         "missing tested_predictors"},
        {"no total", with([](Inputs& in) {
             in.nums.erase("total_predictors");
             in.sizes.clear();
         }),
         "missing total_predictors"},
        {"the counts before the size", with([](Inputs& in) {
             in.nums["tested_predictors"] = 10;
             in.sizes.clear();
         }),
         "total_predictors: the model must hold at least the tested predictors, and at least one "
         "is tested"},
        {"no size", with([](Inputs& in) { in.sizes.clear(); }), "missing participants"},
        {"negative zero is no effect", with([](Inputs& in) { in.nums["f_squared"] = -0.0; }),
         "power"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.answer) << c.what;
}

// The rows need every input valid; a row beyond the doubles is left out
// rather than shown as inf or NaN.
TEST(MultipleR2IncreaseMethod, DerivedRowsOnlyAtValidInputs) {
    // Unlike the helper of the same name above, this one adds the level and returns the rows
    // themselves. The change comes last, so a case can also overwrite or erase the level.
    const auto with = [](auto change) {
        Inputs in = design(0.15);
        in.nums["alpha"] = 0.05;
        change(in);
        return method.derived_extras(in.values(), in.sizes);
    };
    const auto rows = with([](Inputs&) {});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "noncentrality");
    // Compared exactly: the row must be the plain product of f² and the size, about 13.5 here,
    // with no detour that would round differently.
    EXPECT_EQ(rows[0].value, 0.15 * 90);
    EXPECT_EQ(rows[1].id, "critical_f");
    // q and N − m − 1 degrees of freedom.
    EXPECT_EQ(rows[1].value, dist::f_upper_quantile(0.05, 4, 80));
    EXPECT_EQ(rows[2].id, "partial_r_squared");
    // The partial R² is f²/(1 + f²), here about 0.1304; it is the share of the variance left by
    // the untested predictors that the tested ones explain.
    EXPECT_NEAR(rows[2].value, 0.15 / 1.15, 1e-16);
    // A level of 1 lies outside the open range (0, 1). This and the lines below break one input at
    // a time, and each must empty the whole list, not just the row that uses the input.
    EXPECT_EQ(with([](Inputs& in) { in.nums["alpha"] = 1; }).size(), 0u);
    EXPECT_EQ(with([](Inputs& in) { in.nums.erase("alpha"); }).size(), 0u);
    EXPECT_EQ(with([](Inputs& in) { in.nums["f_squared"] = -1; }).size(), 0u);
    EXPECT_EQ(with([](Inputs& in) { in.nums.erase("tested_predictors"); }).size(), 0u);
    EXPECT_EQ(with([](Inputs& in) { in.nums.erase("total_predictors"); }).size(), 0u);
    EXPECT_EQ(with([](Inputs& in) { in.sizes.clear(); }).size(), 0u);
    // At an infinite f² neither f²N nor f²/(1 + f²) is a number to show.
    const auto beyond = with([](Inputs& in) { in.nums["f_squared"] = infinity; });
    ASSERT_EQ(beyond.size(), 1u);
    // The critical value depends on the level and the degrees of freedom alone, so it outlives an
    // f² that makes the other two rows infinite or NaN.
    EXPECT_EQ(beyond[0].id, "critical_f");
}

TEST(MultipleR2IncreaseMethod, SentencesInEnglishAndFrench) {
    CanonicalSet values;
    values.nums = {{"f_squared", 0.05 / 0.7},
                   {"tested_predictors", 4},
                   {"total_predictors", 9},
                   {"alpha", 0.01}};
    const IdMap<std::string> none;
    // With no assumption rows the sentence prints the counts from the values. The achieved power
    // is passed apart from them: 0.80082 is written as 80.1%.
    const Reported plain{Selection{none, none}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 242), plain, 0.80082),
        "A multiple regression with 9 predictors in all requires 242 observations to show "
        "that the 4 tested predictors add explained variance worth Vuvez's f² 0.071429 "
        "with 80.1% power at a significance level of 0.01, by the partial F-test on 4 and "
        "232 degrees of freedom.");
    // When a row carries its own text, the sentence quotes it: "4 (B)" replaces the plain 4. The
    // degrees of freedom are still worked out from the numbers, 4 and 242 − 9 − 1 = 232.
    const std::vector<AssumptionRow> rows = {reported_rows::row("tested_predictors", 4, "4 (B)"),
                                             reported_rows::row("total_predictors", 9, "9 (A, B)")};
    const Reported quoted{Selection{none, none}, rows, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 242, 269),
                                   quoted, 0.8),
              "A multiple regression with 9 (A, B) predictors in all requires 242 observations "
              "(269 recruited after dropout inflation) to show that the 4 (B) tested predictors "
              "add explained variance worth Vuvez's f² 0.071429 with 80.0% power at a "
              "significance level of 0.01, by the partial F-test on 4 and 232 degrees of "
              "freedom.");

    // Held in a variable until the test ends, so all the text below is rendered in French; the
    // English sentences must come before it. The sizes are ten times larger to bring in the
    // thousands separator, and 2420 − 9 − 1 gives the 2410 degrees of freedom.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 2420, 2689),
                                   plain, 0.8),
              "Une régression multiple à 9 prédicteurs au total requiert 2\u202F420 observations "
              "(2\u202F689 à recruter après majoration pour les sorties d’étude) pour montrer que "
              "les 4 prédicteurs testés apportent une variance expliquée correspondant à un f² "
              "de Vuvez de 0,071429, avec une puissance de 80,0\u202F% à un seuil de "
              "signification de 0,01, selon le test F partiel à 4 et 2\u202F410 degrés de "
              "liberté.");
    french_texts::localized(method);
    Inputs rows_at = design(0.15);
    rows_at.nums["alpha"] = 0.05;
    // The rows are discarded: the call is made so that their labels are rendered in French before
    // the closing check on missing keys.
    method.derived_extras(rows_at.values(), rows_at.sizes);
    // One input for each refusal of the conversion: a full R² below the reduced one, then a third
    // R² below the full one.
    for (const Inputs& in : {entered(0.3, 0.2), entered(0.1, 0.3, 0.2)})
        EXPECT_FALSE(f2_of(in));
    // One design for each refusal of the power by value: a negative f², 10 tested of 9 predictors,
    // and 10 observations where 9 predictors need 11. A new refusal text needs an input here to be
    // exercised in French.
    for (const Inputs& in : {design(-1), design(0.1, 10), design(0.1, 4, 9, 10)})
        EXPECT_FALSE(method.power(in.context()));
    french_texts::expect_no_missing_keys(method);
}

}  // namespace
}  // namespace sorvelt::regression
