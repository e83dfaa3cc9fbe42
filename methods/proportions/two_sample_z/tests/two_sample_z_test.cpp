// The two-proportion z method's numerics through its contract: powers and
// sizes against R's power.prop.test and the normal formulas in SciPy, the
// interval half-widths and their sizes, the printed cases, and the refusals
// in their order with their texts.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "core/engine/size_objective.hpp"
#include "core/engine/size_search.hpp"
#include "methods/proportions/tests/z_contract.hpp"
#include "methods/proportions/two_sample_z/two_sample_z.hpp"

namespace sorvelt::proportions {
namespace {

using z_tests::expect_size;
using z_tests::frame_of;
using z_tests::outcome;

// One const instance serves every test, as each request carries its own inputs.
const TwoProportionsZ method;

// Filled by position from the included rows, so the fields must keep the order of the columns in
// that file.
struct PooledReference {
    double p_control, difference, alpha, n, power, n_for_80, n_for_90;
};
// The array takes its length from the included rows, which is why the tests check a minimum count
// before looping.
constexpr PooledReference pooled_reference[] = {
#include "methods/proportions/two_sample_z/tests/reference/two_proportions_pooled_reference.inc"
};

// Flags and codes are stored as doubles beside the measurements. The variance field is an index
// into the list of forms in the test, yates and lower count as set when above 0, and n_for_80 also
// carries meaning in its sign.
struct PowerReference {
    double p_control, difference, ratio, n, alpha, variance, yates, frame, margin, lower, power,
        n_for_80;
};
constexpr PowerReference power_reference[] = {
#include "methods/proportions/tests/reference/two_proportions_z_reference.inc"
};

// A newcombe value above 0 selects that interval and anything else selects Wald. The target is the
// half-width for which n_for_target is the size.
struct IntervalReference {
    double p_control, difference, ratio, n, alpha, newcombe, yates, half_width, target,
        n_for_target;
};
constexpr IntervalReference interval_reference[] = {
#include "methods/proportions/tests/reference/two_proportions_interval_reference.inc"
};

// The id has to equal the key used in Inputs::sizes, because the solver finds the size through it.
const SizeAxis axis = SizeAxis::participants("participants_per_arm", "Participants per arm");

// One request to the method, starting from a valid design: rates of 0.65 and 0.85 with 70 per arm.
// Tests overwrite only what they are about, and the context is built anew at each call, so an edit
// made between two calls takes effect.
struct Inputs {
    IdMap<double> nums{{"p_control", 0.65}, {"difference", 0.2}};
    IdMap<std::string> choices;
    IdMap<std::vector<double>> vectors;
    IdMap<double> sizes{{"participants_per_arm", 70}};
    Analysis analysis{};

    PowerContext context() const { return {nums, choices, vectors, sizes, analysis}; }
    std::expected<double, ComputeError> power() const { return method.power(context()); }
    std::expected<double, ComputeError> half_width() const { return method.half_width(context()); }

    // The size reaching the target power from a search on the axis.
    std::expected<engine::SolvedSize, ComputeError> size(double target) const {
        // The size is the unknown here, so it is removed from a copy; the member keeps its value
        // for later calls to power.
        IdMap<double> unsized = sizes;
        unsized.erase("participants_per_arm");
        const engine::Evaluation at{method, nums, choices, vectors, 1.0, analysis};
        return engine::solve_size(at, target, unsized, axis, "sample_size");
    }
    // Solves for a half-width where size solves for a power. The stored sizes are not passed on,
    // so the result does not depend on participants_per_arm.
    std::expected<engine::SolvedSize, ComputeError> precise(double target) const {
        const engine::Evaluation at{method, nums, choices, vectors, 1.0, analysis};
        engine::AxisObjective f(at, {}, "participants_per_arm", engine::AxisQuantity::half_width,
                                target);
        return engine::search_upward_within(f, SizeSearch::continuous, false, nullptr, std::nullopt,
                                            "precision", "Participants");
    }
};

TEST(TwoProportionsZ, PooledPowersAndSizesAgreeWithPowerPropTest) {
    // Guards against a truncated reference file, which would otherwise let the loop pass after
    // checking very little.
    ASSERT_GE(std::size(pooled_reference), 30u);
    for (const PooledReference& r : pooled_reference) {
        // No choices are set, so this also pins down that the method uses the pooled form when
        // none is named.
        Inputs in;
        in.nums = {{"p_control", r.p_control}, {"difference", r.difference}};
        in.sizes["participants_per_arm"] = r.n;
        in.analysis.alpha = r.alpha;
        const std::string what = std::to_string(r.p_control) + " " + std::to_string(r.difference);
        EXPECT_NEAR(*in.power(), r.power, 1e-12) << what;
        expect_size(in.size(0.8), r.n_for_80, what + " at 0.8");
        expect_size(in.size(0.9), r.n_for_90, what + " at 0.9");
    }
}

TEST(TwoProportionsZ, PowersAndSizesAgreeWithTheNormalFormulasInEveryFormAndFrame) {
    // The order is the encoding used by the reference rows: 0 is pooled, 1 is unpooled and 2 is
    // score. Reordering the list would compare rows with the wrong form.
    constexpr const char* forms[] = {"pooled", "unpooled", "score"};
    ASSERT_GE(std::size(power_reference), 300u);
    for (const PowerReference& r : power_reference) {
        Inputs in;
        in.nums = {{"p_control", r.p_control},
                   {"difference", r.difference},
                   {"allocation_ratio", r.ratio}};
        in.choices = {{"variance", forms[static_cast<int>(r.variance)]},
                      {"continuity_correction", r.yates > 0 ? "yates" : "none"}};
        in.sizes["participants_per_arm"] = r.n;
        // Frame, level and direction are set together by position; the frame is rebuilt from its
        // numeric code and the margin.
        in.analysis = {frame_of(static_cast<int>(r.frame), r.margin), r.alpha,
                       r.lower > 0 ? Direction::lower_better : Direction::higher_better};
        const std::string what = std::to_string(r.p_control) + " " + std::to_string(r.difference) +
                                 " " + in.choices["variance"] + " frame " +
                                 std::to_string(r.frame) + " ratio " + std::to_string(r.ratio) +
                                 " " + in.choices["continuity_correction"];
        EXPECT_NEAR(*in.power(), r.power, 1e-12) << what;
        // A positive entry is the expected size, a negative one means that no size reaches 0.8 and
        // the search has to fail, and zero leaves the size unchecked.
        if (r.n_for_80 > 0) expect_size(in.size(0.8), r.n_for_80, what);
        if (r.n_for_80 < 0) {
            EXPECT_FALSE(in.size(0.8)) << what;
        }
    }
}

TEST(TwoProportionsZ, HalfWidthsAndPrecisionSizesAgreeWithWilsonsLimitsSolvedInMpmath) {
    ASSERT_GE(std::size(interval_reference), 150u);
    for (const IntervalReference& r : interval_reference) {
        Inputs in;
        in.nums = {{"p_control", r.p_control},
                   {"difference", r.difference},
                   {"allocation_ratio", r.ratio}};
        // The interval choice is independent of the variance choice, which is left unset here
        // because the half-width does not read it.
        in.choices = {{"interval", r.newcombe > 0 ? "newcombe" : "wald"},
                      {"continuity_correction", r.yates > 0 ? "yates" : "none"}};
        in.sizes["participants_per_arm"] = r.n;
        in.analysis.alpha = r.alpha;
        const std::string what = std::to_string(r.p_control) + " " + in.choices["interval"] + " " +
                                 in.choices["continuity_correction"] + " n " + std::to_string(r.n) +
                                 " ratio " + std::to_string(r.ratio);
        EXPECT_NEAR(*in.half_width(), r.half_width, 1e-13) << what;
        // Runs the same inputs the other way round, from a wanted half-width to the size that
        // gives it.
        expect_size(in.precise(r.target), r.n_for_target, what);
    }
}

TEST(TwoProportionsZ, ThePrintedCases) {
    // A case with NAN as its exact size has only a whole size to compare with.
    struct SizeCase {
        double p_control, difference;
        const char* variance;
        const char* correction;
        Frame frame;
        double alpha, power, ratio, exact;
        std::int64_t whole;
    };
    // The continuous size to the printed digits, and the whole size.
    const SizeCase sizes[] = {
        {0.65, 0.2, "unpooled", "none", Frame::equality(), 0.05, 0.8, 1, 69.66, 70},
        {0.65, 0.2, "unpooled", "none", Frame::non_inferiority(0.1), 0.05, 0.8, 1, NAN, 25},
        {0.65, 0.2, "unpooled", "none", Frame::superiority(0.05), 0.05, 0.8, 1, NAN, 98},
        {0.25, -0.2, "pooled", "none", Frame::equality(), 0.05, 0.8, 1, 48.84, 49},
        {0.25, -0.2, "pooled", "yates", Frame::equality(), 0.05, 0.8, 1, 58.41, 59},
        {0.72, -0.02, "score", "none", Frame::non_inferiority(0.12), 0.025, 0.9, 1, NAN, 432},
        {0.3, 0.631579 - 0.3, "pooled", "none", Frame::equality(), 0.05, 0.9, 0.5, NAN, 68},
    };
    // Every case sets each choice explicitly, so none of them depends on defaults. In the last one
    // an allocation ratio of 0.5 means that 68 controls go with 34 treated.
    for (const SizeCase& c : sizes) {
        Inputs in;
        in.nums = {{"p_control", c.p_control},
                   {"difference", c.difference},
                   {"allocation_ratio", c.ratio}};
        in.choices = {{"variance", c.variance}, {"continuity_correction", c.correction}};
        in.analysis = {c.frame, c.alpha, Direction::higher_better};
        const auto solved = in.size(c.power);
        ASSERT_TRUE(solved) << solved.error().text();
        // The whole size is the continuous one rounded up: 69.66 gives 70 and 58.41 gives 59.
        EXPECT_EQ(solved->whole, c.whole) << c.p_control << " " << c.variance;
        // NAN compares unequal to everything, so it has to be tested for and skipped. The
        // tolerance of 0.005 is half a unit in the second decimal.
        if (!std::isnan(c.exact)) {
            EXPECT_NEAR(solved->exact, c.exact, 0.005) << c.p_control;
        }
    }

    // Equivalence within 0.15 of two rates of 0.5: the two one-sided powers
    // sum to less than 1 at 50 a group, so the power is 0.
    for (const auto& [n, power] :
         std::vector<std::pair<double, double>>{{50, 0}, {100, 0.3795}, {200, 0.8305}}) {
        Inputs in;
        in.nums = {{"p_control", 0.5}, {"difference", 0}};
        in.choices = {{"variance", "score"}};
        in.sizes["participants_per_arm"] = n;
        // The score form is used because the pooled one is refused under a margin. The power
        // climbs from 0 at 50 to 0.8305 at 200 as the two one-sided tests come to overlap.
        in.analysis = {Frame::equivalence(0.15), 0.05, Direction::higher_better};
        EXPECT_NEAR(*in.power(), power, 5e-5) << n;
    }

    // Rates 0.3 and 0.9 with 10 a group, two-sided 95%: the Wald half-width,
    // then Newcombe's, plain and corrected, as PASS prints their widths.
    struct WidthCase {
        // The tolerance is kept with each case because the quoted digits differ: half a unit in
        // the fifth decimal for two of them and in the fourth for the corrected interval.
        const char* interval;
        const char* correction;
        double half_width, tolerance;
    };
    constexpr WidthCase widths[] = {{"wald", "none", 0.33948, 5e-6},
                                    {"newcombe", "none", 0.31925, 5e-6},
                                    {"newcombe", "yates", 0.3687, 5e-5}};
    // The Wald value can be followed by hand: 0.3 * 0.7 / 10 + 0.9 * 0.1 / 10 is 0.03, its root is
    // 0.1732, and 1.96 times that is about 0.3395.
    for (const WidthCase& w : widths) {
        Inputs in;
        in.nums = {{"p_control", 0.3}, {"difference", 0.6}};
        in.choices = {{"interval", w.interval}, {"continuity_correction", w.correction}};
        in.sizes["participants_per_arm"] = 10;
        in.analysis.alpha = 1 - 0.95;
        EXPECT_NEAR(*in.half_width(), w.half_width, w.tolerance) << w.interval << w.correction;
    }
}

// With a null difference of 0 the constrained rates are a single common rate, the pooled one, so
// the two standard errors coincide whatever the allocation.
TEST(TwoProportionsZ, UnderEqualityTheScoreFormIsThePooledTest) {
    for (const double ratio : {1.0, 0.5, 3.0}) {
        Inputs pooled;
        pooled.nums["allocation_ratio"] = ratio;
        // Copied after the ratio is set, so the two requests differ in the variance form alone.
        Inputs score = pooled;
        score.choices["variance"] = "score";
        EXPECT_NEAR(*score.power(), *pooled.power(), 1e-15) << ratio;
    }
    // The sign of the direction changes nothing under equality.
    Inputs higher;
    Inputs lower = higher;
    lower.analysis.direction = Direction::lower_better;
    // Compared exactly, since the direction should not enter the calculation at all under
    // equality.
    EXPECT_EQ(*higher.power(), *lower.power());
}

TEST(TwoProportionsZ, TheCorrectedLimitsStayInsideTheUnitInterval) {
    // At 1 participant and a large α a corrected root argument turns
    // negative: that limit is then 1 (or 0), never not a number.
    const Limits upper_lost = two_sample_z::wilson_limits(0.9, 1, 1.2815515655446004, true);
    EXPECT_EQ(upper_lost.upper, 1);
    EXPECT_GT(upper_lost.lower, 0);
    // The shared function does give not-a-number for these inputs, which shows that the case above
    // really reaches the replacement by 1.
    EXPECT_TRUE(std::isnan(wilson_corrected_limits(0.9, 1, 1.2815515655446004).upper));
    // The mirror case, with a rate near 0: here the lower limit is lost and becomes 0 while the
    // upper one stays an ordinary value.
    const Limits lower_lost = two_sample_z::wilson_limits(0.01, 1, 0.5, true);
    EXPECT_EQ(lower_lost.lower, 0);
    EXPECT_LT(lower_lost.upper, 1);
    // The uncorrected limits at an ordinary design. Their midpoint is about 0.3555, pulled from
    // 0.3 towards one half, as Wilson's interval does.
    const Limits plain = two_sample_z::wilson_limits(0.3, 10, 1.959963984540054, false);
    EXPECT_NEAR(plain.lower, 0.10779, 5e-6);
    EXPECT_NEAR(plain.upper, 0.60322, 5e-6);
}

TEST(TwoProportionsZ, PowerRefusalsInTheirOrderWithTheirTexts) {
    Inputs in;
    // Starts with nothing supplied and adds one input at a time, so that each missing-input
    // message shows which lookup comes next.
    in.nums.clear();
    in.sizes.clear();
    EXPECT_EQ(outcome(in.power()), "missing p_control");
    in.nums["p_control"] = 0.9;
    EXPECT_EQ(outcome(in.power()), "missing difference");
    in.nums["difference"] = 0.15;
    EXPECT_EQ(outcome(in.power()), "missing participants_per_arm");
    // Several faults are planted together: a size under 1, an unknown correction, and the pooled
    // form under a margin frame. A margin of 0 still counts as a margin frame. The message that
    // comes out then shows which check runs first.
    in.sizes["participants_per_arm"] = 0.5;
    in.choices = {{"variance", "pooled"}, {"continuity_correction", "fisher"}};
    in.analysis.frame = Frame::non_inferiority(0);

    // Each fault named in turn, the earlier ones mended.
    struct Step {
        std::function<void(Inputs&)> mend_previous;
        std::string expected;
    };
    // The steps share one Inputs and build on each other, so their order matters. The first two
    // put the control rate at each end of its range; later ones mend one fault and expose the
    // next. A difference of -0.9 gives a treatment rate of exactly 0, which is refused, while a
    // size of exactly 1 is accepted.
    const std::vector<Step> steps = {
        {[](Inputs& i) { i.nums["p_control"] = 1; },
         "p_control: a proportion must lie strictly between 0 and 1, got 1"},
        {[](Inputs& i) { i.nums["p_control"] = 0; },
         "p_control: a proportion must lie strictly between 0 and 1, got 0"},
        {[](Inputs& i) { i.nums["p_control"] = 0.9; },
         "difference: the control rate 0.9 plus the difference 0.15 is 1.05, which is not a "
         "proportion"},
        {[](Inputs& i) { i.nums["difference"] = -0.9; },
         "difference: the control rate 0.9 plus the difference \u22120.9 is 0, which is not a "
         "proportion"},
        {[](Inputs& i) { i.nums["difference"] = -0.05; },
         "participants_per_arm: at least one participant per arm is required"},
        {[](Inputs& i) { i.sizes["participants_per_arm"] = NAN; },
         "participants_per_arm: at least one participant per arm is required"},
        {[](Inputs& i) { i.sizes["participants_per_arm"] = 1; },
         "variance: the pooled variance has no common null proportion to pool at under a "
         "margin; choose the score form (Farrington and Manning's, which constrains the rates "
         "to the margin) or the unpooled form (Ruda's Equation 4.8)"},
        {[](Inputs& i) { i.choices["variance"] = "wald"; },
         "variance: `wald` is not one of the variance forms"},
        {[](Inputs& i) { i.choices["variance"] = "score"; },
         "continuity_correction: `fisher` is not one of the continuity-correction options"},
        {[](Inputs& i) { i.choices["continuity_correction"] = "yates"; }, "value"},
    };
    for (const Step& step : steps) {
        step.mend_previous(in);
        EXPECT_EQ(outcome(in.power()), step.expected);
    }
    // The pooled form is refused under every margin frame, never under equality.
    in.choices["variance"] = "pooled";
    // The comma operator makes the assignment finish before power runs, so each pass is evaluated
    // under the new frame.
    for (const Frame frame : {Frame::superiority(0.05), Frame::equivalence(0.1)})
        EXPECT_TRUE(
            outcome((in.analysis.frame = frame, in.power())).starts_with("variance: the pooled"));
    // Only the frame changes back, and the same pooled request succeeds, which ties the refusal to
    // the margin alone.
    in.analysis.frame = Frame::equality();
    EXPECT_EQ(outcome(in.power()), "value");
}

TEST(TwoProportionsZ, HalfWidthRefusalsInTheirOrder) {
    Inputs in;
    // The rates add up to 1.05, and the size, correction and interval are wrong as well, so
    // mending them one by one shows the order of the checks: difference, size, correction,
    // interval.
    in.nums = {{"p_control", 0.3}, {"difference", 0.75}};
    in.sizes["participants_per_arm"] = 0;
    in.choices = {{"variance", "no such form"},
                  {"continuity_correction", "fisher"},
                  {"interval", "clopper_pearson"}};
    // The variance form is not read: the interval does not invert the test.
    EXPECT_TRUE(outcome(in.half_width()).starts_with("difference: the control rate 0.3 plus"));
    in.nums["difference"] = 0.6;
    EXPECT_EQ(outcome(in.half_width()),
              "participants_per_arm: at least one participant per arm is required");
    in.sizes["participants_per_arm"] = 10;
    EXPECT_EQ(outcome(in.half_width()),
              "continuity_correction: `fisher` is not one of the continuity-correction options");
    in.choices["continuity_correction"] = "none";
    EXPECT_EQ(outcome(in.half_width()), "interval: `clopper_pearson` is not one of the intervals");
    in.choices["interval"] = "newcombe";
    EXPECT_EQ(outcome(in.half_width()), "value");
    // The interval is two-sided at α under a margin frame too.
    const double equality = *in.half_width();
    in.analysis.frame = Frame::non_inferiority(0.1);
    // An exact comparison, because the frame should not enter the half-width at all.
    EXPECT_EQ(*in.half_width(), equality);
}

}  // namespace
}  // namespace sorvelt::proportions
