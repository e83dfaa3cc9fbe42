// The omnibus F test of R² with fixed predictors through its contract:
// identity and schema, the published examples through the catalogue, the
// power at no effect, the conversions between R² and f², the fewest
// observations, the refusals in the order the inputs are read, the derived
// rows and the sentence in English and French.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/fisher_f.hpp"
#include "methods/regression/multiple_r2/multiple_r2.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::regression {
namespace {

// Shared by the tests; being const, it exposes only the const part of the contract.
const MultipleR2 method;

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// Serves both as an invalid input and as the value power_at returns after a refusal.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// f², m predictors and n observations.
Inputs design(double f2, double m = 5, double n = 95) {
    // Alpha is left out because power takes it from the analysis. The defaults of 5 predictors and
    // 95 observations are those of Vuvez's example 9.1.
    Inputs in;
    in.nums = {{"f_squared", f2}, {"predictors", m}};
    in.sizes = {{"participants", n}};
    return in;
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a refusal
// the NaN also fails the caller's own comparison.
double power_at(const Inputs& in, double alpha = 0.05) {
    const auto power = method.power(in.context(Analysis{Frame::equality(), alpha}));
    EXPECT_TRUE(power) << refusal_of(power);
    return power.value_or(nan);
}

// The derived rows with alpha among the values.
std::vector<DerivedExtra> rows_of(Inputs in, double alpha = 0.05) {
    // The inputs are taken by value, so the added alpha does not reach the caller's copy.
    in.nums["alpha"] = alpha;
    return method.derived_extras(in.values(), in.sizes);
}

// Pins the texts, ids and their order literally, so a deliberate change to the metadata or the
// schema has to be made here too.
TEST(MultipleR2Method, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "regression-multiple-r2");
    const MethodMeta meta = method.metadata();
    EXPECT_EQ(meta.module, "M7");
    EXPECT_EQ(meta.title, "Multiple regression R² (fixed predictors)");
    EXPECT_EQ(meta.tags, (std::vector<std::string>{"regression", "continuous", "single-group"}));
    EXPECT_EQ(meta.synonyms.size(), 7u);
    EXPECT_EQ(meta.maturity, Maturity::validated);
    EXPECT_EQ(method.effect_param(), "f_squared");
    // MultipleR2 does not override effect_null, so this checks the value it inherits.
    EXPECT_EQ(method.effect_null(), 0.0);
    // std::span has no equality operator, hence the copy into a vector. The begin and end come
    // from two calls, which must view the same array.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              std::vector<std::string_view>{"dropout"});

    const ParameterSchema s = method.schema();
    // Gathers ids in declaration order, so the comparison below also fixes the order of the
    // parameters.
    std::vector<std::string> ids, advanced;
    for (const ParamSpec& p : s.params) {
        ids.push_back(p.id);
        if (p.advanced) advanced.push_back(p.id);
        EXPECT_TRUE(p.required) << p.id;
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"r_squared", "f_squared", "predictors"}));
    EXPECT_EQ(advanced, std::vector<std::string>{"f_squared"});
    EXPECT_EQ(s.params[0].default_value, ParamValue::real(0.13));
    EXPECT_EQ(s.params[0].param_type, (ParamType{ParamType::Real{Bounds{0.0, 1.0, true, true}}}));
    // Only the variant selected by default has a starting value.
    EXPECT_EQ(s.params[1].default_value, std::nullopt);
    // The range is open at 0, which is stricter than power: the method itself accepts f² = 0.
    EXPECT_EQ(s.params[1].param_type,
              (ParamType{ParamType::Real{Bounds{0.0, std::nullopt, true, false}}}));
    EXPECT_EQ(s.params[2].default_value, ParamValue::integer(5));
    // The lower end is closed here, so a model with a single predictor is allowed.
    EXPECT_EQ(s.params[2].param_type,
              (ParamType{ParamType::Integer{Bounds{1.0, std::nullopt, false, false}}}));
    ASSERT_EQ(s.groups.size(), 1u);
    EXPECT_EQ(s.groups[0].default_variant, "r_squared");
    EXPECT_EQ(s.groups[0].canonical_variant, "f_squared");
    ASSERT_EQ(s.size_axes.size(), 1u);
    EXPECT_EQ(s.size_axes[0].id, "participants");
    EXPECT_EQ(s.size_axes[0].label, "Observations");
    ASSERT_EQ(s.targets.size(), 6u);
    // Checks that the phrase given by the schema lands correctly inside the shared reason text.
    EXPECT_EQ(s.targets[3].reason,
              "A confidence-interval width for a squared multiple correlation is not sized here: "
              "the G*Power manual offers none and PASS's chapter is not on disk.");
    std::vector<std::string> keys;
    for (const Reference& r : method.references())
        keys.push_back(r.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"gpower31", "vuvez1988"}));
}

// The four examples, and Vuvez's example 9.1 solved for 80% power instead:
// 122 observations (power 0.8035; 121 give 0.7996), with the manual's
// noncentrality 95/9 and critical F 2.3169 at 95.
TEST(MultipleR2Method, PublishedExamplesReproduce) {
    const std::vector<Fixture> examples = method.fixtures();
    ASSERT_EQ(examples.size(), 4u);
    // The count must be stored as an integer; a real 5 would not be the declared type.
    EXPECT_EQ(examples[0].values.values.at("predictors"), ParamValue::integer(5));
    // The last example has to keep entering R², as the other three enter f².
    EXPECT_EQ(examples[3].values.variants.at("effect"), "r_squared");
    catalogue_checks::expect_examples_reproduced("regression-multiple-r2", 4);

    // f² = 0.1 / 0.9 is 1/9, the value for R² = 0.1.
    Inputs basic = design(0.1 / 0.9);
    EXPECT_EQ(basic.solve(method, 0.8), 122);
    EXPECT_NEAR(power_at(design(0.1 / 0.9, 5, 122)), 0.8035, 5e-5);
    // One observation fewer falls just short of 0.8, which makes 122 the smallest sufficient size.
    EXPECT_NEAR(power_at(design(0.1 / 0.9, 5, 121)), 0.7996, 5e-5);
    // The rows are expected at the 95 observations basic was built with, not at the solved size:
    // 122 would give a noncentrality of 13.5556.
    const auto rows = rows_of(basic);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "noncentrality");
    // The tolerance is half a unit in the fourth decimal, the precision of the quoted figures.
    EXPECT_NEAR(rows[0].value, 10.5556, 5e-5);
    EXPECT_EQ(rows[1].id, "critical_f");
    EXPECT_NEAR(rows[1].value, 2.3169, 5e-5);
    EXPECT_EQ(rows[2].id, "vuvez_f");
    // The square root of 1/9.
    EXPECT_NEAR(rows[2].value, 0.3333, 5e-5);
}

// At f² = 0 the noncentral F is the central one and the test rejects at its
// level, for any number of predictors and size, whole or not.
TEST(MultipleR2Method, NoEffectRejectsAtTheLevel) {
    // The sizes cover one residual degree of freedom, a fractional 8.5 and a large sample. With f²
    // = 0 the critical value and the power use the same distribution, so alpha has to come back.
    for (double m : {1.0, 5.0, 40.0}) {
        for (double n : {m + 2, m + 9.5, 1000.0}) {
            for (double alpha : {0.01, 0.05, 0.2}) {
                EXPECT_NEAR(power_at(design(0, m, n), alpha), alpha, 1e-12)
                    << m << " " << n << " " << alpha;
                // Negative zero compares equal to 0 and must be accepted; a check on the sign bit
                // would refuse it.
                EXPECT_NEAR(power_at(design(-0.0, m, n), alpha), alpha, 1e-12);
            }
        }
    }
}

// f² = R²/(1 − R²) and back: R² 0.5 is f² 1, and each variant gives its own
// entered form.
TEST(MultipleR2Method, ConversionsBetweenR2AndF2) {
    struct Case {
        double r2, f2;
    };
    // The expected f² values are worked independently: 0.5 / 0.5 = 1, 0.6 / 0.4 = 1.5 and 0.2 /
    // 0.8 = 0.25.
    for (const Case c : {Case{0.5, 1}, Case{0.1, 0.1 / 0.9}, Case{0.6, 1.5}, Case{0.2, 0.25}}) {
        Inputs entered;
        entered.nums = {{"r_squared", c.r2}};
        const auto f2 = method.to_canonical("effect", "r_squared", entered.values());
        // Two layers are tested: the call must succeed, and the optional inside must hold a value.
        ASSERT_TRUE(f2 && *f2) << c.r2;
        // The tolerance is relative, leaving room for a few roundings in the subtraction and the
        // division.
        EXPECT_NEAR(**f2, c.f2, 1e-15 * c.f2) << c.r2;
        Inputs canonical;
        // Feeds back the computed f², not the one from the table, so this is a true round trip.
        canonical.nums = {{"f_squared", **f2}};
        const auto back = method.from_canonical("effect", "r_squared", canonical.values());
        ASSERT_TRUE(back);
        ASSERT_EQ(back->size(), 1u);
        EXPECT_EQ((*back)[0].id, "r_squared");
        EXPECT_NEAR((*back)[0].value, c.r2, 1e-15) << c.r2;
    }
    Inputs one;
    one.nums = {{"f_squared", 1}};
    // The canonical form passes through without arithmetic, so exact equality is right here.
    EXPECT_EQ(method.to_canonical("effect", "f_squared", one.values()).value(), 1.0);
    const auto same = method.from_canonical("effect", "f_squared", one.values());
    ASSERT_TRUE(same);
    EXPECT_EQ(same->size(), 1u);
    EXPECT_EQ((*same)[0].id, "f_squared");
    EXPECT_EQ((*same)[0].value, 1.0);

    // With nothing entered, to_canonical succeeds with an empty optional, while from_canonical
    // simply returns nullopt.
    const Inputs none;
    EXPECT_EQ(method.to_canonical("effect", "r_squared", none.values()).value(), std::nullopt);
    EXPECT_EQ(method.to_canonical("effect", "f_squared", none.values()).value(), std::nullopt);
    EXPECT_FALSE(method.from_canonical("effect", "r_squared", none.values()));
    // These inputs do hold an f², so it is the unknown variant, and then the unknown group, that
    // empties the result.
    EXPECT_FALSE(method.from_canonical("effect", "cohen", one.values()));
    EXPECT_FALSE(method.from_canonical("design", "r_squared", one.values()));
    EXPECT_EQ(method.to_canonical("effect", "cohen", one.values()).error(),
              ComputeError::unknown_variant("effect", "cohen"));
    // The variant is a known one, which shows that the group is what gets reported.
    EXPECT_EQ(method.to_canonical("design", "r_squared", one.values()).error(),
              ComputeError::unknown_group("design"));
}

// N = m + 2 leaves one residual degree of freedom and is the fewest
// observations taken; the size need not be whole, and the derived rows round
// it up first.
TEST(MultipleR2Method, TheFewestObservations) {
    const std::string fewer =
        "participants: at least m + 2 observations are needed for the residual degrees of freedom";
    // The power column holds the text expected from refusal_of, with "power" where a value is
    // returned. The rows column differs from it where rounding up rescues the size: 6.9 with 5
    // predictors is refused but still has three rows.
    struct Case {
        double m, n;
        std::string power;
        std::size_t rows;
    };
    // Counts beyond the whole doubles are compared as a difference: 8e17 + 2
    // rounds to 8e17, and the next double is 128 above.
    const Case cases[] = {
        {5, 7, "power", 3},    {5, 6.9, fewer, 3},         {5, 6, fewer, 0},
        {5, 7.25, "power", 3}, {1, 3, "power", 3},         {1, 2.999, fewer, 3},
        {5, nan, fewer, 0},    {8e17, 8e17 + 2, fewer, 0}, {8e17, 8e17 + 128, "power", 3},
    };
    for (const Case& c : cases) {
        // A NaN size is refused like one that is too small, because the comparison with 2 is false
        // for it.
        EXPECT_EQ(refusal_of(method.power(design(0.15, c.m, c.n).context())), c.power)
            << c.m << " " << c.n;
        EXPECT_EQ(rows_of(design(0.15, c.m, c.n)).size(), c.rows) << c.m << " " << c.n;
    }
    // One residual degree of freedom: the critical F on 5 and 1.
    const auto rows = rows_of(design(0.15, 5, 6.5));
    ASSERT_EQ(rows.size(), 3u);
    // 6.5 is rounded up to 7 before use. The expected value is the same product of doubles, so it
    // is compared exactly.
    EXPECT_EQ(rows[0].value, 0.15 * 7);
    // With 7 observations and 5 predictors, 7 − 5 − 1 leaves 1 denominator degree of freedom.
    EXPECT_EQ(rows[1].value, dist::f_upper_quantile(0.05, 5, 1));
}

// Several cases spoil two inputs at once; the answer then shows which one is read first.
TEST(MultipleR2Method, RefusalsInTheOrderTheInputsAreRead) {
    const std::string negative = "f_squared: f² cannot be negative";
    struct Case {
        std::string what;
        Inputs in;
        std::string answer;
    };
    // Starts from a valid design, so the refusal can only come from what the case changes.
    const auto with = [](auto change) {
        Inputs in = design(0.15);
        change(in);
        return in;
    };
    const std::vector<Case> cases = {
        {"no effect", with([](Inputs& in) {
             // Both values are absent, and the effect has to be the one named.
             in.nums.erase("f_squared");
             in.nums.erase("predictors");
         }),
         "missing f_squared"},
        {"negative before the predictors", with([](Inputs& in) {
             // Both values are out of range, and the negative f² has to be reported before the
             // zero count.
             in.nums["f_squared"] = -0.01;
             in.nums["predictors"] = 0;
         }),
         negative},
        {"not a number", with([](Inputs& in) { in.nums["f_squared"] = nan; }), negative},
        {"infinite", with([](Inputs& in) { in.nums["f_squared"] = infinity; }), negative},
        {"no predictors", with([](Inputs& in) {
             // A missing count is reported ahead of a missing size.
             in.nums.erase("predictors");
             in.sizes.clear();
         }),
         "missing predictors"},
        {"no predictor before the size", with([](Inputs& in) {
             // The range of the count is checked before the size is even looked up.
             in.nums["predictors"] = 0;
             in.sizes.clear();
         }),
         "predictors: at least one predictor is needed"},
        {"predictors not a number", with([](Inputs& in) { in.nums["predictors"] = nan; }),
         "predictors: at least one predictor is needed"},
        {"no size", with([](Inputs& in) { in.sizes.clear(); }), "missing participants"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.answer) << c.what;
    // Compares the error itself and not only its text, so the kind and the parameter name are both
    // checked.
    EXPECT_EQ(method.power(with([](Inputs& in) { in.sizes.clear(); }).context()).error(),
              ComputeError::missing_parameter("participants"));
}

// The rows need every input valid; a row beyond the doubles is left out
// rather than shown as inf.
TEST(MultipleR2Method, DerivedRowsOnlyAtValidInputs) {
    // Alpha is set before the change is applied, so that a case can remove or overwrite it;
    // rows_of would put it back.
    const auto with = [](auto change) {
        Inputs in = design(0.15);
        in.nums["alpha"] = 0.05;
        change(in);
        return method.derived_extras(in.values(), in.sizes).size();
    };
    EXPECT_EQ(with([](Inputs&) {}), 3u);
    // Alpha must lie strictly between 0 and 1, so both ends give no rows.
    EXPECT_EQ(with([](Inputs& in) { in.nums["alpha"] = 1; }), 0u);
    EXPECT_EQ(with([](Inputs& in) { in.nums["alpha"] = 0; }), 0u);
    EXPECT_EQ(with([](Inputs& in) { in.nums.erase("alpha"); }), 0u);
    EXPECT_EQ(with([](Inputs& in) { in.nums.erase("f_squared"); }), 0u);
    EXPECT_EQ(with([](Inputs& in) { in.nums["f_squared"] = -1; }), 0u);
    // NaN fails the negated comparison with 0, just as −1 does.
    EXPECT_EQ(with([](Inputs& in) { in.nums["f_squared"] = nan; }), 0u);
    EXPECT_EQ(with([](Inputs& in) { in.nums.erase("predictors"); }), 0u);
    EXPECT_EQ(with([](Inputs& in) { in.nums["predictors"] = 0; }), 0u);
    EXPECT_EQ(with([](Inputs& in) { in.sizes.clear(); }), 0u);
    // f² near the largest double: f²N overflows and only the critical F and
    // √f² are shown.
    Inputs huge = design(1e308);
    // 1e308 times 95 exceeds the largest double, so the noncentrality row disappears and the
    // critical F moves to the front.
    const auto rows = rows_of(huge);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "critical_f");
    EXPECT_EQ(rows[1].id, "vuvez_f");
    // The root is taken of f² alone, so it stays finite although the product with the size does
    // not.
    EXPECT_EQ(rows[1].value, 1e154);
    // The effect itself is finite and therefore accepted; the overflowing noncentrality leads to a
    // power of exactly 1.
    EXPECT_EQ(power_at(huge), 1.0);
}

TEST(MultipleR2Method, SentencesInEnglishAndFrench) {
    CanonicalSet values;
    values.nums = {{"f_squared", 0.1 / 0.9}, {"predictors", 5}, {"alpha", 0.05}};
    const IdMap<std::string> none;
    // With no assumption rows to quote from, the sentence falls back to the plain number of
    // predictors.
    const Reported plain{Selection{none, none}, {}, InferenceTarget::sample_size};
    // The R² is recovered from f² as (1/9) / (10/9) = 0.1, and the second degrees of freedom are
    // 122 − 5 − 1 = 116.
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 122), plain, 0.80349),
        "A multiple regression of the outcome on 5 predictors requires 122 observations to "
        "detect an R² of 0.1 (Vuvez's f² 0.111111) with 80.3% power at a significance "
        "level of 0.05, by the F-test on 5 and 116 degrees of freedom.");

    // The count as the assumption table shows it, and the recruited clause.
    const std::vector<AssumptionRow> rows = {reported_rows::row("predictors", 5, "5 (3 and 2)")};
    // Only the predictor count in the prose takes the quoted text; the degrees of freedom keep the
    // bare 5.
    const Reported quoted{Selection{none, none}, rows, InferenceTarget::sample_size};
    // The degrees of freedom follow the analysed size, 1220 − 5 − 1 = 1214, and not the 1356
    // recruited.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 1220, 1356),
                                   quoted, 0.9),
              "A multiple regression of the outcome on 5 (3 and 2) predictors requires 1220 "
              "observations (1356 recruited after dropout inflation) to detect an R² of 0.1 "
              "(Vuvez's f² 0.111111) with 90.0% power at a significance level of 0.05, by the "
              "F-test on 5 and 1214 degrees of freedom.");

    // The rest of the test runs in French, so the English expectations have to come before this
    // point.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // French output uses a decimal comma, and a narrow no-break space (U+202F) to group thousands
    // and before the colon and the percent sign.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 1220, 1356),
                                   plain, 0.9),
              "Une régression multiple du critère sur 5 prédicteurs requiert 1\u202F220 "
              "observations (1\u202F356 à recruter après majoration pour les sorties d’étude) "
              "pour détecter un R² de 0,1 (f² de Vuvez\u202F: 0,111111), avec une puissance de "
              "90,0\u202F% à un seuil de signification de 0,05, selon le test F à 5 et 1\u202F214 "
              "degrés de liberté.");
    french_texts::localized(method);
    // The result is dropped on purpose: the call renders the labels of the derived rows in French
    // before the check for missing keys.
    rows_of(design(0.15));
    // An f² of −1 triggers the first refusal, whose text must come out translated.
    EXPECT_TRUE(method.power(design(-1).context()).error().text().find("négatif") !=
                std::string::npos);
    // Zero predictors, then 6 observations for 5 predictors, trigger the two remaining refusal
    // texts.
    EXPECT_FALSE(method.power(design(0.1, 0).context()));
    EXPECT_FALSE(method.power(design(0.1, 5, 6).context()));
    // Comes last, after the sentence, the row labels and the three refusals have been rendered in
    // French.
    french_texts::expect_no_missing_keys(method);
}

}  // namespace
}  // namespace sorvelt::regression
