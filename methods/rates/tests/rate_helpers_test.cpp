// The helpers the rate methods share: the allocation ratio, the positivity
// checks, the rate-ratio effect's conversions and the frame power that
// chooses which one-sided tails a method is asked for.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "methods/rates/rate_checks.hpp"
#include "methods/rates/ratio_effect.hpp"
#include "methods/shared/ratio_frame.hpp"

namespace sorvelt::rates {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
// NaN fails every ordered comparison while infinity passes a bare x > 0, so a check has to handle
// the two separately to refuse both.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// std::get throws when the error is of another kind, so a wrong kind fails the test instead of
// being compared. The reference points into e, which must outlive its use.
const ComputeError::InvalidParameter& invalid(const ComputeError& e) {
    return std::get<ComputeError::InvalidParameter>(e.kind);
}

// Infinity is among the bad values because it would pass a plain above-zero test. The refusal text
// is the same for all four and does not quote the value, unlike the positivity checks below.
TEST(RateChecks, AllocationIsOneWhenAbsentAndRefusedUnlessPositiveAndFinite) {
    EXPECT_EQ(allocation({}), 1.0);
    EXPECT_EQ(allocation({{"allocation_ratio", 0.5}}), 0.5);
    for (const double bad : {0.0, -2.0, inf, nan}) {
        const auto refused = allocation({{"allocation_ratio", bad}});
        ASSERT_FALSE(refused) << bad;
        EXPECT_EQ(invalid(refused.error()),
                  (ComputeError::InvalidParameter{"allocation_ratio",
                                                  "the allocation ratio must be positive"}));
    }
}

// The smallest subnormal is the closest double above 0, so a check that compared against the
// smallest normal number or some tolerance would fail here.
TEST(RateChecks, PositivityAcceptsTheSmallestSubnormalAndRefusesTheRest) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    EXPECT_TRUE(check_positive("exposure_control", "the control exposure", tiny));
    EXPECT_TRUE(check_rate("rate_control", tiny));
    struct Case {
        double x;
        const char* shown;
    };
    // The expected text depends on the kind of number: a finite negative is shown with the minus
    // sign U+2212, negative infinity with a plain hyphen, and NaN in mixed case.
    for (const Case& c : {Case{0, "0"}, Case{-0.5, "\u22120.5"}, Case{inf, "inf"}, Case{-inf, "-inf"},
                          Case{nan, "NaN"}}) {
        const auto positive = check_positive("exposure_control", "the control exposure", c.x);
        ASSERT_FALSE(positive) << c.x;
        EXPECT_EQ(
            invalid(positive.error()),
            (ComputeError::InvalidParameter{
                "exposure_control",
                std::string("the control exposure must be a positive number, got ") + c.shown}));
        // check_rate takes only the id, so its message always speaks of "a rate", where
        // check_positive puts in the caller's noun.
        const auto rate = check_rate("rate_control", c.x);
        ASSERT_FALSE(rate) << c.x;
        EXPECT_EQ(
            invalid(rate.error()),
            (ComputeError::InvalidParameter{
                "rate_control", std::string("a rate must be a positive number, got ") + c.shown}));
    }
}

// Owns the maps that a Values is made from, so an Entered must stay alive while its values are
// being read.
struct Entered {
    IdMap<double> nums;
    IdMap<std::vector<double>> vectors;
    IdMap<std::string> variants;
    IdMap<std::string> choices;

    Values values() const { return {nums, vectors, Selection{variants, choices}}; }
};

TEST(RatioEffect, ConversionsBetweenTheVariantsAndTheLogRatio) {
    const RatioIds& ids = rate_ratio_ids;
    const auto to = [&](std::string_view variant, IdMap<double> nums) {
        // The temporary Entered lives until the end of the full expression, so its maps are there
        // for the whole conversion.
        return ratio_to_canonical(variant, ids, Entered{std::move(nums), {}, {}, {}}.values());
    };
    EXPECT_EQ(to("rate_ratio", {{"rate_ratio", 0.75}}).value(), -0.2876820724517809);
    // 0.375, 0.5 and their quotient 0.75 are exact in binary, so the result can be compared for
    // equality with ln 0.75.
    EXPECT_EQ(to("rate_treatment", {{"rate_treatment", 0.375}, {"rate_control", 0.5}}).value(),
              std::log(0.75));
    EXPECT_EQ(to("log_rate_ratio", {{"log_rate_ratio", 0.1}}).value(), 0.1);
    // An entry that is absent gives no value; it is not a refusal.
    EXPECT_EQ(to("rate_treatment", {{"rate_treatment", 0.375}}).value(), std::nullopt);
    EXPECT_EQ(to("rate_ratio", {}).value(), std::nullopt);
    EXPECT_EQ(to("log_rate_ratio", {}).value(), std::nullopt);

    struct Refusal {
        std::string_view variant;
        IdMap<double> nums;
        ComputeError::InvalidParameter expected;
    };
    // In the last row it is the control rate that is negative, yet the refusal names
    // rate_treatment: the variant owns that parameter, and the control rate is only read alongside
    // it. The NaN row guards the form of the comparison.
    const std::vector<Refusal> refusals = {
        {"rate_ratio", {{"rate_ratio", 0}}, {"rate_ratio", "a rate ratio must be positive"}},
        {"rate_ratio", {{"rate_ratio", nan}}, {"rate_ratio", "a rate ratio must be positive"}},
        {"rate_treatment",
         {{"rate_treatment", 0}, {"rate_control", 0.5}},
         {"rate_treatment", "both rates must be positive"}},
        {"rate_treatment",
         {{"rate_treatment", 0.375}, {"rate_control", -1}},
         {"rate_treatment", "both rates must be positive"}},
    };
    for (const Refusal& r : refusals) {
        const auto answer = to(r.variant, r.nums);
        ASSERT_FALSE(answer) << r.variant;
        EXPECT_EQ(invalid(answer.error()), r.expected);
    }
    // The unknown name is refused even with no entries at all, so it is not mistaken for an absent
    // input.
    const auto unknown = to("percent", {});
    EXPECT_EQ(std::get<ComputeError::UnknownParameterisation>(unknown.error().kind),
              (ComputeError::UnknownParameterisation{"effect", "percent"}));

    // Holds the canonical side of the example above, so the way back must return the entries it
    // started from: e^(ln 0.75) = 0.75 and 0.5 * 0.75 = 0.375.
    const Entered canonical{
        {{"log_rate_ratio", std::log(0.75)}, {"rate_control", 0.5}}, {}, {}, {}};
    using Ids = std::vector<IdValue>;
    const auto back = [&](std::string_view variant) {
        return ratio_from_canonical(variant, ids, canonical.values());
    };
    EXPECT_EQ(back("rate_ratio"), (Ids{{"rate_ratio", 0.75}}));
    EXPECT_EQ(back("rate_treatment"), (Ids{{"rate_treatment", 0.375}}));
    EXPECT_EQ(back("log_rate_ratio"), (Ids{{"log_rate_ratio", std::log(0.75)}}));
    EXPECT_EQ(back("percent"), std::nullopt);
    // The control rate is needed only to turn the ratio into a treatment rate; without it that
    // variant gives nothing although the log ratio is known.
    const Entered without_control{{{"log_rate_ratio", 0.2}}, {}, {}, {}};
    EXPECT_EQ(ratio_from_canonical("rate_treatment", ids, without_control.values()), std::nullopt);
    EXPECT_EQ(ratio_from_canonical("rate_ratio", ids, Entered{}.values()), std::nullopt);
}

// The ids are chosen to differ from the variant names, which shows that the ids reach the params
// while the variant, default and canonical names stay fixed.
TEST(RatioEffect, GroupAndParametersFollowTheCallersIds) {
    const RatioIds ids{"rr", "log_rr", "rate_t", "rate_c"};
    const ParameterisationGroup group = ratio_effect_group(ids, "exacerbation rate");
    EXPECT_EQ(group.id, "effect");
    EXPECT_EQ(group.help,
              "The treatment's exacerbation rate relative to the control's, as a ratio, as its "
              "logarithm, or as the treatment rate itself.");
    EXPECT_EQ(group.default_variant, "rate_ratio");
    EXPECT_EQ(group.canonical_variant, "log_rate_ratio");
    EXPECT_TRUE(group.is_outcome_scale);
    ASSERT_EQ(group.variants.size(), 3u);
    EXPECT_EQ(group.variants[0].params, std::vector<std::string>{"rr"});
    EXPECT_EQ(group.variants[1].params, std::vector<std::string>{"log_rr"});
    EXPECT_EQ(group.variants[2].params, std::vector<std::string>{"rate_t"});
    EXPECT_TRUE(group.variants[0].margin_label);
    EXPECT_FALSE(group.variants[1].margin_label);
    EXPECT_FALSE(group.variants[2].margin_label);

    const std::vector<ParamSpec> params = ratio_effect_params(ids, 0.85, 0.6, "per patient-year");
    ASSERT_EQ(params.size(), 3u);
    EXPECT_EQ(params[0].id, "rr");
    EXPECT_EQ(params[0].default_value, ParamValue::real(0.85));
    EXPECT_EQ(params[1].id, "log_rr");
    // The log default is worked out from the ratio default, so it is compared with the same
    // std::log call.
    EXPECT_EQ(params[1].default_value, ParamValue::real(std::log(0.85)));
    EXPECT_EQ(params[2].id, "rate_t");
    EXPECT_EQ(params[2].default_value, ParamValue::real(0.6));
    EXPECT_EQ(params[2].help,
              "The anticipated event rate in the treatment group, per patient-year.");
    EXPECT_EQ(params[2].variant, "rate_treatment");
}

// What one frame-power call asked of the two tails, in order.
struct Call {
    // True when the upper tail was asked, false for the lower.
    bool upper;
    // The rate ratio under the null hypothesis, on the ratio scale and not as a logarithm: 1 for
    // plain equality.
    double null_ratio;
    double level;
    bool operator==(const Call&) const = default;
};

// Keeps the calls beside the answer, since the choice of tails cannot be read from the power
// alone.
struct Recorded {
    std::vector<Call> calls;
    std::expected<double, ComputeError> power;
};

// Tails answering fixed probabilities (0.7 upper, 0.2 lower), or refusing.
Recorded frame_power(const Analysis& analysis, bool one_sided, double effect,
                     double upper_answer = 0.7, bool upper_refuses = false) {
    Recorded r{{}, 0.0};
    r.power = ratio::ratio_frame_power(
        analysis, one_sided,
        [&](double r0, double a) -> std::expected<double, ComputeError> {
            // Recorded before the refusal is returned, so a tail that refuses still counts as
            // asked. The id "upper" is just a marker to recognise the error by.
            r.calls.push_back({true, r0, a});
            if (upper_refuses) return std::unexpected(ComputeError::missing_parameter("upper"));
            return upper_answer;
        },
        [&](double r0, double a) -> std::expected<double, ComputeError> {
            r.calls.push_back({false, r0, a});
            return 0.2;
        },
        effect);
    return r;
}

TEST(RatioFramePower, EachFrameAndDirectionAsksItsTailsAtTheirNullRatioAndLevel) {
    const double m = std::log(1.25);
    struct Row {
        const char* name;
        Frame frame;
        Direction direction;
        bool one_sided;
        double effect;
        std::vector<Call> calls;
        double power;
    };
    const auto hb = Direction::higher_better;
    const auto lb = Direction::lower_better;
    // Two-sided equality splits 0.05 into 0.025 per tail. One-sided equality follows the sign of
    // the effect, not the direction, and takes the upper tail at zero. Margin frames use the full
    // 0.05 whatever one_sided says. Superiority moves the null ratio towards the better side,
    // non-inferiority towards the worse. Equivalence asks both tails, and 0.7 + 0.2 - 1 is below
    // 0, hence a power of 0.
    const std::vector<Row> rows = {
        {"equality two-sided",
         Frame::equality(),
         hb,
         false,
         -0.3,
         {{true, 1, 0.025}, {false, 1, 0.025}},
         0.7 + 0.2},
        {"equality two-sided, lower better",
         Frame::equality(),
         lb,
         false,
         0.3,
         {{true, 1, 0.025}, {false, 1, 0.025}},
         0.7 + 0.2},
        {"equality one-sided, effect up", Frame::equality(), hb, true, 0.3, {{true, 1, 0.05}}, 0.7},
        {"equality one-sided, effect zero",
         Frame::equality(),
         lb,
         true,
         0.0,
         {{true, 1, 0.05}},
         0.7},
        {"equality one-sided, effect down",
         Frame::equality(),
         hb,
         true,
         -0.3,
         {{false, 1, 0.05}},
         0.2},
        {"equality one-sided, effect down, lower better",
         Frame::equality(),
         lb,
         true,
         -0.3,
         {{false, 1, 0.05}},
         0.2},
        {"superiority, higher better",
         Frame::superiority(m),
         hb,
         true,
         0.5,
         {{true, std::exp(m), 0.05}},
         0.7},
        {"superiority, lower better",
         Frame::superiority(m),
         lb,
         false,
         -0.5,
         {{false, std::exp(-m), 0.05}},
         0.2},
        {"non-inferiority, higher better",
         Frame::non_inferiority(m),
         hb,
         false,
         0.0,
         {{true, std::exp(-m), 0.05}},
         0.7},
        {"non-inferiority, lower better",
         Frame::non_inferiority(m),
         lb,
         true,
         0.0,
         {{false, std::exp(m), 0.05}},
         0.2},
        {"equivalence, higher better",
         Frame::equivalence(m),
         hb,
         false,
         0.0,
         {{true, std::exp(-m), 0.05}, {false, std::exp(m), 0.05}},
         0.0},
        {"equivalence, lower better",
         Frame::equivalence(m),
         lb,
         true,
         0.0,
         {{true, std::exp(-m), 0.05}, {false, std::exp(m), 0.05}},
         0.0},
    };
    for (const Row& row : rows) {
        const Recorded r =
            frame_power(Analysis{row.frame, 0.05, row.direction}, row.one_sided, row.effect);
        // Compares number and order of the calls as well as their values, so an extra tail or a
        // lower tail asked first fails too.
        EXPECT_EQ(r.calls, row.calls) << row.name;
        ASSERT_TRUE(r.power) << row.name;
        EXPECT_EQ(*r.power, row.power) << row.name;
    }
    // Non-inferiority at ln 1.25, higher better, tests the ratio 0.8 in the upper tail.
    const Recorded ni = frame_power(Analysis{Frame::non_inferiority(m), 0.05, hb}, false, 0.1);
    // A tolerance is needed because exp(-ln 1.25) may miss 0.8 by a rounding error.
    EXPECT_NEAR(ni.calls.at(0).null_ratio, 0.8, 1e-15);
}

// An upper answer of 0.95 gives 0.95 + 0.2 - 1 = 0.15, and one of 0.5 gives -0.3, which is raised
// to 0. The sign bit is checked separately because -0.0 compares equal to 0.0.
TEST(RatioFramePower, EquivalenceIsTheSumLessOneFlooredAtExactlyZero) {
    const Analysis equivalence{Frame::equivalence(std::log(1.25)), 0.05, Direction::higher_better};
    EXPECT_DOUBLE_EQ(*frame_power(equivalence, false, 0, 0.95).power, 0.95 + 0.2 - 1);
    const auto floored = frame_power(equivalence, false, 0, 0.5).power;
    ASSERT_TRUE(floored);
    EXPECT_EQ(*floored, 0.0);
    EXPECT_FALSE(std::signbit(*floored));
}

TEST(RatioFramePower, ARefusalOfTheUpperTailStopsBeforeTheLowerIsAsked) {
    // With one_sided false, these are the two frames that ask both tails, so only they can show
    // that the lower one is skipped.
    for (const Frame frame : {Frame::equality(), Frame::equivalence(0.2)}) {
        const Recorded r =
            frame_power(Analysis{frame, 0.05, Direction::higher_better}, false, 0, 0.7, true);
        ASSERT_FALSE(r.power);
        // The tail's own error must come back unchanged.
        EXPECT_EQ(r.power.error(), ComputeError::missing_parameter("upper"));
        ASSERT_EQ(r.calls.size(), 1u);
        EXPECT_TRUE(r.calls[0].upper);
    }
}

}  // namespace
}  // namespace sorvelt::rates
