// Dunnett's many-to-one comparison of proportions through its contract:
// critical values and the three powers against mvtnorm in R, the refusals in
// their order naming the arm, the properties that tie the three powers
// together, the derived rows, the sentence in English and French, and the
// published examples through the catalogue.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/proportions/dunnett_vs_control/dunnett_vs_control.hpp"
#include "methods/proportions/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::proportions {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using contract_inputs::solved;
namespace dvc = dunnett_vs_control;

// Drives the method through its public calls, power(), derived_extras(), justification() and the
// conversions, and compares the answers with reference tables, closed formulas and printed
// results. trial() builds the inputs, analysis_of() the frame, error level and direction, and
// power_of() joins the two and returns a number or throws. The tests share this one constant
// object and otherwise build their own inputs. The last test goes through the catalogue facade
// instead, so it also covers the fixtures and the size search.
const DunnettProportions method;

// The fields are doubles so that a row of the table can be plain numbers; k is cast back to a
// count where it is used. The last two are separate reference values for the same critical value,
// and both are checked.
struct CriticalCase {
    double k, rho, alpha, c, qmvnorm;
};
// There is room for five arms, of which the first k are read. The frame is packed into the sign of
// shift, which analysis_of() unpacks, and lower_better is a flag stored as a number.
struct PowerCase {
    double p0, r, lower_better, shift, n0, alpha, k, p[5], per_comparison, all_pairs, any_pair;
};

// Both tables live in one include file, and the macro defined just before the include selects
// which one it yields. It is undefined straight afterwards so that the second include does not see
// it.
constexpr CriticalCase criticals[] = {
#define DUNNETT_CRITICAL
#include "methods/proportions/dunnett_vs_control/tests/reference/dunnett_proportions_reference.inc"
#undef DUNNETT_CRITICAL
};
constexpr PowerCase powers[] = {
#define DUNNETT_POWERS
#include "methods/proportions/dunnett_vs_control/tests/reference/dunnett_proportions_reference.inc"
#undef DUNNETT_POWERS
};

// Builds the inputs for one trial. The error level is fixed at 0.025 here for the code that reads
// it from the values, such as derived_extras(); power() is handed its level through the Analysis,
// so a test may use another one there.
Inputs trial(double p0, std::vector<double> p, std::optional<double> n0, double r = 1) {
    Inputs in;
    // The arm count has to be read before the vector is moved from two lines below.
    in.nums = {{"p_control", p0}, {"treatments", static_cast<double>(p.size())}, {"alpha", 0.025}};
    // A ratio of 1 is left out on purpose, so the default for a missing ratio is exercised too.
    if (r != 1) in.nums["allocation_ratio"] = r;
    in.vectors = {{"p_treatment", std::move(p)}};
    // With no size given the map stays empty, which is how the tests ask for a design that has not
    // been sized.
    if (n0) in.sizes = {{"participants_control", *n0}};
    return in;
}

// The sign of shift selects the frame: 0.1 becomes non-inferiority by 0.1, -0.05 becomes
// superiority by 0.05, and 0 becomes equality. The negation is there because the superiority
// margin is given as a positive number.
Analysis analysis_of(double shift, double alpha, bool lower_better) {
    const Frame frame = shift > 0   ? Frame::non_inferiority(shift)
                        : shift < 0 ? Frame::superiority(-shift)
                                    : Frame::equality();
    return {frame, alpha, lower_better ? Direction::lower_better : Direction::higher_better};
}

// Takes the inputs by value, so setting the definition does not leak into the caller's copy and
// one trial can be reused for the three definitions.
double power_of(Inputs in, std::string_view definition, const Analysis& analysis) {
    in.choices["power_definition"] = std::string(definition);
    const auto power = method.power(in.context(analysis));
    // A refusal becomes an exception carrying its own text, so an unexpected one fails the test
    // with the reason.
    if (!power) throw std::runtime_error(power.error().text());
    return *power;
}

TEST(DunnettProportions, CriticalValuesAgreeWithMvtnorm) {
    // Guards against a table that came through empty or cut short, which would let the loop pass
    // without checking much.
    ASSERT_GE(std::size(criticals), 20u);
    for (const CriticalCase& c : criticals) {
        // The arguments are the number of comparisons, the correlation between them and the
        // one-sided family-wise level.
        const double ours = dvc::critical_value(static_cast<std::size_t>(c.k), c.rho, c.alpha);
        EXPECT_NEAR(ours, c.c, 1e-6) << c.k << " " << c.rho << " " << c.alpha;
        EXPECT_NEAR(ours, c.qmvnorm, 1e-6) << c.k << " " << c.rho << " " << c.alpha;
    }
    // Three arms at 0.025, the design PASS tabulates (qmvnorm searched to 1e-9).
    EXPECT_NEAR(dvc::critical_value(3, 0.5, 0.025), 2.3489761, 1e-7);
    // One arm: the normal quantile, negative when the level is above ½.
    for (const double alpha : {0.01, 0.025, 0.2, 0.6})
        EXPECT_NEAR(dvc::critical_value(1, 0.5, alpha), dist::norm_quantile(1 - alpha), 1e-12);
    // The loop above compares against the library's own normal quantile, so this literal provides
    // an outside check. The tolerance matches its four decimals.
    EXPECT_NEAR(dvc::critical_value(1, 0.5, 0.6), -0.2533, 5e-5);
}

TEST(DunnettProportions, PowersAgreeWithMvtnorm) {
    ASSERT_GE(std::size(powers), 10u);
    for (const PowerCase& c : powers) {
        const std::size_t k = static_cast<std::size_t>(c.k);
        // Copies the first k entries of the fixed array, so unused slots do not become arms.
        Inputs in = trial(c.p0, std::vector<double>(c.p, c.p + k), c.n0, c.r);
        const Analysis at = analysis_of(c.shift, c.alpha, c.lower_better != 0);
        // The same inputs are put through the three definitions, so a mismatch in just one points
        // at that definition rather than at the critical value or the effect sizes.
        EXPECT_NEAR(power_of(in, "per_comparison", at), c.per_comparison, 1e-6) << c.p0 << " " << k;
        EXPECT_NEAR(power_of(in, "all_pairs", at), c.all_pairs, 1e-6) << c.p0 << " " << k;
        EXPECT_NEAR(power_of(in, "any_pair", at), c.any_pair, 1e-6) << c.p0 << " " << k;
    }
    // PASS's Example 1 straddles 0.8 between 307 and 308 control participants.
    const Analysis at{Frame::equality(), 0.025};
    // This is why a search for power 0.8 answers 308, while the fixture built on the printed 307
    // allows a difference of 1.
    EXPECT_NEAR(power_of(trial(0.5, {0.6, 0.6, 0.6}, 307), "any_pair", at), 0.7999922, 1e-6);
    EXPECT_NEAR(power_of(trial(0.5, {0.6, 0.6, 0.6}, 308), "any_pair", at), 0.8012942, 1e-6);
}

TEST(DunnettProportions, OneArmIsTheArcsineTestAndThePowersAreOrdered) {
    const Analysis at{Frame::equality(), 0.025};
    const Inputs one = trial(0.4, {0.55}, 120);
    // The two-proportion arcsine test written out by hand. With equal arms of 120, the factor is
    // 120 * 1 / (1 + 1) = 60; the shift is about 2.336, less 1.960 leaves 0.376, and the power is
    // about 0.646. With one comparison the three definitions describe the same event, so they must
    // agree to 1e-12.
    const double expected = dist::norm_cdf(
        2 * (std::asin(std::sqrt(0.55)) - std::asin(std::sqrt(0.4))) * std::sqrt(120 * 0.5) -
        dist::norm_quantile(0.975));
    for (const char* definition : {"any_pair", "all_pairs", "per_comparison"})
        EXPECT_NEAR(power_of(one, definition, at), expected, 1e-12) << definition;

    struct Case {
        double p0;
        std::vector<double> p;
        double n0, r;
        Analysis analysis;
    };
    // Chosen to vary the arm count, the allocation ratio, the level, the direction and the frame.
    // The last case has a treatment equal to the control, which is allowed because the margin of
    // 0.1 moves it to 0.6.
    const std::vector<Case> cases = {
        {0.5, {0.6, 0.6, 0.6}, 307, 1, at},
        {0.5, {0.7, 0.6, 0.65, 0.62}, 60, 2, {Frame::equality(), 0.05}},
        {0.3, {0.2, 0.25}, 200, 0.5, {Frame::equality(), 0.025, Direction::lower_better}},
        {0.5, {0.5, 0.55, 0.52}, 150, 1, {Frame::non_inferiority(0.1), 0.025}},
    };
    for (const Case& c : cases) {
        const Inputs in = trial(c.p0, c.p, c.n0, c.r);
        const double all = power_of(in, "all_pairs", c.analysis);
        const double per = power_of(in, "per_comparison", c.analysis);
        const double any = power_of(in, "any_pair", c.analysis);
        // The order follows from the events themselves: if every arm is found better then the
        // first one is, and if the first one is then at least one is. It holds whichever arm is
        // listed first.
        EXPECT_LE(all, per) << c.p0 << " " << c.n0;
        EXPECT_LE(per, any) << c.p0 << " " << c.n0;
        // With two or more arms there is a real chance that some succeed and others do not, so the
        // outer two powers cannot be equal.
        EXPECT_LT(all, any) << c.p0 << " " << c.n0;
    }
}

// One set of inputs is filled in step by step, so a refusal shows which check comes first among
// those that would still fail. Reordering the statements changes what is being tested.
TEST(DunnettProportions, RefusalsInTheirOrderNamingTheFirstFailingArm) {
    const Analysis at{Frame::equality(), 0.025};
    Inputs in;
    // Nothing is set yet, and the control proportion is the first thing asked for.
    EXPECT_EQ(param_of(method.power(in.context(at)).error()), "p_control");
    in.nums["p_control"] = 1;
    EXPECT_EQ(reason_of(method.power(in.context(at)).error()),
              "the control proportion must lie strictly between 0 and 1; got 1");
    in.nums["p_control"] = 0.5;
    // The size is missing as well at this point, yet the treatments are reported, so they are
    // checked before the size.
    EXPECT_EQ(method.power(in.context(at)).error().kind_name(), "missing_parameter");
    EXPECT_EQ(param_of(method.power(in.context(at)).error()), "p_treatment");

    struct Case {
        std::vector<double> p;
        Analysis analysis;
        std::string param, reason;
    };
    // Each case has one fault to find. In the third, 0.9 + 0.05 = 0.95 passes and 0.98 + 0.05 =
    // 1.03 does not, so arm 3 is named, counting from one. In the fourth, arms 2 and 3 both fail
    // and the earlier one is reported. In the last, 0.55 - 0.05 equals the control's 0.5, and a
    // tie counts as not better.
    const std::vector<Case> cases = {
        {{0.6, 1.2}, at, "p_treatment", "a proportion must lie strictly between 0 and 1, got 1.2"},
        {{0.6, 0.6},
         {Frame::equivalence(0.1), 0.025},
         "frame",
         "an equivalence frame has no Dunnett form: two one-sided tests per comparison, "
         "simultaneously across comparisons, is a different procedure from the one Dunnett "
         "tabulated, and PASS's chapters give no such form for proportions. Use a "
         "non-inferiority margin here, or size the comparisons individually with the "
         "two-proportion method under an equivalence frame"},
        {{0.6, 0.9, 0.98},
         {Frame::non_inferiority(0.05), 0.025},
         "p_treatment",
         "treatment 3's proportion 0.98, moved by the margin, is 1.03, which is not a proportion "
         "the arcsine transformation can take"},
        {{0.6, 0.5, 0.4},
         at,
         "p_treatment",
         "treatment 2 is not better than the control in the tested direction (higher is better) "
         "once the margin is applied; Dunnett's one-sided procedure assumes every treatment is, "
         "so there is nothing for it to detect"},
        {{0.4, 0.6},
         {Frame::equality(), 0.025, Direction::lower_better},
         "p_treatment",
         "treatment 2 is not better than the control in the tested direction (lower is better) "
         "once the margin is applied; Dunnett's one-sided procedure assumes every treatment is, "
         "so there is nothing for it to detect"},
        {{0.55, 0.6},
         {Frame::superiority(0.05), 0.025},
         "p_treatment",
         "treatment 1 is not better than the control in the tested direction (higher is better) "
         "once the margin is applied; Dunnett's one-sided procedure assumes every treatment is, "
         "so there is nothing for it to detect"},
    };
    for (const Case& c : cases) {
        in.vectors["p_treatment"] = c.p;
        const auto refused = method.power(in.context(c.analysis));
        // Stops the test here if the call succeeded, because the next lines read the error.
        ASSERT_FALSE(refused) << c.reason;
        EXPECT_EQ(param_of(refused.error()), c.param);
        EXPECT_EQ(reason_of(refused.error()), c.reason);
    }
    // The control's own proportion is refused under equality and sized under
    // a non-inferiority margin.
    in.sizes["participants_control"] = 100;
    // Under the margin these arms become 0.5 + 0.1 = 0.6 and can be tested; under equality they
    // tie with the control.
    in.vectors["p_treatment"] = {0.5, 0.5};
    EXPECT_FALSE(method.power(in.context(at)));
    // This succeeds although "treatments" was not set in these inputs, so power() can work from
    // the length of the vector.
    EXPECT_TRUE(method.power(in.context({Frame::non_inferiority(0.1), 0.025})));

    // Restores valid arms so that the zero ratio is the fault being reported.
    in.vectors["p_treatment"] = {0.6, 0.6};
    in.nums["allocation_ratio"] = 0;
    EXPECT_EQ(reason_of(method.power(in.context(at)).error()),
              "the allocation ratio must be positive");
    // The ratio is put right before the next fault is introduced; otherwise the earlier refusal
    // would hide it.
    in.nums["allocation_ratio"] = 1;
    in.choices["power_definition"] = "most_pairs";
    EXPECT_EQ(reason_of(method.power(in.context(at)).error()),
              "unknown definition of power `most_pairs`");
    // Clearing the choice brings back the default definition, leaving a size below one participant
    // as the fault.
    in.choices.clear();
    in.sizes["participants_control"] = 0.5;
    EXPECT_EQ(reason_of(method.power(in.context(at)).error()),
              "at least one participant in the control arm is required");
    // With the rest valid, a missing size is finally reported under the name of the size axis.
    in.sizes.clear();
    EXPECT_EQ(param_of(method.power(in.context(at)).error()), "participants_control");
}

// Returns a pointer into the caller's vector, good only while that vector lives, or null when no
// row has the id.
const DerivedExtra* row_of(const std::vector<DerivedExtra>& rows, std::string_view id) {
    const auto it = std::ranges::find(rows, id, &DerivedExtra::id);
    return it == rows.end() ? nullptr : &*it;
}

TEST(DunnettProportions, DerivedRowsAndConversions) {
    // A fractional size checks the order of rounding: the control arm goes up to 101 first, and
    // the ratio is applied to that whole number.
    const Inputs unequal = trial(0.5, {0.6, 0.6, 0.6}, 100.2, 1.5);
    const auto rows = method.derived_extras(unequal.values(), unequal.sizes);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(row_of(rows, "groups_total")->value, 4);
    // 101 control participants and ⌈151.5⌉ = 152 in each treatment arm.
    EXPECT_EQ(row_of(rows, "participants_per_treatment_arm")->value, 152);
    // The total is built from the rounded arms, 101 + 456 = 557, not from the raw size.
    EXPECT_EQ(row_of(rows, "participants_total")->value, 101 + 3 * 152);
    // For a ratio r the comparisons share the control with correlation r / (1 + r), here 1.5 / 2.5
    // = 0.6; equal arms give 0.5.
    EXPECT_DOUBLE_EQ(row_of(rows, "correlation_between_comparisons")->value, 0.6);
    EXPECT_DOUBLE_EQ(row_of(rows, "dunnett_critical_value")->value,
                     dvc::critical_value(3, 0.6, 0.025));
    // Bonferroni splits the level evenly, 0.025 / 3, or about 0.00833 per comparison.
    EXPECT_DOUBLE_EQ(row_of(rows, "bonferroni_critical_value")->value,
                     dist::norm_quantile(1 - 0.025 / 3));
    // Positive correlation makes Dunnett's value the smaller one, which is the saving the method
    // offers over Bonferroni.
    EXPECT_LT(row_of(rows, "dunnett_critical_value")->value,
              row_of(rows, "bonferroni_critical_value")->value);

    // Without a size the two participant rows drop out, leaving the four that depend on the arm
    // count, the ratio and the level.
    const Inputs equal = trial(0.5, {0.6, 0.6}, std::nullopt);
    const auto fewer = method.derived_extras(equal.values(), equal.sizes);
    EXPECT_EQ(fewer.size(), 4u);
    EXPECT_EQ(row_of(fewer, "participants_per_treatment_arm"), nullptr);
    // Empty inputs give no rows rather than an error.
    EXPECT_TRUE(method.derived_extras(Inputs{}.values(), {}).empty());

    EXPECT_EQ(method.to_canonical("control", "proportion", equal.values()).value(), 0.5);
    // An unknown variant is an error here, whereas an unknown group passed to from_canonical()
    // below gives an empty optional.
    EXPECT_EQ(method.to_canonical("control", "odds", equal.values()).error().kind_name(),
              "unknown_parameterisation");
    EXPECT_EQ(method.from_canonical("control", "proportion", equal.values()),
              (std::vector<IdValue>{{"p_control", 0.5}}));
    EXPECT_EQ(method.from_canonical("effect", "proportion", equal.values()), std::nullopt);
}

TEST(DunnettProportions, TheSentenceInEnglishAndFrench) {
    CanonicalSet values;
    values.nums = {{"treatments", 3}, {"alpha", 0.025}, {"p_control", 0.5}};
    const IdMap<std::string> none;
    const IdMap<std::string> framed = {{"frame", "non_inferiority"}};
    // Each row pairs a number with its display text, and the sentence quotes the text, hence
    // "1,232" with its comma. There is no row for the control proportion, so 0.5 has to come from
    // the canonical values.
    const std::vector<AssumptionRow> rows = {
        {"participants_total", "Total", 1232, "1,232", std::nullopt, ParamRole::derived, {}},
        {"p_treatment", "Treatments", 0.6, "0.6, 0.6, 0.6", std::nullopt, ParamRole::entered, {}},
        {"dunnett_critical_value", "Dunnett", 2.349, "2.349", std::nullopt, ParamRole::derived, {}},
        {"bonferroni_critical_value",
         "Bonferroni",
         2.394,
         "2.394",
         std::nullopt,
         ParamRole::derived,
         {}}};
    // The frame is the one selection made, so the any-pair definition and the higher-is-better
    // direction come from the fallbacks.
    const Reported reported{Selection{none, framed}, rows, InferenceTarget::sample_size};
    EXPECT_EQ(
        method.justification(values, solved("participants_control", 308, 343), reported, 0.8013),
        "A trial of 3 treatment arms against one shared control requires 308 participants "
        "in each of the 4 groups (343 recruited in the control arm after dropout "
        "inflation), 1,232 in all, for Dunnett's one-sided many-to-one procedure on the "
        "arcsine-transformed proportions to have 80.1% any-pair power — at least one "
        "treatment found better — at a family-wise error rate of 0.025, with a control "
        "response of 0.5 and treatment responses of 0.6, 0.6, 0.6, a higher proportion "
        "being the better, each treatment tested for non-inferiority, the margin taken on "
        "the proportion scale before the arcsine transformation. Dunnett's critical value "
        "is 2.349 against Bonferroni's 2.394 (Kieser 2020, as given by PASS chapters 911, "
        "917 and 919; Dunnett 1955).");
    // With a ratio of 2 the wording switches to unequal arms, and 50 controls give 100 in each
    // treatment arm. No recruited count is passed, so that clause is absent too.
    values.nums["allocation_ratio"] = 2;
    const Reported bare{Selection{none, none}, {}, InferenceTarget::sample_size};
    const std::string unequal =
        method.justification(values, solved("participants_control", 50), bare, 0.9);
    EXPECT_NE(unequal.find("requires 50 participants in the control arm and 100 in each of the "
                           "3 treatment arms"),
              std::string::npos)
        << unequal;
    EXPECT_NE(unequal.find("treatment responses of the entered proportions"), std::string::npos);

    // Keep this object named: the language applies for as long as it lives, here to the end of the
    // test.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized(method);
    const Inputs in = trial(0.5, {0.6, 0.6}, 100, 2);
    (void)method.derived_extras(in.values(), in.sizes);
    // The results are thrown away because the point is to have the messages rendered in French
    // before the check for missing keys. Under the margin, 0.99 + 0.1 = 1.09 is refused as no
    // proportion; with lower being better, neither 0.5 nor 0.99 lies below the control.
    for (const auto& refusal : {trial(0.5, {0.5}, 100), trial(0.5, {0.99}, 100)}) {
        (void)method.power(refusal.context({Frame::non_inferiority(0.1), 0.025}));
        (void)method.power(refusal.context({Frame::equality(), 0.025, Direction::lower_better}));
    }
    // Has to come after the calls above, since it can judge only the texts rendered so far.
    french_texts::expect_no_missing_keys(method);
    EXPECT_TRUE(method.justification(values, solved("participants_control", 50), bare, 0.9)
                    .starts_with("Un essai de 3 bras de traitement contre un contrôle commun "
                                 "requiert 50 participants dans le bras contrôle et 100 dans "
                                 "chacun des 3 bras de traitement"));
}

TEST(DunnettProportions, PublishedExamplesWithoutAModifierThroughTheCatalogue) {
    const Ulvarn& facade = catalogue_checks::facade();
    const auto reports = facade.method_validation("proportions-dunnett-vs-control");
    ASSERT_TRUE(reports);
    // The lookups below rely on this count and on the order in which fixtures() appends its rows.
    ASSERT_EQ(reports->size(), 17u);
    // The margin rows need the frame modifier, which this catalogue lacks.
    catalogue_checks::expect_passed(*reports, catalogue_checks::Examples::unmodified);
    // 307 falls just short of 0.8 here, so the search answers 308 within 1.
    EXPECT_EQ(reports->at(0).fixture_id, "pass-911-example-1-power0.8");
    EXPECT_EQ(reports->at(0).tolerance, 1);
    EXPECT_EQ(reports->at(0).actual, 308);
    // Index 4 is the first row of chapter 917, straight after the four from chapter 911.
    EXPECT_EQ(reports->at(4).modifiers, std::vector<std::string>{"frame"});
    EXPECT_EQ(reports->at(16).fixture_id, "horn-vollandt-2001-example-3-3");
    // All-pairs power with four arms, reached through the size search with no tolerance allowed.
    EXPECT_EQ(reports->at(16).actual, 164);
}

}  // namespace
}  // namespace sorvelt::proportions
