// The propensity-score stratified comparison through its contract: Ruda's
// worked example (447 patients, pooled rates 0.7519 and 0.8197, apparent
// odds ratio 1.5004, 1151 ignoring the strata; 499 and 542 balanced), one
// stratum sized alike under both weights, the strata's checks and the other
// refusals in their order, the unstratified row left out when the pooled
// rates coincide (and kept when they nearly do), the sentence with and
// without its pooled clause in English and French, the published examples
// and the French texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/epidemiology/propensity_stratified/propensity_stratified.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::epidemiology {
namespace {

using contract_inputs::Inputs;
using contract_inputs::solved;
using refusal_text::refusal_of;

// One const instance serves all the tests, so they share no changing state; what varies lives in
// each test's own inputs.
const PropensityStratified method;

// Ruda's five strata with the control shares given.
Inputs ruda(std::vector<double> controls) {
    // The shares sum to 1 and the control rates climb from 0.5 to 0.9. The caller picks the
    // allocation alone, so differences between two of these designs come from the control shares.
    Inputs in;
    in.nums = {{"odds_ratio", 2}, {"alpha", 0.05}, {"power_target", 0.8}};
    in.vectors = {{"stratum_fraction", {0.15, 0.15, 0.2, 0.25, 0.25}},
                  {"control_fraction", std::move(controls)},
                  {"p_control", {0.5, 0.6, 0.7, 0.8, 0.9}}};
    return in;
}

// The control share rises with the response rate, 0.4 in the low-rate strata and 0.6 in the
// high-rate ones. That confounding pulls the pooled odds ratio below the common one of 2.
Inputs unbalanced() {
    return ruda({0.4, 0.4, 0.5, 0.6, 0.6});
}

TEST(PropensityStratified, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "epi-propensity-stratified");
    // The null value is an odds ratio of 1, not a difference of 0.
    EXPECT_EQ(method.effect_null(), EffectNull(1.0));
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // The order is part of the check: the lines below index s.params by these positions.
    EXPECT_EQ(ids, (std::vector<std::string>{"strata", "stratum_fraction", "control_fraction",
                                             "p_control", "odds_ratio", "weights", "tails"}));
    EXPECT_EQ(s.params[0].param_type.name(), "integer");
    EXPECT_EQ(s.params[0].default_value, ParamValue::integer(5));
    EXPECT_EQ(s.params[1].param_type.if_vector()->fill, VectorFill::constant(1));
    EXPECT_EQ(s.params[2].param_type.if_vector()->fill, VectorFill::linear(0.4, 0.6));
    // The vector's length follows the "strata" parameter, which keeps the per-stratum lists in
    // step with the count entered.
    EXPECT_EQ(s.params[3].param_type.if_vector()->length_param, "strata");
    EXPECT_EQ(s.size_axes.at(0).label, "Patients in all");
}

// The pooled control rate weights each rate by share times control share: 0.03 + 0.036 + 0.07 +
// 0.12 + 0.135 = 0.391 over 0.52 gives 0.7519. An odds ratio of 2 turns a rate p into 2p/(1 + p),
// so 0.5 becomes 0.6667, and the same pooling over the treated share of 0.48 gives 0.8197. The
// odds 4.548 over 3.031 make the apparent 1.5004.
TEST(PropensityStratified, RudasWorkedExample) {
    Inputs in = unbalanced();
    EXPECT_EQ(*in.solve(method, 0.8), 447);
    std::vector<DerivedExtra> rows = method.derived_extras(in.values(), {});
    // The count is asserted fatally because the lines below index up to rows[3].
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_NEAR(rows[0].value, 0.7519, 5e-5);
    EXPECT_NEAR(rows[1].value, 0.8197, 5e-5);
    EXPECT_EQ(rows[2].id, "apparent_odds_ratio");
    EXPECT_NEAR(rows[2].value, 1.5004, 5e-5);
    EXPECT_EQ(rows[3].id, "unstratified_size");
    EXPECT_EQ(rows[3].value, 1151);
    // With the same control share in each stratum the confounding is gone, and the unstratified
    // size drops from 1151 to 542, close to the stratified 499.
    Inputs balanced = ruda({0.3, 0.3, 0.3, 0.3, 0.3});
    EXPECT_EQ(*balanced.solve(method, 0.8), 499);
    EXPECT_EQ(method.derived_extras(balanced.values(), {})[3].value, 542);
    // Without a target power the unstratified size is the one at 80%.
    in.nums.erase("power_target");
    EXPECT_EQ(method.derived_extras(in.values(), {})[3].value, 1151);
    // A target power of 1 gives no unstratified size, so that row is dropped while the two pooled
    // rates and the apparent odds ratio stay.
    in.nums["power_target"] = 1;
    EXPECT_EQ(method.derived_extras(in.values(), {}).size(), 3u);
}

// With a single stratum a weight has nothing to balance against, so the choice must not matter.
// The sizes are compared exactly, and the power at a fixed 200 patients is compared as well, since
// rounding up to whole patients could hide a small difference.
TEST(PropensityStratified, OneStratumIsSizedAlikeUnderBothWeights) {
    Inputs in;
    in.nums = {{"odds_ratio", 2.5}};
    in.vectors = {{"stratum_fraction", {1}}, {"control_fraction", {0.35}}, {"p_control", {0.3}}};
    const auto mantel_haenszel = in.solve(method, 0.9);
    in.choices = {{"weights", "gart"}};
    EXPECT_EQ(*in.solve(method, 0.9), *mantel_haenszel);
    in.sizes = {{"participants", 200}};
    const double gart = *method.power(in.context());
    // Clearing the choices returns to the default weights, which are Mantel–Haenszel.
    in.choices.clear();
    EXPECT_NEAR(*method.power(in.context()), gart, 1e-14);
    // With several strata the weights differ.
    Inputs ruda_gart = unbalanced();
    ruda_gart.choices = {{"weights", "gart"}};
    EXPECT_NE(*ruda_gart.solve(method, 0.8), 447);
}

// Several cases break more than one rule at once, and the refusal expected is that of the first
// check. The order pinned is list lengths, shares, control shares, control rates, odds ratio, then
// weights. Reordering the checks would change which message a user sees.
TEST(PropensityStratified, TheStrataAreCheckedInTheirOrder) {
    using propensity_stratified::strata;
    const std::vector<double> three = {1, 1, 1};
    const std::vector<double> half = {0.5, 0.5, 0.5};
    struct Case {
        std::vector<double> shares, controls, p_control;
        double odds_ratio;
        const char* weights;
        const char* refusal;
    };
    // The second case has all-zero shares, control shares of 0, an odds ratio of 0 and unknown
    // weights, and only the shares are reported. In the last case, "power" is what refusal_of
    // gives when nothing is refused: a single empty stratum is allowed.
    const std::vector<Case> cases = {
        {three,
         {0.5, 0.5},
         half,
         2,
         "mantel_haenszel",
         "strata: the three per-stratum lists must have one entry per stratum"},
        {{0, 0, 0},
         {0, 0, 0},
         half,
         0,
         "x",
         "stratum_fraction: the strata's shares must be non-negative and not all zero"},
        {{1, -1, 1},
         half,
         half,
         2,
         "gart",
         "stratum_fraction: the strata's shares must be non-negative and not all zero"},
        {three,
         {0.5, 1, 0.5},
         {0, 0.5, 0.5},
         2,
         "gart",
         "control_fraction: every stratum must hold some of each arm: a control share strictly "
         "between 0 and 1"},
        {three,
         {0.5, 0, 0.5},
         half,
         2,
         "gart",
         "control_fraction: every stratum must hold some of each arm: a control share strictly "
         "between 0 and 1"},
        {three,
         half,
         {0.5, 0.5, 1},
         0,
         "gart",
         "p_control: every response probability must lie strictly between 0 and 1"},
        {three, half, half, 0, "x", "odds_ratio: an odds ratio must be positive"},
        {three, half, half, INFINITY, "x", "odds_ratio: an odds ratio must be positive"},
        {three, half, half, 2, "inverse_variance",
         "weights: `inverse_variance` is not one of the weight choices"},
        {{0, 1, 1}, half, half, 2, "gart", "power"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal_of(strata(c.shares, c.controls, c.p_control, c.odds_ratio, c.weights)),
                  c.refusal);
    // Shares are scaled to sum to 1, so {0, 1, 1} becomes {0, 0.5, 0.5}. The empty stratum keeps
    // its place, and the other lists still line up with it by index.
    const std::vector<double> first_empty = {0, 1, 1};
    const auto empty_first = strata(first_empty, half, half, 2, "mantel_haenszel");
    EXPECT_EQ(empty_first->share, (std::vector<double>{0, 0.5, 0.5}));
}

// Each step mends the refusal before it and leaves later inputs absent, so the message shows which
// check runs next. The statements depend on one another and cannot be reordered.
TEST(PropensityStratified, RefusalsOfThePowerInTheirOrder) {
    Inputs in;
    EXPECT_EQ(refusal_of(method.power(in.context())), "missing odds_ratio");
    in.nums["odds_ratio"] = 2;
    EXPECT_EQ(refusal_of(method.power(in.context())), "missing stratum_fraction");
    in.vectors["stratum_fraction"] = {1, 1};
    // A list that is present but empty counts as missing, not as a list of the wrong length.
    in.vectors["control_fraction"] = {};
    EXPECT_EQ(refusal_of(method.power(in.context())), "missing control_fraction");
    in.vectors["control_fraction"] = {0.5, 0.5};
    EXPECT_EQ(refusal_of(method.power(in.context())), "missing p_control");
    // Three rates against two shares are refused while "participants" is still absent, which shows
    // that the strata are checked before the size is read.
    in.vectors["p_control"] = {0.3, 0.4, 0.5};
    EXPECT_EQ(refusal_of(method.power(in.context())),
              "strata: the three per-stratum lists must have one entry per stratum");
    in.vectors["p_control"] = {0.3, 0.4};
    EXPECT_EQ(refusal_of(method.power(in.context())), "missing participants");
    // The floor is two patients, one for each arm; a fractional 1.5 is below it, and exactly 2 is
    // accepted further down.
    in.sizes["participants"] = 1.5;
    EXPECT_EQ(refusal_of(method.power(in.context())),
              "participants: a two-arm comparison needs at least two patients");
    in.sizes["participants"] = 2;
    in.choices = {{"tails", "upper"}};
    EXPECT_EQ(refusal_of(method.power(in.context())),
              "tails: `upper` is not one of the sidedness options");
    in.choices.clear();
    // With the unknown sidedness removed the call succeeds, and "power" stands for the absence of
    // a refusal.
    EXPECT_EQ(refusal_of(method.power(in.context())), "power");
}

TEST(PropensityStratified, TheUnstratifiedSizeIsLeftOutWhenThePooledRatesCoincide) {
    // Two equal strata, half of each on control, at no effect: the pooled
    // rates are equal to the last bit and Equation 20.12 divides by zero.
    Inputs in;
    in.nums = {{"odds_ratio", 1}, {"alpha", 0.05}, {"power_target", 0.8}};
    in.vectors = {
        {"stratum_fraction", {1, 1}}, {"control_fraction", {0.5, 0.5}}, {"p_control", {0.3, 0.6}}};
    std::vector<DerivedExtra> rows = method.derived_extras(in.values(), {});
    ASSERT_EQ(rows.size(), 3u);
    // Both pooled rates are (0.3 + 0.6)/2 = 0.45. The comparison is exact on purpose, because it
    // is exact equality that drops the size row.
    EXPECT_EQ(rows[0].value, rows[1].value);
    // Ruda's unbalanced strata near the odds ratio at which the pooled rates
    // meet: a large size, but a finite one, stays.
    in = unbalanced();
    // The pooled rates nearly meet here, so the size needed to tell them apart grows past 1e8. The
    // row must survive, which rules out a loose tolerance in the test for coinciding rates.
    in.nums["odds_ratio"] = 1.28985;
    rows = method.derived_extras(in.values(), {});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_GT(rows[3].value, 1e8);
    EXPECT_TRUE(std::isfinite(rows[3].value));
    // Two rates against five shares make the strata unusable, and the derived rows then come back
    // empty as a whole instead of raising an error.
    in.vectors["p_control"] = {0.5, 0.6};
    EXPECT_TRUE(method.derived_extras(in.values(), {}).empty());
}

// The rows are built by hand, so the wording is checked apart from the arithmetic behind it. The
// calls later in the test are there for their texts alone.
TEST(PropensityStratified, Sentences) {
    const IdMap<std::string> none;
    const IdMap<std::string> gart{{"weights", "gart"}, {"tails", "one_sided"}};
    CanonicalSet values;
    values.nums = {{"strata", 5}, {"odds_ratio", 2}, {"alpha", 0.05}};
    const std::string plain =
        method.justification(values, solved("participants", 447), {Selection{none, none}, {}}, 0.8);
    EXPECT_EQ(plain,
              "A nonrandomised comparison of two treatments analysed within 5 propensity-score "
              "strata requires 447 patients in all to detect a common odds ratio of 2 with 80.0% "
              "power at a two-sided significance level of 0.05, by the weighted Mantel–Haenszel "
              "test with Mantel–Haenszel weights, from each stratum's share of the patients, its "
              "allocation to control and its control response rate as entered (Ruda, Vodi, Vazu "
              "and Zodovazozo 2017, §20.2).");
    // Two rows with values are what the pooled clause asks for; the odds ratio is given to six
    // decimals to show that it is printed unrounded.
    const std::vector<AssumptionRow> both = {reported_rows::row("apparent_odds_ratio", 1.500437),
                                             reported_rows::row("unstratified_size", 1151)};
    // The second argument of solved() is the recruited size, which brings in the dropout wording.
    const std::string pooled = method.justification(values, solved("participants", 447, 497),
                                                    {Selection{none, gart}, both}, 0.8);
    EXPECT_NE(pooled.find("447 patients in all (497 recruited after dropout inflation)"),
              std::string::npos);
    EXPECT_NE(pooled.find("one-sided significance level of 0.05, by the weighted "
                          "Mantel–Haenszel test with Gart's weights"),
              std::string::npos);
    EXPECT_TRUE(pooled.ends_with(
        "§20.2). Ignoring the strata, the pooled response rates show an odds ratio of 1.500437 "
        "and the ordinary two-proportion test would ask for 1151 patients — printed for "
        "comparison, since under an unbalanced allocation that test does not hold its level."))
        << pooled;
    // One of the two rows alone gives no pooled clause.
    const std::vector<AssumptionRow> one = {reported_rows::row("apparent_odds_ratio", 1.5)};
    EXPECT_EQ(method.justification(values, solved("participants", 447),
                                   {Selection{none, none}, one}, 0.8),
              plain);

    // The language stays French until this guard goes out of scope at the end of the test, so the
    // calls below it render French texts.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // French formatting changes the numbers as well as the words: a decimal comma, and a narrow
    // no-break space before the percent sign and between thousands, as in 1 151.
    EXPECT_EQ(method.justification(values, solved("participants", 447),
                                   {Selection{none, none}, both}, 0.8),
              "Une comparaison non randomisée de deux traitements analysée au sein de 5 strates "
              "du score de propension exige 447 patients en tout pour détecter un rapport de "
              "cotes commun de 2 avec une puissance de 80,0\u202F% à un seuil de signification "
              "bilatéral de 0,05, par le test de Mantel–Haenszel pondéré avec les poids de "
              "Mantel–Haenszel, à partir de la part des patients de chaque strate, de sa "
              "répartition sous contrôle et de son taux de réponse sous contrôle tels que saisis "
              "(Ruda, Vodi, Vazu et Zodovazozo 2017, §20.2). Si l’on ignore les strates, les taux "
              "de réponse regroupés montrent un rapport de cotes de 1,500437 et le test ordinaire "
              "de deux proportions exigerait 1\u202F151 patients — indiqué à titre de "
              "comparaison, car sous une répartition déséquilibrée ce test ne respecte pas son "
              "seuil.");
    // The results from here on are dropped. The calls render the remaining clauses and refusals in
    // French, so that the closing check for missing keys covers them.
    method.justification(values, solved("participants", 447, 497), {Selection{none, gart}, both},
                         0.8);
    method.derived_extras(unbalanced().values(), {});
    const std::vector<double> half = {0.5, 0.5};
    // One share against two control shares triggers the length refusal, and two zero shares
    // trigger the all-zero one.
    for (const auto& shares : {std::vector<double>{1}, std::vector<double>{0, 0}})
        propensity_stratified::strata(shares, half, half, 2, "x");
    // The value 1 lies outside the open interval for control shares and for response rates alike,
    // so one list serves both refusals.
    const std::vector<double> one_out = {1, 0.5};
    propensity_stratified::strata(half, one_out, half, 2, "x");
    propensity_stratified::strata(half, half, one_out, 2, "x");
    propensity_stratified::strata(half, half, half, 0, "x");
    propensity_stratified::strata(half, half, half, 2, "x");
    // A single patient is below the floor of two, which renders the refusal about the size.
    Inputs few = unbalanced();
    few.sizes["participants"] = 1;
    method.power(few.context());
    // This must come last, after the calls whose keys it judges.
    french_texts::expect_no_missing_keys(method);
}

// Fixtures are addressed by position, so inserting or reordering one shifts the indices used here,
// and adding one also changes both counts of 25.
TEST(PropensityStratified, ThePublishedExamplesReproduce) {
    const std::vector<Fixture> own = method.fixtures();
    ASSERT_EQ(own.size(), 25u);
    EXPECT_EQ(own[0].id, "ruda-20-2-3-unbalanced-mh");
    EXPECT_EQ(own[5].id, "nam-1992-example-power-0.9");
    EXPECT_EQ(own[7].id, "nam-1992-table-2-row-1-power-0.9");
    EXPECT_EQ(own[7].description,
              "three strata at 0.1/0.3/0.6, controls exposed 0.1/0.2/0.5, cases' share "
              "0.2/0.5/0.8, odds ratio 3, one-sided 0.05, 90% power => N* 177 in all (printed to "
              "the nearest; this engine rounds up)");
    // The printed 177 was rounded to the nearest whole number while the engine rounds up, so an
    // answer one higher is accepted. The last fixture's 95 must match exactly.
    EXPECT_EQ(own[7].tolerance, 1);
    EXPECT_EQ(own[24].id, "nam-1992-table-2-row-9-power-0.8");
    EXPECT_EQ(own[24].description,
              "three strata at 0.25/0.5/0.25, controls exposed 0.5/0.4/0.7, cases' share "
              "0.5/0.5/0.5, odds ratio 3, one-sided 0.05, 80% power => N* 95 in all");
    EXPECT_EQ(own[24].tolerance, 0);
    catalogue_checks::expect_examples_reproduced(method.id(), 25);
}

// Through the catalogue: the pooled clause follows the rows the result holds.
TEST(PropensityStratified, AComputedResultCarriesThePooledClauseOnlyWithBothRows) {
    // Runs the whole path from raw values to the finished result, so the rows that the sentence
    // reads are those the computation itself produced.
    const auto computed = [](RawValues values) {
        ComputeRequest request;
        request.method_id = "epi-propensity-stratified";
        request.target = InferenceTarget::power;
        request.values = std::move(values);
        return catalogue_checks::facade().compute(request);
    };
    RawValues unequal = propensity_stratified::ruda_2017({0.4, 0.4, 0.5, 0.6, 0.6});
    // The target is the power, so the number of patients is an input here and not the answer.
    unequal.set("participants", 447);
    const auto with_rows = computed(unequal);
    // A failed computation stops the test with its error text, before the result is dereferenced.
    ASSERT_TRUE(with_rows) << with_rows.error().text();
    EXPECT_NE(with_rows->justification.find("would ask for 1151 patients"), std::string::npos)
        << with_rows->justification;

    // An odds ratio of 1 with equal shares and equal allocation gives coinciding pooled rates,
    // this time through the catalogue.
    RawValues coinciding = RawValues().set("odds_ratio", 1).set("participants", 100);
    example::count(coinciding, "strata", 2);
    const std::vector<double> equal = {1, 1};
    const std::vector<double> half = {0.5, 0.5};
    const std::vector<double> rates = {0.3, 0.6};
    coinciding.set_vector("stratum_fraction", equal)
        .set_vector("control_fraction", half)
        .set_vector("p_control", rates);
    const auto without = computed(coinciding);
    ASSERT_TRUE(without) << without.error().text();
    EXPECT_TRUE(std::ranges::none_of(without->assumptions, [](const AssumptionRow& row) {
        return row.param_id == "unstratified_size";
    }));
    // The sentence ends at its citation, so the missing size row has removed the clause
    // completely, leading space included.
    EXPECT_TRUE(without->justification.ends_with("§20.2).")) << without->justification;
    // With no effect the chance of rejecting is the level itself, 0.05. The fallback of -1 makes
    // an absent power fail the comparison.
    EXPECT_NEAR(without->achieved.get("power").value_or(-1), 0.05, 1e-12);
}

// A French list of synonyms must be as long as the method's own, so a dropped or merged entry
// shows up as a difference in count.
TEST(PropensityStratified, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

}  // namespace
}  // namespace sorvelt::epidemiology
