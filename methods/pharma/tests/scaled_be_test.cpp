// The replicate-crossover model the reference-scaled methods share: layouts,
// degrees of freedom, the least-squares factor, the order in which a study's
// draws consume their stream, the chi-square sampler against R's, the
// point-estimate ceiling and the conversions.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/numeric/dist/normal.hpp"
#include "core/numeric/sim/rng.hpp"
#include "methods/pharma/scaled_be.hpp"
#include "methods/pharma/scaled_be_schema.hpp"
#include "methods/shared/tests/call_inputs.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::pharma {
namespace {

using refusal_text::refusal_of;
using scaled_be::ContrastModel;
using scaled_be::Layout;

// The probability that an estimate N(t, σ²) falls inside ±ln 1.25.
double dist_inside(double t, double sigma) {
    // Symmetric in t, since a shift of t or −t swaps the two tails. sigma divides both bounds, so
    // it must be above 0. The ceiling test evaluates this at several spreads and compares the
    // results with the bound.
    return dist::norm_cdf((scaled_be::ln_125 - t) / sigma) -
           dist::norm_cdf((-scaled_be::ln_125 - t) / sigma);
}

// Turns a layout or its refusal into one string, so that accepted and refused inputs can share a
// table of expected texts. The loop stops at `count` because a two-sequence design leaves the rest
// of the fixed-size arrays unused.
std::string sizes_of(const std::expected<Layout, ComputeError>& layout) {
    if (!layout) return refusal_of(layout);
    std::string out;
    for (std::size_t s = 0; s < layout->count; ++s)
        out += (s > 0 ? " / " : "") + std::to_string(static_cast<int>(layout->sizes[s]));
    return out;
}

TEST(ScaledBeLayout, SpreadsTheSubjectsAndRefusesTooFewBeforeRounding) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::string few3 =
        "participants: each of the design's 3 sequences needs at least two subjects for the "
        "within-subject variances to be estimated; ";
    const std::string few2 =
        "participants: each of the design's 2 sequences needs at least two subjects for the "
        "within-subject variances to be estimated; ";
    struct Case {
        std::string_view design;
        double n;
        std::string expected;
    };
    // Subjects left over after an even split go to the first sequences: 25 = 3·8 + 1 gives 9 / 8 /
    // 8, and 7 = 3·2 + 1 gives 3 / 2 / 2. NaN and infinity have a message of their own that leaves
    // the number out, and the design's name is matched with its case.
    const std::vector<Case> cases = {
        {"trr_rtr_rrt", 25, "9 / 8 / 8"},
        {"trtr_rtrt", 25, "13 / 12"},
        {"trr_rtr_rrt", 7, "3 / 2 / 2"},
        {"trt_rtr", 24, "12 / 12"},
        {"trtr_rtrt", 4.4, "2 / 2"},
        {"trtr_rtrt", 3.6, few2 + "3.6 subjects in all leave fewer"},
        {"trr_rtr_rrt", 5, few3 + "5 subjects in all leave fewer"},
        {"trr_rtr_rrt", nan,
         "participants: each of the design's 3 sequences needs at least two subjects for the "
         "within-subject variances to be estimated, and the number of subjects given is not a "
         "finite number"},
        {"trtr_rtrt", inf,
         "participants: each of the design's 2 sequences needs at least two subjects for the "
         "within-subject variances to be estimated, and the number of subjects given is not a "
         "finite number"},
        {"TRTR_RTRT", 24, "design: `TRTR_RTRT` is not one of the replicate designs"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sizes_of(Layout::make(c.design, c.n)), c.expected) << c.design << " " << c.n;

    // The dose counts are per sequence: TRR, RTR and RRT each hold one T and two R, which also
    // makes the three periods. The total stays at 25 although the sequences are unequal.
    const auto partial = Layout::make("trr_rtr_rrt", 25);
    EXPECT_EQ(partial->test_doses, (std::array<double, 3>{1, 1, 1}));
    EXPECT_EQ(partial->reference_doses, (std::array<double, 3>{2, 2, 2}));
    EXPECT_EQ(partial->total, 25);
    EXPECT_EQ(partial->periods(), 3u);
}

TEST(ScaledBeLayout, DegreesOfFreedomOfTheReferenceAndTheContrasts) {
    struct Case {
        std::string_view design;
        double n;
        double anova_reference, contrast_df, contrast_reference, test_df;
    };
    // The contrasts lose one degree of freedom per sequence: 24 − 2 = 22, 24 − 3 = 21, 25 − 2 =
    // 23. A within-subject variance needs the product twice in a sequence, and such a sequence
    // adds its size less one. At 25 subjects TRT has 13 and RTR 12, hence 12 for the test and 11
    // for the reference. The partial replicate never repeats T, hence 0.
    const std::vector<Case> cases = {
        // Every sequence gives R twice: N − 2, whatever the number of sequences.
        {"trtr_rtrt", 24, 22, 22, 22, 22},
        {"trr_rtr_rrt", 24, 22, 21, 21, 0},
        // Only RTR gives R twice (and only TRT gives T twice).
        {"trt_rtr", 24, 11, 22, 11, 11},
        {"trt_rtr", 25, 11, 23, 11, 12},
    };
    for (const Case& c : cases) {
        const auto layout = Layout::make(c.design, c.n);
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->df_anova_reference(), c.anova_reference) << c.design;
        const ContrastModel with_test = ContrastModel::make(*layout, true, 0, 0.3, 0.3, 0);
        EXPECT_EQ(with_test.df, c.contrast_df) << c.design;
        EXPECT_EQ(with_test.df_wr, c.contrast_reference) << c.design;
        EXPECT_EQ(with_test.df_wt, c.test_df) << c.design;
        // With the flag off the test's degrees of freedom are 0 even in designs that do repeat T,
        // so the flag and not the layout alone decides whether its variance is estimated.
        EXPECT_EQ(ContrastModel::make(*layout, false, 0, 0.3, 0.3, 0).df_wt, 0) << c.design;
    }
}

TEST(ScaledBeLayout, TheLeastSquaresFactorOfTheTreatment) {
    // The factors follow from one subject's doses, 1/T + 1/R, divided by N. Two of each give 1/2 +
    // 1/2 = 1, so 1/24; one of one product and two of the other give 1 + 1/2, so 1.5/24 = 1/16.
    EXPECT_NEAR(scaled_be::ols_variance_factor(*Layout::make("trtr_rtrt", 24)), 1.0 / 24, 1e-15);
    EXPECT_NEAR(scaled_be::ols_variance_factor(*Layout::make("trt_rtr", 24)), 1.0 / 16, 1e-15);
    EXPECT_NEAR(scaled_be::ols_variance_factor(*Layout::make("trr_rtr_rrt", 24)), 1.0 / 16,
                1e-15);
    // Unequal sequences cost a little more than 1/N.
    EXPECT_GT(scaled_be::ols_variance_factor(*Layout::make("trtr_rtrt", 25)), 1.0 / 25);
}

TEST(ScaledBeModel, TheContrastModelOfALayout) {
    const auto layout = Layout::make("trr_rtr_rrt", 24);
    // The arguments after the flag are the mean, then three standard deviations: the test's, the
    // reference's, and one that enters the contrast undivided. Three different values are used
    // here so that a swap of two of them would change the expected variance.
    const ContrastModel m = ContrastModel::make(*layout, false, 0.1, 0.4, 0.3, 0.2);
    // T once and R twice in every sequence.
    const double v = 0.16 + 0.09 / 2 + 0.04;
    for (std::size_t s = 0; s < 3; ++s) {
        EXPECT_DOUBLE_EQ(m.contrast_variance[s], v);
        EXPECT_EQ(m.sequence_df[s], 7);
    }
    // The estimate is the plain mean of the three sequence means, so its variance is the sum of
    // v/8 over the sequences, divided by 3². `se_factor` is the same expression without v, which
    // lets a draw turn a pooled variance into a squared standard error.
    EXPECT_DOUBLE_EQ(m.se, std::sqrt(3 * v / 8) / 3);
    EXPECT_DOUBLE_EQ(m.se_factor, (3.0 / 8) / 9);
    EXPECT_EQ(m.mean, 0.1);
}

TEST(ScaledBeModel, ADrawConsumesItsStreamInTheFixedOrder) {
    const auto layout = Layout::make("trtr_rtrt", 25);
    // The two models differ in nothing but the flag for the test's variance, so a difference
    // between their draws can come from that flag alone.
    const ContrastModel without = ContrastModel::make(*layout, false, 0.05, 0.3, 0.3, 0);
    const ContrastModel with = ContrastModel::make(*layout, true, 0.05, 0.3, 0.3, 0);
    for (std::uint64_t i = 0; i < 50; ++i) {
        // The generator is rebuilt from the same seed and index for each reading, so the model's
        // draw, the replay by hand and the second model all start at the same point of the same
        // stream.
        sim::Rng drawn(7, i);
        const scaled_be::Draw d = without.draw(drawn);
        // The same numbers by hand: z0, two sequences, R, T, then the chi-squares.
        sim::Rng replay(7, i);
        const double z0 = replay.normal();
        std::array<scaled_be::PreDraw, 2> pre;
        for (auto& p : pre)
            p = scaled_be::pre_draw(replay);
        // The reference's triple comes before the test's. Both are taken before any chi-square is
        // formed, because a chi-square is also handed the generator and may read further from it.
        const scaled_be::PreDraw reference = scaled_be::pre_draw(replay);
        scaled_be::pre_draw(replay);
        // Sequences of 13 and 12 subjects give chi-squares on 12 and 11 degrees of freedom. Scaled
        // by their variances and added, they are divided by the pooled 23 below.
        double pooled = 0;
        for (std::size_t s = 0; s < 2; ++s)
            pooled += scaled_be::chi_square(pre[s], replay, without.sequence_df[s]) *
                      without.contrast_variance[s];
        const double x_r = scaled_be::chi_square(reference, replay, without.df_wr);
        // These comparisons are exact, so the order of the arithmetic counts as well as the
        // formula: regrouping the products in the model could change the last bit and fail here.
        // 0.09 is the reference's variance, 0.3².
        EXPECT_EQ(d.estimate, 0.05 + z0 * without.se);
        EXPECT_EQ(d.se, std::sqrt(pooled / without.df * without.se_factor));
        EXPECT_EQ(d.s2_wr, 0.09 * x_r / without.df_wr);
        EXPECT_EQ(d.s2_wt, 0);
        // Equal next values show that the draw read exactly as much of the stream as the replay
        // did. Matching results alone would not reveal an extra read at the end.
        EXPECT_EQ(drawn.next_u64(), replay.next_u64()) << i;
        // The test's triple is drawn either way, so asking for its variance
        // changes none of the other numbers.
        sim::Rng again(7, i);
        const scaled_be::Draw w = with.draw(again);
        EXPECT_EQ(w.estimate, d.estimate);
        EXPECT_EQ(w.se, d.se);
        EXPECT_EQ(w.s2_wr, d.s2_wr);
        EXPECT_GT(w.s2_wt, 0);
    }
}

TEST(ScaledBeChiSquare, NoDegreesOfFreedomDrawNothing) {
    // With zero or negative degrees of freedom the result is 0 and the generator is left where it
    // was, which the comparison with an untouched twin shows.
    for (const double df : {0.0, -1.0}) {
        sim::Rng a(11, 3);
        sim::Rng b(11, 3);
        EXPECT_EQ(scaled_be::chi_square({0.5, 0.5, 0.5}, a, df), 0);
        EXPECT_EQ(a.next_u64(), b.next_u64());
    }
    // Below a shape of 1 the raised draw is brought back by w^(1/a): w → 0
    // takes it towards 0, and w near 1 leaves it unchanged.
    sim::Rng c(11, 4);
    // Both generators start alike and the first two numbers of the triples agree, so the two
    // results differ through w alone.
    sim::Rng d(11, 4);
    // One degree of freedom is a shape a of 1/2, so the factor is w². At w = 1e-6 that is 1e-12,
    // and 1 − 1e-16 is stored as the largest double below 1, where the factor is practically 1.
    // The ratio is therefore 1e12, checked to one part in a million.
    const double small = scaled_be::chi_square({0.1, 0.9, 1e-6}, c, 1);
    const double whole = scaled_be::chi_square({0.1, 0.9, 1 - 1e-16}, d, 1);
    EXPECT_LT(small, 1e-9);
    EXPECT_NEAR(whole / small, std::pow(1e-6, -2.0), 1e-6 * std::pow(1e-6, -2.0));
}

// The included rows fill these fields by position: the degrees of freedom first, then the sample
// mean and variance obtained from R.
struct ChiSquareMoments {
    double df, mean, variance;
};
constexpr ChiSquareMoments r_chi_square[] = {
#include "methods/pharma/tests/reference/scaled_be_reference.inc"
};

TEST(ScaledBeChiSquare, MeanAndVarianceOverAMillionDrawsAgreeWithTheLawAndR) {
    constexpr int draws = 1000000;
    for (const ChiSquareMoments& r : r_chi_square) {
        // The generator restarts from the same seed for every row, so a row's result does not
        // depend on which rows come before it in the table.
        sim::Rng rng(20261227, 0);
        double sum = 0;
        double sum2 = 0;
        for (int i = 0; i < draws; ++i) {
            const double x = scaled_be::chi_square(scaled_be::pre_draw(rng), rng, r.df);
            sum += x;
            sum2 += x * x;
        }
        const double mean = sum / draws;
        // The sample variance from the two running sums, with n − 1 as its divisor, so the million
        // draws need not be stored.
        const double variance = (sum2 - draws * mean * mean) / (draws - 1);
        // Standard errors of the sample mean and variance of χ²_k: √(2k/n)
        // and √((48k + 8k²)/n) (fourth cumulant 48k).
        const double se_mean = std::sqrt(2 * r.df / draws);
        const double se_var = std::sqrt((48 * r.df + 8 * r.df * r.df) / draws);
        // Against the law itself: mean k and variance 2k, each within three standard errors. For k
        // = 2 that lets the mean miss 2 by 0.006 and the variance miss 4 by about 0.034.
        EXPECT_NEAR(mean, r.df, 3 * se_mean) << r.df;
        EXPECT_NEAR(variance, 2 * r.df, 3 * se_var) << r.df;
        // R's figures are sample moments too, with a random error of their own. The difference of
        // two independent estimates with equal standard errors has √2 times that error, hence the
        // wider band.
        EXPECT_NEAR(mean, r.mean, 3 * std::sqrt(2.0) * se_mean) << r.df;
        EXPECT_NEAR(variance, r.variance, 3 * std::sqrt(2.0) * se_var) << r.df;
    }
}

TEST(ScaledBeCeiling, OnlyOnOrOutsideTheRangeAndSymmetric) {
    // The argument is a log ratio, and strictly inside the range there is no ceiling, so the
    // result is empty. NaN is likewise given none.
    EXPECT_FALSE(scaled_be::point_estimate_ceiling(0.2));
    EXPECT_FALSE(scaled_be::point_estimate_ceiling(std::log(1.2)));
    EXPECT_FALSE(scaled_be::point_estimate_ceiling(std::numeric_limits<double>::quiet_NaN()));
    // With the true value on the limit, a shrinking standard error leaves half of the estimates
    // inside and makes the far limit irrelevant. Power can approach 0.5 but not pass it.
    const auto at_limit = scaled_be::point_estimate_ceiling(scaled_be::ln_125);
    ASSERT_TRUE(at_limit);
    EXPECT_NEAR(*at_limit, 0.5, 1e-12);
    // 0.80 as entered lies one unit in the last place inside ln 1.25, and is
    // still on the boundary.
    ASSERT_LT(std::fabs(std::log(0.8)), scaled_be::ln_125);
    const auto at_lower = scaled_be::point_estimate_ceiling(std::log(0.8));
    ASSERT_TRUE(at_lower);
    EXPECT_NEAR(*at_lower, 0.5, 1e-12);
    // ln 0.8001 is about 0.000125 inside the boundary, so the allowance for rounding must be
    // narrower than that.
    EXPECT_FALSE(scaled_be::point_estimate_ceiling(std::log(0.8001)));
    // Outside the range the ceiling falls below one half. For 0.3 the best spread is near 0.26 and
    // gives about 0.36: a smaller one gathers the estimates outside, a larger one scatters them
    // past both limits.
    const auto outside = scaled_be::point_estimate_ceiling(0.3);
    ASSERT_TRUE(outside);
    EXPECT_EQ(*scaled_be::point_estimate_ceiling(-0.3), *outside);
    EXPECT_LT(*outside, 0.45);
    EXPECT_GT(*outside, 0);
    // The best standard error puts the most mass inside ±ln 1.25: the
    // ceiling is no less than at any other spread.
    for (const double sigma : {0.01, 0.05, 0.1, 0.2, 0.5}) {
        const double g = dist_inside(0.3, sigma);
        EXPECT_LE(g, *outside + 1e-12) << sigma;
    }
}

TEST(ScaledBeConversions, BetweenTheEnteredVariantsAndTheCanonicalValues) {
    call_inputs::Inputs in;
    in.nums = {{"mean_ratio", 0.9}, {"percent_change", -10}, {"cv_reference", 0.3},
               {"log_ratio", std::log(0.9)}, {"sd_within_reference", 0.29356}};
    // The values refer to the maps of `in`, so the edits to `in.nums` further down are seen
    // through them without building them again.
    const Values values = in.values();
    const auto canonical = [&](std::string_view group, std::string_view variant) {
        return scaled_be::to_canonical(group, variant, values, "cv_reference",
                                       "sd_within_reference");
    };
    // Two layers are unwrapped: the outer one carries an unknown group or variant as an error, the
    // inner one is empty when the entered number has no canonical value. −10 percent is the ratio
    // 0.9, and a CV of 0.3 becomes √ln(1 + 0.09).
    EXPECT_DOUBLE_EQ(**canonical("effect", "ratio"), std::log(0.9));
    EXPECT_DOUBLE_EQ(**canonical("effect", "percent"), std::log(0.9));
    EXPECT_EQ(**canonical("effect", "log_ratio"), std::log(0.9));
    EXPECT_DOUBLE_EQ(**canonical("spread", "cv"), std::sqrt(std::log(1.09)));
    EXPECT_EQ(**canonical("spread", "sd_log"), 0.29356);
    // Each of these is a known variant with an unusable number: −100 percent and a ratio of 0 have
    // no logarithm, and a CV of 0 means no spread. The outer result still succeeds and the inner
    // one is empty.
    in.nums["percent_change"] = -100;
    in.nums["mean_ratio"] = 0;
    in.nums["cv_reference"] = 0;
    EXPECT_FALSE(*canonical("effect", "percent"));
    EXPECT_FALSE(*canonical("effect", "ratio"));
    EXPECT_FALSE(*canonical("spread", "cv"));
    EXPECT_EQ(refusal_of(canonical("spread", "sd")), "unknown_parameterisation");
    EXPECT_EQ(refusal_of(canonical("effect", "difference")), "unknown_parameterisation");
    EXPECT_EQ(refusal_of(canonical("scale", "cv")), "unknown_parameterisation");

    const auto back = [&](std::string_view group, std::string_view variant) {
        return scaled_be::from_canonical(group, variant, values, "cv_reference",
                                         "sd_within_reference");
    };
    // The entered ratio, percentage and CV still hold the unusable numbers set above, so 0.9, −10
    // and 0.3 can have come only from `log_ratio` and `sd_within_reference`. The CV is compared to
    // 1e-5 because the standard deviation was entered with five decimals.
    EXPECT_DOUBLE_EQ(back("effect", "ratio")->at(0).value, 0.9);
    EXPECT_DOUBLE_EQ(back("effect", "percent")->at(0).value, -10);
    EXPECT_EQ(back("spread", "cv")->at(0).id, "cv_reference");
    EXPECT_NEAR(back("spread", "cv")->at(0).value, 0.3, 1e-5);
    EXPECT_FALSE(back("spread", "sd"));
}

TEST(ScaledBeRows, SubjectsOfEachSequenceAtTheSolvedSize) {
    // A fractional solved size is rounded up before it is split: 24.2 becomes 25, hence 9 / 8 / 8.
    // Rounding to the nearest would have shown 8 in the first row.
    const auto rows = scaled_be::allocation_rows("trr_rtr_rrt", {{"participants", 24.2}});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "subjects_sequence_1");
    EXPECT_EQ(rows[0].label, "Subjects in sequence TRR");
    EXPECT_EQ(rows[0].value, 9);
    EXPECT_EQ(rows[2].value, 8);
    // No size, too few subjects for the design and an unknown design all give an empty list
    // instead of an error, so a caller can append the rows unconditionally.
    EXPECT_TRUE(scaled_be::allocation_rows("trr_rtr_rrt", {}).empty());
    EXPECT_TRUE(scaled_be::allocation_rows("trr_rtr_rrt", {{"participants", 5}}).empty());
    EXPECT_TRUE(scaled_be::allocation_rows("other", {{"participants", 24}}).empty());
    EXPECT_EQ(scaled_be::split_text("trtr_rtrt", 24), "12 / 12");
    EXPECT_EQ(scaled_be::split_text("trtr_rtrt", 0), "");
}

}  // namespace
}  // namespace sorvelt::pharma
