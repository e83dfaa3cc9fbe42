// The time-to-event dose-response method through its contract and the
// catalogue: the event probability against R's integral over uniform entry,
// the terms of Ruda's balanced example, the plain mean hazard of unequal
// groups, a study that ends with its accrual, the sign of the contrast, the
// refusals in their order, the derived rows in their order (a median too
// large to show left out), the sentence in English and French, and the
// published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/pharma/dose_response_survival/dose_response_survival.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::pharma {
namespace {

using contract_inputs::Inputs;
using dose_response_survival::terms;
using refusal_text::refusal_of;

// One constant instance serves all the tests, so no test can leave state behind in it for another.
const DoseResponseSurvival method;
constexpr std::string_view id = "pharma-dose-response-survival";
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Their plain mean is 0.141 / 4 = 0.03525, and with the average-dose coefficients they give −3 ×
// 0.0459 + 0.0347 + 0.0315 + 0.0289 = −0.0426. Several expectations below rest on these two
// numbers.
const std::vector<double> ruda_hazards{0.0459, 0.0347, 0.0315, 0.0289};
const std::vector<double> average_dose{-3, 1, 1, 1};
const std::vector<double> balanced(4, 1.0);

// One reference row: the hazard, the accrual period, the total duration (accrual included) and the
// expected event probability. The included rows initialise the fields by position, so this order
// must match theirs.
struct Entry {
    double lambda, accrual, total, probability;
};

constexpr Entry entries[] = {
#include "methods/pharma/dose_response_survival/tests/reference/event_probability_reference.inc"
};

// The event probability is read out of `terms`, so each reference row has to be dressed as a
// complete two-group design that is not refused.
TEST(DoseResponseSurvival, EventProbabilitiesAgreeWithIntegrationOverUniformEntry) {
    // Hazards 1e-6 to 1.5, accrual 0.01 to 9, follow-up after accrual 0 to 7.
    ASSERT_GE(std::size(entries), 80u);
    for (const Entry& e : entries) {
        // The second group gets twice the hazard so that the contrast is 2λ − λ = λ. With equal
        // hazards it would be zero, which makes a design refused. Only the first group's
        // probability is compared.
        const std::vector<double> hazards{e.lambda, 2 * e.lambda};
        const auto t = terms(std::vector<double>{-1, 1}, std::vector<double>{1, 1}, hazards,
                             e.accrual, e.total);
        ASSERT_TRUE(t);
        // The closed form 1 + h loses relative digits only where P itself is
        // tiny (λT near 1e-8).
        const double p = t->event_probabilities[0];
        EXPECT_NEAR(p, e.probability, 1e-14) << e.lambda << " " << e.accrual << " " << e.total;
        // The absolute check covers every row, but for a tiny probability it says little about the
        // leading digits. The relative check is added only from 1e-4 up, where the closed form
        // still keeps enough of them.
        if (e.probability >= 1e-4) {
            EXPECT_NEAR(p / e.probability, 1, 1e-11)
                << e.lambda << " " << e.accrual << " " << e.total;
        }
    }
}

// Follows one design from the variance terms through the solved size to the derived rows, so a
// failure shows at which stage the numbers part.
TEST(DoseResponseSurvival, TheTermsOfRudasBalancedExample) {
    const auto t = terms(average_dose, balanced, ruda_hazards, 9, 16);
    ASSERT_TRUE(t);
    EXPECT_NEAR(t->delta, -0.0426, 1e-15);
    EXPECT_NEAR(t->mean_hazard, 0.03525, 1e-15);
    // The null variance puts every group at the mean hazard 0.03525. The P̄ of 0.33047 checked
    // below is the event probability at that hazard, and not the average of the four groups'
    // probabilities, which is about 0.3286. The tolerance of 5e-7 matches the six decimals of the
    // expected value.
    EXPECT_NEAR(t->null_variance, 0.045119, 5e-7);
    EXPECT_NEAR(t->alternative_variance, 0.056667, 5e-7);
    EXPECT_DOUBLE_EQ(t->total_relative_size, 4);
    // V₀ = λ̄²·H/P̄ with P̄ ≈ 0.33047 and H = 12.
    EXPECT_NEAR(0.03525 * 0.03525 * 12 / t->null_variance, 0.33047, 5e-6);
    Inputs in;
    in.nums = {
        {"alpha", 0.05}, {"power_target", 0.8}, {"accrual_duration", 9}, {"study_duration", 16}};
    in.vectors = {{"contrast_coefficients", average_dose},
                  {"group_share", balanced},
                  {"hazard_rate", ruda_hazards}};
    // (1.64485 × √0.045119 + 0.84162 × √0.056667)² / 0.0426² = 166.53, which is rounded up to 167
    // in group 1.
    EXPECT_EQ(in.solve(method, 0.8), 167);
    // All rows are joined into one string, so their ids, order, number and values to the printed
    // digits are compared at once.
    std::string rows;
    for (const DerivedExtra& row :
         method.derived_extras(in.values(), {{"participants_reference", 167}}))
        rows += row.id + "=" + engine::format_num_en(row.value) + " ";
    // Two totals appear: 668 is 4 × 167 whole participants, while 666.11 is 4 × 166.53 before
    // rounding. The expected events use the rounded groups, 167 times the sum of the four event
    // probabilities. Each median is ln 2 / λ, as 0.6931 / 0.0459 = 15.10.
    EXPECT_EQ(rows,
              "median_survival_1=15.101246 median_survival_2=19.975423 "
              "median_survival_3=22.004672 median_survival_4=23.984332 mean_hazard=0.03525 "
              "contrast_value=-0.0426 participants_total=668 participants_per_group=167 "
              "total_unrounded=666.111283 events_expected=219.527558 ");
}

// Weighting by the sizes 1, 2, 2, 2 would give 0.2361 / 7 = 0.03373 instead of 0.03525. The null
// variance is built on this mean, so weighting would change every size of an unbalanced design.
TEST(DoseResponseSurvival, TheMeanHazardIsNotWeighedByTheSizes) {
    const auto t = terms(average_dose, std::vector<double>{1, 2, 2, 2}, ruda_hazards, 9, 16);
    ASSERT_TRUE(t);
    EXPECT_NEAR(t->mean_hazard, 0.03525, 1e-15);
    EXPECT_DOUBLE_EQ(t->total_relative_size, 7);
}

// The boundary where the total equals the accrual and the last participant entered has no
// follow-up. It is accepted, while a total of 8.5 for an accrual of 9 is refused further down.
TEST(DoseResponseSurvival, AStudyMayEndWithItsAccrual) {
    const auto t = terms(average_dose, balanced, ruda_hazards, 9, 9);
    ASSERT_TRUE(t);
    for (std::size_t i = 0; i < 4; ++i) {
        // Without follow-up the probability depends on the hazard times the accrual alone: for the
        // control x = 0.0459 × 9 = 0.4131, and 1 − (1 − e^−x) / x is about 0.181.
        const double x = ruda_hazards[i] * 9;
        EXPECT_NEAR(t->event_probabilities[i], 1 - (1 - std::exp(-x)) / x, 1e-15);
    }
}

// Builds the inputs for the tests below, with 150 participants in group 1. The hazards come before
// the shares here, but after them in `terms`; both are plain vectors of numbers, so a swap would
// compile. No alpha is set, and the power test counts on a level of 0.05 being supplied.
Inputs design(std::vector<double> coefficients, std::vector<double> hazards,
              std::vector<double> shares = balanced, double accrual = 9, double total = 16) {
    Inputs in;
    in.nums = {{"accrual_duration", accrual}, {"study_duration", total}};
    in.vectors = {{"contrast_coefficients", std::move(coefficients)},
                  {"hazard_rate", std::move(hazards)},
                  {"group_share", std::move(shares)}};
    in.sizes = {{"participants_reference", 150}};
    return in;
}

// Negating every coefficient changes the sign of the contrast but not its variances, so the power
// must not move.
TEST(DoseResponseSurvival, NegatedCoefficientsGiveTheSamePower) {
    // Ruda's average-dose contrast has a negative value on falling hazards;
    // the one-sided test looks on the side of its sign.
    const auto power = method.power(design(average_dose, ruda_hazards).context());
    const auto negated = method.power(design({3, -1, -1, -1}, ruda_hazards).context());
    ASSERT_TRUE(power && negated);
    EXPECT_NEAR(*power, *negated, 1e-15);
    // A test looking in the wrong tail would also give both contrasts the same power, but one
    // close to zero. This bound rules that out.
    EXPECT_GT(*power, 0.5);
    // One-sided at the run's level, never halved.
    const auto t = terms(average_dose, balanced, ruda_hazards, 9, 16);
    // The 0.95 quantile is 1.645; a halved level would use 1.960. With 150 in group 1 the
    // expression below is Φ(0.724), a power of about 0.77.
    const double z = dist::norm_quantile(0.95);
    EXPECT_NEAR(*power,
                dist::norm_cdf((0.0426 - z * std::sqrt(t->null_variance / 150)) /
                               std::sqrt(t->alternative_variance / 150)),
                1e-15);
}

// Expects the checks in this order: the missing inputs (coefficients, hazards, shares, accrual,
// duration), then the lengths, the sign of the hazards, the accrual, the duration, a zero contrast
// and finally the size of group 1.
TEST(DoseResponseSurvival, RefusesInTheOrderItReads) {
    const std::string flat =
        "hazard_rate: these values have no component along the contrast — its value is zero — "
        "so no number of participants detects it; choose coefficients that follow the "
        "dose-response shape you expect, or check the values";
    // Takes its inputs by value, so the caller's design is untouched. The name is erased from both
    // maps because it may be a vector or a number, and calls can be nested to remove two inputs.
    const auto without = [](Inputs in, std::string_view what) {
        in.vectors.erase(std::string(what));
        in.nums.erase(std::string(what));
        return in;
    };
    // Many cases break two rules at once, and the message then shows which is checked first. In
    // "hazard 0" a negative hazard follows and both durations are 0, yet the first bad hazard is
    // the one reported. An empty vector counts as missing, as in "no coefficients".
    const struct {
        const char* what;
        Inputs in;
        std::string expected;
    } cases[] = {
        {"no coefficients", without(design({}, {}), "hazard_rate"),
         "missing contrast_coefficients"},
        {"no hazards", without(design(average_dose, {}), "group_share"), "missing hazard_rate"},
        {"no shares",
         without(without(design(average_dose, ruda_hazards), "group_share"), "accrual_duration"),
         "missing group_share"},
        {"no accrual",
         without(without(design(average_dose, ruda_hazards), "accrual_duration"), "study_duration"),
         "missing accrual_duration"},
        {"no duration", without(design(average_dose, ruda_hazards), "study_duration"),
         "missing study_duration"},
        {"lengths", design({-1, 1}, {0.01}, {1, 0, 1}),
         "contrast_coefficients: 2 coefficients and 3 relative sizes; there must be one of each "
         "per group, and at least two groups"},
        {"three hazards", design(average_dose, {0.05, 0.04, 0.03}),
         "hazard_rate: 3 values for 4 groups; give one per group, in the order of the "
         "coefficients"},
        {"hazard 0", design(average_dose, {0.05, 0, -1, 0.03}, balanced, 0, 0),
         "hazard_rate: every group's hazard rate must be positive; got 0"},
        {"negative hazard", design(average_dose, {0.05, -0.01, 0.04, 0.03}),
         "hazard_rate: every group's hazard rate must be positive; got \u22120.01"},
        {"accrual 0", design(average_dose, ruda_hazards, balanced, 0, -1),
         "accrual_duration: the accrual period must be positive; got 0"},
        {"negative accrual", design(average_dose, ruda_hazards, balanced, -2, 16),
         "accrual_duration: the accrual period must be positive; got \u22122"},
        {"shorter study", design(average_dose, ruda_hazards, balanced, 9, 8.5),
         "study_duration: the study's total duration (8.5) is shorter than its accrual period "
         "(9); the total includes the accrual, so it is at least as long"},
        {"equal hazards", design(average_dose, {0.04, 0.04, 0.04, 0.04}), flat},
        {"equal hazards, another contrast",
         design({10.65, -0.55, -3.75, -6.35}, {0.04, 0.04, 0.04, 0.04}), flat},
    };
    // The last case uses decimal coefficients that binary numbers do not hold exactly, so their
    // sum times 0.04 may leave a rounding remainder. It must still be refused as a contrast of
    // zero.
    for (const auto& c : cases)
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.expected) << c.what;
    // Durations and hazards that are not finite numbers (which the engine's
    // bounds stop before a request reaches the method).
    EXPECT_EQ(refusal_text::refused_param_of(
                  terms(average_dose, balanced, std::vector<double>{0.05, nan, 0.04, 0.03}, 9, 16)),
              "hazard_rate");
    // Both durations are infinite here and the accrual is named, since it is checked before the
    // total.
    EXPECT_EQ(refusal_text::refused_param_of(terms(average_dose, balanced, ruda_hazards, inf, inf)),
              "accrual_duration");
    EXPECT_EQ(refusal_text::refused_param_of(terms(average_dose, balanced, ruda_hazards, 9, inf)),
              "study_duration");
    EXPECT_EQ(refusal_text::refused_param_of(terms(average_dose, balanced, ruda_hazards, 9, nan)),
              "study_duration");
    // The size of group 1 last.
    Inputs tiny = design(average_dose, ruda_hazards);
    // Everything else in this design is valid, so the refusal can only come from the size.
    tiny.sizes = {{"participants_reference", 0.5}};
    EXPECT_EQ(refusal_of(method.power(tiny.context())),
              "participants_reference: at least one participant in group 1 is required");
}

// Medians, mean hazard and contrast need only the entered values. The totals and the expected
// events need a size, so without one they are left out.
TEST(DoseResponseSurvival, DerivedRowsStopAfterTheContrastWithoutASize) {
    Inputs in = design(average_dose, ruda_hazards);
    std::vector<std::string> ids;
    for (const DerivedExtra& row : method.derived_extras(in.values(), {}))
        ids.push_back(row.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"median_survival_1", "median_survival_2",
                                             "median_survival_3", "median_survival_4",
                                             "mean_hazard", "contrast_value"}));
    // A hazard so small that ln 2/λ overflows shows no median.
    Inputs tiny = design({-1, 1}, {1e-310, 0.05}, {1, 1});
    // The list is reused and must be emptied, or the four-group ids would still be in it.
    ids.clear();
    for (const DerivedExtra& row : method.derived_extras(tiny.values(), {})) {
        EXPECT_TRUE(std::isfinite(row.value)) << row.id;
        ids.push_back(row.id);
    }
    // ln 2 / 1e-310 is about 7e309, beyond the largest double of about 1.8e308. Only that row is
    // dropped, and the second group keeps its number 2 instead of moving up to 1.
    EXPECT_EQ(ids,
              (std::vector<std::string>{"median_survival_2", "mean_hazard", "contrast_value"}));
    // A refused design derives nothing.
    EXPECT_TRUE(
        method.derived_extras(design(average_dose, ruda_hazards, balanced, 9, 8).values(), {})
            .empty());
}

// 10 × 0.01 = 0.1 rounds to 0 and is raised to 1, so the total is 11 and the events are 10 times
// the first probability plus once the second.
TEST(DoseResponseSurvival, ExpectedEventsCountAGroupOfTinyShareAsOneParticipant) {
    // The second group's share rounds to no one at 10 in group 1; it holds
    // one participant, whose events are counted.
    Inputs in = design({-1, 1}, {0.05, 0.1}, {1, 0.01});
    const auto t = terms(std::vector<double>{-1, 1}, std::vector<double>{1, 0.01},
                         std::vector<double>{0.05, 0.1}, 9, 16);
    ASSERT_TRUE(t);
    const auto rows = method.derived_extras(in.values(), {{"participants_reference", 10}});
    // Asserted and not just expected, because the lines below count rows back from this last one.
    // In this design neither a size per group nor an unrounded total stands between the total and
    // the events, as they do in the balanced example.
    ASSERT_EQ(rows.back().id, "events_expected");
    EXPECT_NEAR(rows.back().value, 10 * t->event_probabilities[0] + t->event_probabilities[1],
                1e-12);
    EXPECT_EQ(rows[rows.size() - 2].id, "participants_total");
    EXPECT_EQ(rows[rows.size() - 2].value, 11);
}

TEST(DoseResponseSurvival, EveryTextHasItsFrenchForm) {
    // The result is kept in a variable so that French stays in force to the end of the test.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    // Alpha, power and the two durations are left out, so the defaults apply. The sizes 180 and
    // 525 in the sentence are those of Ruda's minimum-variance plan, which shows that the defaults
    // reproduce his setting.
    ComputeRequest request;
    request.method_id = std::string(id);
    request.target = InferenceTarget::sample_size;
    request.values.values.insert_or_assign("groups", ParamValue::integer(4));
    request.values.set_vector("contrast_coefficients", std::vector<double>{-6, 0, 2, 4})
        .set_vector("group_share", std::vector<double>{1, 0.711, 0.634, 0.574})
        .set_vector("hazard_rate", ruda_hazards);
    const auto result = catalogue_checks::facade().compute(request);
    // Must stop the test on failure, since `result` is dereferenced next.
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_TRUE(result->justification.starts_with(
        "Un essai dose–réponse requiert 180 participants dans le groupe 1, le groupe contrôle, et "
        "525 au total selon les tailles relatives des 4 groupes,"))
        << result->justification;
    // With nothing entered and nothing reported, the sentence takes its fallback phrases, such as
    // the one for the entered hazards. The returned text is ignored; the call is made so that
    // their translations are looked up.
    CanonicalSet values;
    const IdMap<std::string> none;
    method.justification(values, DesignSize{}, Reported{Selection{none, none}, {}}, 0.8);
    // Three designs, each refused for a different reason, so that the French texts of these
    // refusals are looked up too.
    for (const Inputs& refused : {design(average_dose, {0.05, 0, 0.04, 0.03}),
                                  design(average_dose, ruda_hazards, balanced, 0, 16),
                                  design(average_dose, ruda_hazards, balanced, 9, 8)})
        (void)method.power(refused.context());
    // Has to come last, after every call whose texts it should cover.
    french_texts::expect_no_missing_keys(method);
}

// The number is twelve table cells plus three plans, and must follow the list of examples when it
// changes.
TEST(DoseResponseSurvival, PublishedExamplesReproduce) {
    catalogue_checks::expect_examples_reproduced(id, 15);
}

}  // namespace
}  // namespace sorvelt::pharma
