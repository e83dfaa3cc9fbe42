// The one-proportion z method through its contract: powers, sizes and
// half-widths against the normal formulas in SciPy and Wilson's limits in
// mpmath, the printed cases, the refusals in their order, the conversions,
// the sentences in English and French, and its published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/engine/size_objective.hpp"
#include "core/engine/size_search.hpp"
#include "core/i18n/lang.hpp"
#include "methods/proportions/one_sample_z/one_sample_z.hpp"
#include "methods/proportions/tests/catalogue_checks.hpp"
#include "methods/proportions/tests/z_contract.hpp"
#include "methods/shared/tests/entered_values.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::proportions {
namespace {

using z_tests::expect_size;
using z_tests::frame_of;
using z_tests::outcome;

// One constant instance serves all the tests; what varies between cases is held in Inputs.
const OneProportionZ method;

// Rows are filled by position, so the field order must match the columns of the included table.
// The switches are numbers read as on when above 0. A negative `power` marks a row that must be
// refused, and a negative `n_for_80` one where no size reaches 80%.
struct PowerReference {
    double p0, difference, n, alpha, score, yates, one_sided, frame, margin, lower, power, n_for_80;
};
// The rows are compiled in, and the array takes its length from them.
constexpr PowerReference power_reference[] = {
#include "methods/proportions/tests/reference/one_proportion_z_reference.inc"
};

// Also filled by position. `half_width` belongs to the given `n`, while `target` and
// `n_for_target` form a separate check of the size search on the same row.
struct IntervalReference {
    double p, n, alpha, score, yates, half_width, target, n_for_target;
};
constexpr IntervalReference interval_reference[] = {
#include "methods/proportions/tests/reference/one_proportion_interval_reference.inc"
};

// Repeats the axis of the schema, since these tests call the search directly and do not go through
// the schema.
const SizeAxis axis = SizeAxis::participants("participants", "Participants");

// Starts as a complete valid case, 0.3 against 0.5 with 50 participants, score form, no
// correction. A test changes just what it is about, and has to clear the maps when it wants
// something missing.
struct Inputs {
    IdMap<double> nums{{"p_reference", 0.3}, {"difference", 0.2}};
    IdMap<std::string> choices;
    IdMap<std::vector<double>> vectors;
    IdMap<double> sizes{{"participants", 50}};
    Analysis analysis{};

    // Built anew on each call, so changes made to the members between two calls take effect.
    PowerContext context() const { return {nums, choices, vectors, sizes, analysis}; }
    std::expected<double, ComputeError> power() const { return method.power(context()); }
    std::expected<double, ComputeError> half_width() const { return method.half_width(context()); }
    // `sizes` is not handed on: the search proposes the participant counts itself, and the count
    // stored in the member has no influence.
    std::expected<engine::SolvedSize, ComputeError> size(double target) const {
        const engine::Evaluation at{method, nums, choices, vectors, 1.0, analysis};
        return engine::solve_size(at, target, {}, axis, "sample_size");
    }
    // The counterpart of `size` for precision: the objective follows the half-width instead of the
    // power and looks for the size at which it comes down to the target.
    std::expected<engine::SolvedSize, ComputeError> precise(double target) const {
        const engine::Evaluation at{method, nums, choices, vectors, 1.0, analysis};
        engine::AxisObjective f(at, {}, "participants", engine::AxisQuantity::half_width, target);
        return engine::search_upward_within(f, SizeSearch::continuous, false, nullptr, std::nullopt,
                                            "precision", "Participants");
    }
};

// Each row is checked twice, first for the power at its own size and then for the size that
// reaches 80%.
TEST(OneProportionZ, PowersAndSizesAgreeWithTheNormalFormulaInEveryFormAndFrame) {
    // Without this check an empty or cut-off table would let the loop pass while testing little or
    // nothing.
    ASSERT_GE(std::size(power_reference), 100u);
    for (const PowerReference& r : power_reference) {
        Inputs in;
        in.nums = {{"p_reference", r.p0}, {"difference", r.difference}};
        in.choices = {{"variance", r.score > 0 ? "null" : "alternative"},
                      {"continuity_correction", r.yates > 0 ? "yates" : "none"},
                      {"tails", r.one_sided > 0 ? "one_sided" : "two_sided"}};
        in.sizes["participants"] = r.n;
        // The frame is stored as a number in the table, so it is cast to an integer before
        // `frame_of` turns it and the margin into a Frame.
        in.analysis = {frame_of(static_cast<int>(r.frame), r.margin), r.alpha,
                       r.lower > 0 ? Direction::lower_better : Direction::higher_better};
        // Identifies the row in a failure message, since the loop gives no other clue to which one
        // failed.
        const std::string what = std::to_string(r.p0) + " " + std::to_string(r.difference) + " " +
                                 in.choices["variance"] + " " + in.choices["tails"] + " frame " +
                                 std::to_string(r.frame) + " " +
                                 in.choices["continuity_correction"];
        const auto power = in.power();
        // A power cannot be negative, so the sign is free to mean "refused". The text is checked
        // too, so that a refusal for some other reason does not pass, and the size checks are
        // skipped.
        if (r.power < 0) {
            ASSERT_FALSE(power) << what;
            EXPECT_TRUE(outcome(power).starts_with("margin: the null value p₀")) << what;
            continue;
        }
        ASSERT_TRUE(power) << what << ": " << power.error().text();
        EXPECT_NEAR(*power, r.power, 1e-13) << what;
        in.sizes.clear();
        // Zero in this column falls through both conditions, so such a row checks the power alone.
        if (r.n_for_80 > 0) expect_size(in.size(0.8), r.n_for_80, what);
        if (r.n_for_80 < 0) {
            EXPECT_FALSE(in.size(0.8)) << what;
        }
    }
}

// Compares the half-width at a given size and then the size for a given target, over both interval
// families with and without correction.
TEST(OneProportionZ, HalfWidthsAndPrecisionSizesAgreeWithWilsonsLimitsSolvedInMpmath) {
    // Guards against a table that was included empty or cut short.
    ASSERT_GE(std::size(interval_reference), 50u);
    for (const IntervalReference& r : interval_reference) {
        Inputs in;
        // The rate entered as a difference from the default reference.
        in.nums = {{"p_reference", 0.3}, {"difference", r.p - 0.3}};
        in.choices = {{"variance", r.score > 0 ? "null" : "alternative"},
                      {"continuity_correction", r.yates > 0 ? "yates" : "none"}};
        in.sizes["participants"] = r.n;
        // Only α is taken over; frame and direction keep their defaults because half_width reads
        // neither.
        in.analysis.alpha = r.alpha;
        const std::string what = std::to_string(r.p) + " " + in.choices["variance"] + " " +
                                 in.choices["continuity_correction"] + " n " + std::to_string(r.n);
        // The rate goes in as r.p − 0.3 and comes back as 0.3 + (r.p − 0.3), which can lose the
        // last digit; the tolerance of 1e-13 leaves room for that. A refused row is not expected,
        // so the result is read directly.
        EXPECT_NEAR(*in.half_width(), r.half_width, 1e-13) << what;
        expect_size(in.precise(r.target), r.n_for_target, what);
    }
}

// Fixed cases that can be checked by hand, followed by properties that should hold whatever the
// tables contain.
TEST(OneProportionZ, ThePrintedCases) {
    // Ruda's Wald form: 49.06 with the exact quantile, so 50.
    Inputs ruda;
    ruda.sizes.clear();
    ruda.choices["variance"] = "alternative";
    const auto solved = ruda.size(0.8);
    ASSERT_TRUE(solved);
    // (1.960 + 0.842)² × 0.25 / 0.2² ≈ 49.06. `exact` is the continuous root, and `whole` is the
    // next full participant above it.
    EXPECT_NEAR(solved->exact, 49.06, 0.005);
    EXPECT_EQ(solved->whole, 50);

    // A one-sided equality test takes |δ|: 0.45 and 0.55 have one variance.
    Inputs below;
    below.nums = {{"p_reference", 0.5}, {"difference", -0.05}};
    below.choices["tails"] = "one_sided";
    Inputs above = below;
    above.nums["difference"] = 0.05;
    // Exact equality is asked for: the null variance is the same 0.25, and the alternative one
    // multiplies 0.45 and 0.55 in either order.
    EXPECT_EQ(*below.power(), *above.power());

    // Equivalence power is floored at 0.
    Inputs equivalent;
    // Five participants are far too few for a margin of 0.05. At α 0.05 the lower test alone needs
    // a lead of about 1.645 × √(0.25 × 0.75 / 5) ≈ 0.32, so the two rejection regions do not
    // overlap and the unfloored formula would fall below 0.
    equivalent.nums["difference"] = 0;
    equivalent.sizes["participants"] = 5;
    equivalent.analysis.frame = Frame::equivalence(0.05);
    EXPECT_EQ(*equivalent.power(), 0);

    // The correction lowers every power and widens every interval.
    for (const char* variance : {"null", "alternative"}) {
        // At the default 50 participants the correction is 1 / 100 = 0.01, large enough for strict
        // inequalities in both variance forms.
        Inputs plain;
        plain.choices["variance"] = variance;
        Inputs corrected = plain;
        corrected.choices["continuity_correction"] = "yates";
        EXPECT_LT(*corrected.power(), *plain.power()) << variance;
        EXPECT_GT(*corrected.half_width(), *plain.half_width()) << variance;
    }

    // The interval is two-sided whatever the sidedness and the frame.
    Inputs two_sided;
    // Copied before sidedness and frame are changed, so those two settings are the sole difference
    // between the cases.
    Inputs one_sided = two_sided;
    one_sided.choices["tails"] = "one_sided";
    one_sided.analysis.frame = Frame::non_inferiority(0.1);
    EXPECT_EQ(*one_sided.half_width(), *two_sided.half_width());

    // The corrected score form at one participant and α 0.2 meets a negative
    // root argument: the half-width is not a number, as the formula has it.
    Inputs single;
    // The rate 0.9 lies inside (0, 1) and one participant is enough, so both input checks pass and
    // the NaN arrives as a value, not as an error.
    single.nums = {{"p_reference", 0.3}, {"difference", 0.6}};
    single.choices = {{"continuity_correction", "yates"}};
    single.sizes["participants"] = 1;
    single.analysis.alpha = 0.2;
    EXPECT_TRUE(std::isnan(*single.half_width()));
}

// One link in a chain: `mend_previous` repairs what the step before complained about, and
// `expected` is the outcome that then appears.
struct Step {
    std::function<void(Inputs&)> mend_previous;
    std::string expected;
};

// All steps work on the same Inputs, so faults are repaired one at a time while the later ones are
// still present. This proves the order of the checks and not merely that each exists.
TEST(OneProportionZ, PowerRefusalsInTheirOrderWithTheirTexts) {
    Inputs in;
    // The defaults form a valid case, so they must be emptied before the refusals for missing
    // values can show.
    in.nums.clear();
    in.sizes.clear();
    const std::vector<Step> steps = {
        {[](Inputs&) {}, "missing p_reference"},
        {[](Inputs& i) { i.nums["p_reference"] = 1; }, "missing difference"},
        {[](Inputs& i) { i.nums["difference"] = -1; }, "missing participants"},
        {[](Inputs& i) {
             // Plants all the later faults together: too few participants, three unknown options
             // and a margin that will fail once p₀ is 0.05. The reference of 1 is still in place
             // and is reported first.
             i.sizes["participants"] = 0.5;
             i.choices = {
                 {"variance", "exact"}, {"continuity_correction", "fisher"}, {"tails", "both"}};
             i.analysis.frame = Frame::non_inferiority(0.1);
         },
         "p_reference: a proportion must lie strictly between 0 and 1, got 1"},
        {[](Inputs& i) { i.nums["p_reference"] = 0.05; },
         "difference: the reference 0.05 plus the difference \u22121 is \u22120.95, which is not a "
         "proportion"},
        {[](Inputs& i) { i.nums["difference"] = 0.95; },
         "difference: the reference 0.05 plus the difference 0.95 is 1, which is not a "
         "proportion"},
        {[](Inputs& i) { i.nums["difference"] = 0.1; },
         "participants: at least one participant is required"},
        {[](Inputs& i) { i.sizes["participants"] = 1; },
         "variance: `exact` is not one of the variance forms"},
        {[](Inputs& i) { i.choices["variance"] = "null"; },
         "continuity_correction: `fisher` is not one of the continuity-correction options"},
        {[](Inputs& i) { i.choices["continuity_correction"] = "none"; },
         "tails: `both` is not one of the sidedness options"},
        {[](Inputs& i) { i.choices["tails"] = "two_sided"; },
         "margin: the null value p₀ minus the margin is \u22120.05, which is not a proportion"},
        {[](Inputs& i) { i.choices["variance"] = "alternative"; }, "value"},
    };
    for (const Step& step : steps) {
        // The repair comes before the evaluation; the first step therefore repairs nothing and
        // sees the empty inputs.
        step.mend_previous(in);
        // `outcome` reduces a result to text: "value" for success, otherwise the parameter with
        // its message. The last step reaches "value" with the margin unchanged, because the Wald
        // form skips the null check.
        EXPECT_EQ(outcome(in.power()), step.expected);
    }
    // The null proportions of every margin frame under the score form, the
    // lower of equivalence first.
    struct NullCase {
        double p0;
        Frame frame;
        Direction direction;
        std::string expected;
    };
    // Direction flips the side for superiority and non-inferiority but not for equivalence, whose
    // two rows with margin 0.75 expect the same text. The row at 0.95 has a valid lower null,
    // 0.85, so there the upper one is reported.
    const std::vector<NullCase> nulls = {
        {0.95, Frame::superiority(0.1), Direction::higher_better,
         "margin: the null value p₀ plus the margin is 1.05, which is not a proportion"},
        {0.05, Frame::superiority(0.1), Direction::lower_better,
         "margin: the null value p₀ minus the margin is \u22120.05, which is not a proportion"},
        {0.95, Frame::non_inferiority(0.1), Direction::lower_better,
         "margin: the null value p₀ plus the margin is 1.05, which is not a proportion"},
        {0.5, Frame::equivalence(0.75), Direction::higher_better,
         "margin: the null value p₀ minus the margin is \u22120.25, which is not a proportion"},
        {0.5, Frame::equivalence(0.75), Direction::lower_better,
         "margin: the null value p₀ minus the margin is \u22120.25, which is not a proportion"},
        {0.95, Frame::equivalence(0.1), Direction::higher_better,
         "margin: the null value p₀ plus the margin is 1.05, which is not a proportion"},
        {0.5, Frame::non_inferiority(0.1), Direction::higher_better, "value"},
    };
    for (const NullCase& c : nulls) {
        Inputs score;
        // A difference of 0.01 keeps the anticipated rate inside (0, 1) in all the rows, at most
        // 0.96, so that the margin is the one thing left to refuse.
        score.nums = {{"p_reference", c.p0}, {"difference", 0.01}};
        score.analysis = {c.frame, 0.05, c.direction};
        EXPECT_EQ(outcome(score.power()), c.expected) << c.p0;
    }
}

// Uses the same method of repairing one fault at a time, with the shorter list of checks that
// half_width makes.
TEST(OneProportionZ, HalfWidthRefusalsInTheirOrder) {
    Inputs in;
    // The sum is exactly 1, which shows that the end of the range is excluded.
    in.nums = {{"p_reference", 1.5}, {"difference", -0.5}};
    in.sizes["participants"] = 0;
    // The unknown "both" is never repaired, yet the last call succeeds.
    in.choices = {{"variance", "exact"}, {"continuity_correction", "fisher"}, {"tails", "both"}};
    EXPECT_EQ(outcome(in.half_width()),
              "difference: the reference 1.5 plus the difference \u22120.5 is 1, which is not a "
              "proportion to estimate");
    // The reference itself is not tested: only the rate estimated is.
    in.nums["difference"] = -0.7;
    // 1.5 − 0.7 = 0.8 is a proportion, so the next fault, zero participants, comes to light
    // although the reference is still 1.5.
    EXPECT_EQ(outcome(in.half_width()), "participants: at least one participant is required");
    in.sizes["participants"] = 1;
    EXPECT_EQ(outcome(in.half_width()), "variance: `exact` is not one of the variance forms");
    in.choices["variance"] = "alternative";
    EXPECT_EQ(outcome(in.half_width()),
              "continuity_correction: `fisher` is not one of the continuity-correction options");
    in.choices["continuity_correction"] = "yates";
    // The sidedness is never read.
    EXPECT_EQ(outcome(in.half_width()), "value");
}

using entered_values::Entered;

// Covers both directions, the missing reference and the two kinds of unknown name.
TEST(OneProportionZ, Conversions) {
    const Entered e({{"p_treatment", 0.034483}, {"p_reference", 0.3}});
    // Compared exactly, because the expected value repeats the same subtraction in floating point.
    EXPECT_EQ(e.canonical(method, "effect", "proportion"), 0.034483 - 0.3);
    // A missing reference is no error at this stage: the result is a success that holds no value.
    EXPECT_EQ(Entered({{"p_treatment", 0.5}}).canonical(method, "effect", "proportion"),
              std::nullopt);
    // The canonical variant passes through and needs no reference.
    EXPECT_EQ(Entered({{"difference", 0.2}}).canonical(method, "effect", "difference"), 0.2);
    // A known group with an unknown variant names both in the error; the unknown group further
    // down leaves the variant empty.
    EXPECT_EQ(std::get<ComputeError::UnknownParameterisation>(
                  method.to_canonical("effect", "odds", e.values()).error().kind),
              (ComputeError::UnknownParameterisation{"effect", "odds"}));
    EXPECT_EQ(std::get<ComputeError::UnknownParameterisation>(
                  method.to_canonical("rate", "difference", e.values()).error().kind),
              (ComputeError::UnknownParameterisation{"rate", std::nullopt}));

    using Ids = std::vector<IdValue>;
    const Entered canonical({{"difference", 0.034483 - 0.3}, {"p_reference", 0.3}});
    // The expected rate is written as the sum and not as 0.034483, since subtracting and adding
    // back 0.3 need not restore the last digit.
    EXPECT_EQ(method.from_canonical("effect", "proportion", canonical.values()),
              (Ids{{"p_treatment", 0.3 + (0.034483 - 0.3)}}));
    EXPECT_EQ(method.from_canonical("effect", "difference", canonical.values()),
              (Ids{{"difference", 0.034483 - 0.3}}));
    // Without the reference there is no rate to give back.
    EXPECT_EQ(
        method.from_canonical("effect", "proportion", Entered({{"difference", 0.1}}).values()),
        std::nullopt);
}

// `choices` stands for the reported selections, `recruited` is absent when there is no dropout to
// mention, and `expected` is the complete sentence.
struct SentenceCase {
    std::string name;
    IdMap<std::string> choices;
    InferenceTarget target;
    double alpha;
    std::optional<std::int64_t> recruited;
    std::string expected;
};

TEST(OneProportionZ, SentencesByTargetFormCorrectionAndSidedness) {
    // The margin case sets only "frame" and leaves the tails alone, yet expects "one-sided". The
    // last case has option names that power would refuse and shows that the sentence still words
    // them.
    const std::vector<SentenceCase> cases = {
        {"score, two-sided",
         {},
         InferenceTarget::sample_size,
         0.05,
         std::nullopt,
         "A single-group design requires 50 participants to detect a response rate of 0.5 "
         "against a reference of 0.3 (a difference of 0.2) with 80.3% power at a two-sided "
         "significance level of 0.05, by the asymptotic z-test with the standard error at the "
         "null value (the score form)."},
        {"Wald, corrected, one-sided, recruited",
         {{"variance", "alternative"}, {"continuity_correction", "yates"}, {"tails", "one_sided"}},
         InferenceTarget::power,
         0.05,
         60,
         "A single-group design requires 50 participants (60 recruited after dropout inflation) "
         "to detect a response rate of 0.5 against a reference of 0.3 (a difference of 0.2) with "
         "80.3% power at a one-sided significance level of 0.05, by the asymptotic z-test with "
         "Yates's continuity correction with the standard error at the anticipated rate (the "
         "Wald form)."},
        {"margin frame",
         {{"frame", "non_inferiority"}},
         InferenceTarget::sample_size,
         0.025,
         std::nullopt,
         "A single-group design requires 50 participants to detect a response rate of 0.5 "
         "against a reference of 0.3 (a difference of 0.2) with 80.3% power at a one-sided "
         "significance level of 0.025, by the asymptotic z-test with the standard error at the "
         "null value (the score form)."},
        {"corrected Wilson interval",
         {{"continuity_correction", "yates"}},
         InferenceTarget::precision,
         0.05,
         std::nullopt,
         "A single-group study requires 50 participants to estimate a proportion of about 0.5 "
         "to within ±0.1 — half the width of the two-sided 95% Wilson score interval with "
         "continuity correction, taken at that anticipated proportion (PASS chapter 115)."},
        {"Wald interval at 90%",
         {{"variance", "alternative"}},
         InferenceTarget::precision,
         0.1,
         60,
         "A single-group study requires 50 participants (60 recruited after dropout inflation) "
         "to estimate a proportion of about 0.5 to within ±0.1 — half the width of the "
         "two-sided 90% simple asymptotic (Wald) interval, taken at that anticipated proportion "
         "(PASS chapter 115)."},
        {"an unknown option reads as the other form",
         {{"variance", "odd"}, {"continuity_correction", "odd"}},
         InferenceTarget::precision,
         0.05,
         std::nullopt,
         "A single-group study requires 50 participants to estimate a proportion of about 0.5 "
         "to within ±0.1 — half the width of the two-sided 95% simple asymptotic (Wald) "
         "interval with continuity correction, taken at that anticipated proportion (PASS "
         "chapter 115)."},
    };
    for (const SentenceCase& c : cases) {
        CanonicalSet values;
        values.nums = {{"p_reference", 0.3}, {"difference", 0.2}, {"alpha", c.alpha}};
        DesignSize size{{{"participants", SizeStage::analysed, 50, 50, true}}};
        // The recruited count is a second component beside the analysed one. The sentence gives
        // the analysed 50 first and mentions the 60 in brackets.
        if (c.recruited)
            size.components.push_back(
                {"participants", SizeStage::recruited, *c.recruited, 60, true});
        const IdMap<std::string> variants;
        // The half-width is quoted from this row, which is where "±0.1" comes from. There are no
        // rows for the reference and the difference, so those print from the canonical numbers.
        const std::vector<AssumptionRow> rows = {
            {"half_width_target", "Half-width", 0.1, "0.1", std::nullopt, ParamRole::entered, {}}};
        const Reported reported{Selection{variants, c.choices}, rows, c.target};
        // The achieved power 0.8034 appears as 80.3% in the test sentences and nowhere in the
        // precision ones.
        EXPECT_EQ(method.justification(values, size, reported, 0.8034), c.expected) << c.name;
    }
}

TEST(OneProportionZ, FrenchTextsOfTheSchemaAndSentence) {
    // The guard has to be a named variable: French stays in force until it is destroyed at the end
    // of the test.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    // Compares the number of translated synonyms with the number the method itself lists, so a
    // dropped or split entry is noticed.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());

    CanonicalSet values;
    values.nums = {{"p_reference", 0.3}, {"difference", 0.2}, {"alpha", 0.05}};
    // Four digits are used to bring out the thousands separator, a narrow no-break space in
    // French.
    const DesignSize size{{{"participants", SizeStage::analysed, 1234, 1234, true}}};
    const IdMap<std::string> none;
    const Reported reported{Selection{none, none}, {}, InferenceTarget::sample_size};
    // Checks number formats along with the words: decimal commas, one decimal in the percentage,
    // and the narrow space before the percent sign.
    EXPECT_EQ(method.justification(values, size, reported, 0.8),
              "Un plan à un seul groupe requiert 1\u202F234 participants pour détecter un taux de "
              "réponse de 0,5 contre une référence de 0,3 (une différence de 0,2) avec une "
              "puissance de 80,0\u202F% à un seuil de signification bilatéral de 0,05, par le test "
              "z asymptotique avec l’erreur type à la valeur sous l’hypothèse nulle (la forme du "
              "score).");
}

// Pins the order and the basic settings of the examples; whether their sizes come out right is not
// tested here.
TEST(OneProportionZ, PublishedExamplesInTheirOrder) {
    const std::vector<Fixture> all = method.fixtures();
    ASSERT_EQ(all.size(), 7u);
    const std::vector<std::string> ids = {"ruda-4.1.4.1-equality-wald",
                                          "ruda-4.1.4.2-noninferiority-wald",
                                          "machin-3.7-wound-infection-score-one-sided",
                                          "machin-3.8-spinal-anaesthesia-score-one-sided",
                                          "pass-115-ex3-newcombe-score-continuity",
                                          "diabepic-1-completion-wald",
                                          "diabepic-1-compliance-wald"};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(all[i].id, ids[i]);
        EXPECT_EQ(all[i].expect_key, "participants");
        // Only the non-inferiority example, at index 1, names a modifier.
        EXPECT_EQ(all[i].modifiers.empty(), i != 1) << ids[i];
        // The first four examples ask for a sample size and the remaining three for a precision.
        EXPECT_EQ(all[i].target, i < 4 ? InferenceTarget::sample_size : InferenceTarget::precision);
    }
    EXPECT_EQ(all[0].tolerance, 1);
    EXPECT_EQ(all[2].tolerance, 1);
    EXPECT_EQ(all[2].expected, 240);
    // Confirms that the interval examples enter the rate itself and not a difference from the
    // reference.
    EXPECT_EQ(all[4].values.variants.at("effect"), "proportion");
    EXPECT_EQ(all[4].values.values.at("continuity_correction"), ParamValue::choice("yates"));
}

// Goes through the facade, so schema defaults, conversions and searches take part as they do in a
// real request. The same request object is reused, and each stage must replace the values it no
// longer wants.
TEST(OneProportionZ, WholeComputationsThroughTheFacade) {
    const Ulvarn& facade = catalogue_checks::facade();
    ComputeRequest r;
    r.method_id = "proportions-one-sample-z";
    r.target = InferenceTarget::sample_size;
    // α, variance and continuity are left to the defaults. These are the inputs of the example
    // with 0.40 against 0.60, whose continuous size of 37.1 rounds up to 38.
    r.values = RawValues().set("p_reference", 0.6).set("difference", -0.2).set("power_target", 0.8);
    r.values.values.insert_or_assign("tails", ParamValue::choice("one_sided"));
    const auto size = facade.compute(r);
    ASSERT_TRUE(size) << size.error().text();
    EXPECT_EQ(size->size.analysed("participants"), 38);

    // The difference 50 participants detect with the power they reach under
    // Ruda's Wald form; the search leaves the null upward.
    r.target = InferenceTarget::power;
    // Replaces the earlier values entirely, which also drops the one-sided choice. The size is now
    // an input and the power is the result.
    r.values = RawValues().set("p_reference", 0.3).set("difference", 0.2).set("participants", 50);
    r.values.values.insert_or_assign("variance", ParamValue::choice("alternative"));
    const auto power = facade.compute(r);
    ASSERT_TRUE(power) << power.error().text();
    r.target = InferenceTarget::detectable_effect;
    // Feeds back the unrounded power and keeps the 50 participants and the Wald choice, so solving
    // for the effect should return to the starting 0.2. A rounded power would miss the tolerance
    // of 1e-8.
    r.values.set("power_target", *power->achieved.get("power"));
    const auto effect = facade.compute(r);
    ASSERT_TRUE(effect) << effect.error().text();
    EXPECT_NEAR(*effect->achieved.get("detectable_effect"), 0.2, 1e-8);

    // No difference from the reference is refused as unreachable, never sized.
    r.target = InferenceTarget::sample_size;
    // With no true difference the rejection rate stays at about α however many participants are
    // added, so 80% cannot be reached.
    r.values = RawValues().set("p_reference", 0.6).set("difference", 0).set("power_target", 0.8);
    const auto none = facade.compute(r);
    ASSERT_FALSE(none);
    // The kind of error matters: the inputs are valid, and it is the search that finds no answer.
    EXPECT_EQ(none.error().kind_name(), "no_solution");
}

}  // namespace
}  // namespace sorvelt::proportions
