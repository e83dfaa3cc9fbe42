// The stepped-wedge design shared by the stepped-wedge methods: the search of
// the assignment of clusters to steps and its cap, the closed-form and
// generalised-least-squares variances and where they agree, the powers of
// the published designs, the refusals in their order, and the ceiling as the
// participants per cluster-period grow.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/engine/frames.hpp"
#include "methods/cluster/stepped_wedge_design.hpp"
#include "methods/cluster/tests/power_inputs.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::cluster::stepped_wedge {
namespace {

using refusal_text::refused_on;
using testing::Inputs;

using Counts = std::vector<std::uint64_t>;

// A variance that records the patterns it is asked about and answers the
// values given in turn (5 once they run out).
struct Recorder {
    // One entry per call, in the order of the calls, so its size also counts how many arrangements
    // were evaluated.
    std::vector<Counts> seen;
    std::vector<double> answers;

    // The returned function holds a pointer to this Recorder, which must therefore outlive it and
    // stay in place while the search runs.
    PatternVariance fn() {
        return [this](const Pattern& p) -> std::expected<double, ComputeError> {
            // The pattern is recorded before the answer is picked, so the current call has index
            // size − 1. With answers {3, 2, 4} the second call returns 2 and the fourth returns 5.
            seen.push_back(p.per_step);
            return seen.size() <= answers.size() ? answers[seen.size() - 1] : 5.0;
        };
    }
};

// Exchangeable, repeated cross-sections, σ_y² = 1 read as the total.
Inputs design(double k, double s, double m, double icc) {
    // Sizes and numbers sit in separate maps, and the choices are left empty, which reads as the
    // exchangeable structure over repeated cross-sections with the variance as the total. Tests
    // add choices to leave that case.
    Inputs in;
    in.nums = {{"steps", s}, {"icc", icc}};
    in.sizes = {{"clusters", k}, {"participants_per_cluster_period", m}};
    return in;
}

// Keeps the variance or passes the error on unchanged, so that the search's refusals can go
// through refused_on as those of power() do.
std::expected<double, ComputeError> variance_of(
    const std::expected<BestPattern, ComputeError>& best) {
    if (!best) return std::unexpected(best.error());
    return best->variance;
}

// Puts the target in front of the detail. An error of another kind gives its kind name instead, so
// a refusal of the wrong kind does not match the expected text.
std::string no_solution_of(const std::expected<double, ComputeError>& answer) {
    if (answer) return "answered";
    const auto* none = std::get_if<ComputeError::NoSolution>(&answer.error().kind);
    return none ? none->target + ": " + none->detail : std::string(answer.error().kind_name());
}

// The leading word is the target that no_solution_of puts before the detail.
constexpr const char* not_estimable_text =
    "power: the stepped-wedge design cannot estimate the treatment effect: a period no cluster "
    "observes, or clusters never under both conditions";

TEST(SteppedWedgeAssignment, SearchesTheLeftoverClustersOverTheSteps) {
    // A multiple of the steps: the one pattern, two clusters at each step.
    Recorder whole;
    // 10 = 2 × 5 + 0, so nothing is left over and the variance is asked for once.
    const auto one = best_design_with(10, 5, whole.fn(), Arrangements::capped);
    ASSERT_TRUE(one);
    EXPECT_EQ(whole.seen, (std::vector<Counts>{{2, 2, 2, 2, 2}}));
    EXPECT_EQ(one->pattern.periods, 6u);
    // A start is the first treated period. Step 1 switches at period 2, so five steps give starts
    // 2 to 6, one entry per cluster.
    EXPECT_EQ(one->pattern.starts(), (std::vector<unsigned>{2, 2, 3, 3, 4, 4, 5, 5, 6, 6}));

    // Fewer clusters than steps: no base, every 3-subset of the 5 steps in
    // lexicographic order.
    Recorder few;
    ASSERT_TRUE(best_design_with(3, 5, few.fn(), Arrangements::capped));
    // C(5, 3) = 10 subsets. The assertion is fatal because the lines below index up to the last of
    // them.
    ASSERT_EQ(few.seen.size(), 10u);
    EXPECT_EQ(few.seen[0], (Counts{1, 1, 1, 0, 0}));
    EXPECT_EQ(few.seen[1], (Counts{1, 1, 0, 1, 0}));
    EXPECT_EQ(few.seen[3], (Counts{1, 0, 1, 1, 0}));
    EXPECT_EQ(few.seen[9], (Counts{0, 0, 1, 1, 1}));

    // 12 over 5: the base of two per step and the leftover pair laid out last.
    Recorder twelve;
    // The least answer, 2, comes at the second call; calls beyond the third get 5 and cannot win.
    // The second pair in lexicographic order is steps 1 and 3, which turns the base {2, 2, 2, 2,
    // 2} into {3, 2, 3, 2, 2}.
    twelve.answers = {3, 2, 4};
    const auto best = best_design_with(12, 5, twelve.fn(), Arrangements::capped);
    ASSERT_TRUE(best);
    EXPECT_EQ(twelve.seen.size(), 10u);
    EXPECT_EQ(best->variance, 2);
    EXPECT_EQ(best->pattern.per_step, (Counts{3, 2, 3, 2, 2}));
    // The ten base clusters come first, in step order, and the leftover two follow with starts 2
    // and 4. The list is therefore not sorted.
    EXPECT_EQ(best->pattern.starts(), (std::vector<unsigned>{2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 2, 4}));
}

TEST(SteppedWedgeAssignment, TheCapOnArrangements) {
    // The count is the binomial coefficient of the steps and the leftover clusters, returned as a
    // double.
    EXPECT_DOUBLE_EQ(arrangement_count(5, 3), 10);
    EXPECT_DOUBLE_EQ(arrangement_count(16, 8), 12870);
    EXPECT_DOUBLE_EQ(arrangement_count(20, 10), 184756);

    Recorder capped;
    // 30 = 1 × 20 + 10 leaves ten over, and C(20, 10) = 184756 is beyond the cap of 10000.
    EXPECT_EQ(refused_on(variance_of(best_design_with(30, 20, capped.fn(), Arrangements::capped))),
              "clusters: 30 clusters over 20 steps leave 10 extra clusters, whose balanced "
              "assignment has more than 10000 arrangements to search (PASS's cap); use a number of "
              "clusters that is a multiple of the steps, or fewer steps");
    // The cap is checked from the count alone, before any variance is computed.
    EXPECT_TRUE(capped.seen.empty());
    Recorder multiple;
    // The cap concerns the leftover clusters, not the number of steps: 40 over 20 leaves none and
    // needs a single evaluation.
    EXPECT_TRUE(best_design_with(40, 20, multiple.fn(), Arrangements::capped));
    EXPECT_EQ(multiple.seen.size(), 1u);
    // Uncapped, every one of them is searched.
    int searched = 0;
    const PatternVariance counting =
        [&searched](const Pattern&) -> std::expected<double, ComputeError> {
        ++searched;
        return 1.0;
    };
    EXPECT_TRUE(best_design_with(30, 20, counting, Arrangements::all));
    EXPECT_EQ(searched, 184756);
}

TEST(SteppedWedgeAssignment, TiesKeepTheFirstAndARefusalStopsTheSearch) {
    struct Case {
        std::vector<double> answers;
        Counts chosen;
    };
    // 4 clusters over 3 steps: the leftover at step 1, 2 or 3.
    const Case cases[] = {
        {{1, 1, 1}, {2, 1, 1}},
        {{1, 1 - 1e-16, 1}, {2, 1, 1}},
        {{1, 1 - 1e-14, 1}, {1, 2, 1}},
        {{1, 1, 0.5}, {1, 1, 2}},
    };
    // A later pattern must be better by more than rounding to replace the first. In doubles 1 −
    // 1e-16 is still just below 1, yet it counts as a tie and step 1 is kept; 1 − 1e-14 is enough
    // to move the leftover to step 2.
    for (const Case& c : cases) {
        Recorder r;
        r.answers = c.answers;
        const auto best = best_design_with(4, 3, r.fn(), Arrangements::capped);
        ASSERT_TRUE(best);
        EXPECT_EQ(best->pattern.per_step, c.chosen) << c.answers[1];
    }

    int calls = 0;
    const PatternVariance refusing =
        [&calls](const Pattern&) -> std::expected<double, ComputeError> {
        // The refusal comes at the second of three arrangements. The search must hand back that
        // error and not make the third call, even though the first pattern already had a variance.
        if (++calls == 2) return std::unexpected(ComputeError::missing_parameter("x"));
        return 1.0;
    };
    EXPECT_EQ(best_design_with(4, 3, refusing, Arrangements::capped).error(),
              ComputeError::missing_parameter("x"));
    EXPECT_EQ(calls, 2);
}

TEST(SteppedWedgeVariance, TheLeftoverClustersGoWhereTheVarianceIsLeast) {
    // ρ 0.05, m 20: τ² = 0.05 and σ² = 0.95/20.
    const auto twelve = best_design(12, 5, 0.95 / 20, 0.05);
    ASSERT_TRUE(twelve);
    // The leftover pair goes to the first and last steps. Entry 10 of the starts is the first of
    // that pair, at period 2, and the last entry is the second, at period 6.
    EXPECT_EQ(twelve->pattern.per_step, (Counts{3, 2, 2, 2, 3}));
    EXPECT_EQ(twelve->pattern.starts().back(), 6u);
    EXPECT_EQ(twelve->pattern.starts()[10], 2u);

    // ρ 0.1, m 10: the leftover at step 1 or step 3 gives the same variance,
    // and step 1 is kept.
    const double sigma2 = 0.9 / 10;
    // These patterns mirror each other. With 7 clusters and 4 periods, {3, 2, 2} has U = 15, W =
    // 83, V = 37 and {2, 2, 3} has U = 13, W = 69, V = 29; both make the two brackets of the
    // denominator 22 and 54. The variances are therefore equal to the last bit, and the order of
    // the search decides.
    const Pattern first{{3, 2, 2}, 4};
    const Pattern last{{2, 2, 3}, 4};
    EXPECT_EQ(variance(first, sigma2, 0.1), variance(last, sigma2, 0.1));
    const auto seven = best_design(7, 3, sigma2, 0.1);
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->pattern, first);
}

// Zededa & Dirazu's formula with U, W and V summed cluster by cluster and
// period by period over the treatment indicators, as the paper writes it.
double variance_cluster_by_cluster(const Pattern& p, double sigma2, double tau2) {
    // U counts the treated cluster-periods, W sums the squared number of treated clusters per
    // period, and V sums the squared number of treated periods per cluster.
    const std::vector<unsigned> starts = p.starts();
    const double i = static_cast<double>(starts.size());
    const double t = p.periods;
    double u = 0;
    double w = 0;
    double v = 0;
    for (unsigned j = 1; j <= p.periods; ++j) {
        double treated = 0;
        for (const unsigned start : starts)
            treated += j >= start ? 1 : 0;
        u += treated;
        w += treated * treated;
    }
    // The same cells are counted along the other direction: here the periods of one cluster, above
    // the clusters of one period.
    for (const unsigned start : starts) {
        double treated = 0;
        for (unsigned j = 1; j <= p.periods; ++j)
            treated += j >= start ? 1 : 0;
        v += treated * treated;
    }
    // For ten clusters at a single step, U = 10, W = 100 and V = 10 over two periods. Both
    // brackets are then 0, and the positive numerator divided by zero gives infinity.
    return i * sigma2 * (sigma2 + t * tau2) /
           ((i * u - w) * sigma2 + (u * u + i * t * u - t * w - i * v) * tau2);
}

TEST(SteppedWedgeVariance, CountingByStepIsBitIdenticalToCountingByCluster) {
    // The list includes uneven patterns, empty steps, counts above one hundred clusters, and two
    // designs, {0, 1} and {10}, whose clusters all switch together and so have no finite variance.
    const Pattern patterns[] = {{{2, 2, 2, 2, 2}, 6}, {{3, 2, 2, 2, 3}, 6}, {{1, 0, 1, 1, 0}, 6},
                                {{40, 41, 40}, 4},    {{0, 1}, 3},          {{10}, 2}};
    for (const Pattern& p : patterns) {
        for (const auto& [sigma2, tau2] :
             {std::pair{0.0475, 0.05}, std::pair{0.9 / 17, 0.1}, std::pair{1.3, 0.0}}) {
            const double by_step = variance(p, sigma2, tau2);
            const double by_cluster = variance_cluster_by_cluster(p, sigma2, tau2);
            if (std::isinf(by_cluster)) {
                EXPECT_TRUE(std::isinf(by_step));
            } else {
                // Equality is exact on purpose. U, W and V are small whole numbers that a double
                // holds without rounding, so grouping the clusters by step must not change a bit.
                EXPECT_EQ(by_step, by_cluster) << p.periods << " " << sigma2;
            }
        }
    }
}

TEST(SteppedWedgeVariance, TheClosedFormIsGeneralisedLeastSquaresForASharedClusterEffect) {
    // Zededa & Dirazu's closed form against the information matrix, for the
    // exchangeable and block-exchangeable covariances (and a closed cohort),
    // on patterns with leftover clusters and fewer clusters than steps.
    struct Case {
        Pattern pattern;
        double tau2, sigma2, pi, iota;
    };
    const Case cases[] = {
        {{{3, 2, 2, 2, 3}, 6}, 0.05, 0.0475, 1, 0},
        {{{1, 0, 1, 1}, 5}, 0.3, 0.2, 0.8, 0},
        {{{4, 4, 5}, 4}, 0.33 * 25, 0.67 * 25 / 10, 0.9, 0.7},
        {{{2, 3}, 3}, 0, 1.5, 1, 0.4},
    };
    for (const Case& c : cases) {
        // The covariance of one cluster's period means: the full variance on the diagonal, and
        // between two periods the part of each component that carries over, π of the cluster's and
        // ι of the individuals'.
        const PeriodCovariance cov = [&c](unsigned j, unsigned k) {
            return j == k ? c.tau2 + c.sigma2 : c.pi * c.tau2 + c.iota * c.sigma2;
        };
        // The closed form takes the part that varies from period to period first and the shared
        // part second; the two add up to the diagonal. In the third case they are 1.3275 and
        // 8.5975, together 8.25 + 1.675 = 9.925.
        const double closed = variance(c.pattern, (1 - c.pi) * c.tau2 + (1 - c.iota) * c.sigma2,
                                       c.pi * c.tau2 + c.iota * c.sigma2);
        const auto gls = general_variance(c.pattern, cov);
        ASSERT_TRUE(gls);
        // The tolerance is relative to the variance, because the cases differ widely in scale.
        EXPECT_NEAR(*gls, closed, 1e-12 * closed) << c.pattern.periods;
    }

    // A decay of r = 1 is the exchangeable structure, by the general route.
    const double tau2 = 0.1;
    const double sigma2 = 0.9 / 17;
    for (const unsigned k : {10u, 12u, 7u}) {
        // Mind the order of the arguments: design_variance takes tau2 before sigma2, best_design
        // takes sigma2 before tau2. Both are doubles, so a swap would compile.
        const auto decay = design_variance(k, 5, PeriodCorrelation{1.0, 0.0, true}, tau2, sigma2);
        const auto exchangeable = best_design(k, 5, sigma2, tau2);
        ASSERT_TRUE(decay && exchangeable);
        EXPECT_NEAR(decay->variance, exchangeable->variance, 1e-12 * exchangeable->variance) << k;
        // The pattern must agree as well as the variance. 12 and 7 clusters over 5 steps each
        // leave two over, so both routes really have to choose.
        EXPECT_EQ(decay->pattern, exchangeable->pattern) << k;
    }
}

TEST(SteppedWedgeVariance, SingularDesignsAndCovariancesAreRefused) {
    // One step: treatment and period coincide. The closed form's denominator
    // is zero; both routes refuse.
    EXPECT_TRUE(std::isinf(variance(Pattern{{10}, 2}, 0.05, 0.05)));
    for (const char* structure : {"exchangeable", "block_exchangeable", "exponential_decay"}) {
        Inputs in = design(10, 1, 20, 0.05);
        in.choices["correlation_structure"] = structure;
        in.nums["cluster_autocorrelation"] = 0.8;
        // Under each structure the failure has to surface as a no-solution answer, not as a power
        // computed from an infinite or meaningless variance.
        EXPECT_EQ(no_solution_of(power(in.context(), 1, 0.2)), not_estimable_text) << structure;
        // A design that cannot be estimated has no ceiling either, so the caller is left with the
        // refusal from power().
        EXPECT_FALSE(power_ceiling(in.context(), per_period_axis_id, 1, 0.2)) << structure;
    }

    SquareMatrix singular(2);
    // Both rows are the same, so the determinant is 0 and there is no inverse to read the element
    // from.
    singular.a = {1, 1, 1, 1};
    EXPECT_EQ(no_solution_of(treatment_element(singular)), not_estimable_text);
    SquareMatrix regular(2);
    // The determinant is 2 × 2 − 1 × 1 = 3 and the inverse has 2/3 on its diagonal.
    regular.a = {2, 1, 1, 2};
    EXPECT_DOUBLE_EQ(*treatment_element(regular), 2.0 / 3);

    // Two periods that covary more than they vary: the determinant of such a pair is 1 − 4 = −3,
    // so no real covariance has this form.
    const PeriodCovariance not_positive = [](unsigned j, unsigned k) { return j == k ? 1.0 : 2.0; };
    EXPECT_EQ(no_solution_of(general_variance(Pattern{{1, 1}, 3}, not_positive)),
              "power: the correlation over periods does not give a positive definite covariance "
              "for a cluster");
}

TEST(SteppedWedgeDesign, PowersOfThePublishedDesigns) {
    struct Case {
        double k, s, m, icc, sy2, delta;
        const char* structure;
        double cac;
        const char* cohort;
        double iac, power, tolerance;
    };
    const Case cases[] = {
        {10, 5, 17, 0.01, 1, 0.2, "exchangeable", 1, "cross_sectional", 0, 0.54844, 5e-6},
        {10, 5, 50, 0.1, 1, 0.2, "exchangeable", 1, "cross_sectional", 0, 0.90211, 5e-6},
        {12, 3, 10, 0.33, 25, 2, "block_exchangeable", 0.9, "closed_cohort", 0.7, 0.893, 5e-4},
    };
    for (const Case& c : cases) {
        Inputs in = design(c.k, c.s, c.m, c.icc);
        // The assignment replaces both choices, and the two autocorrelations are set in each case,
        // though the exchangeable rows do not depend on them.
        in.choices = {{"correlation_structure", c.structure}, {"cohort", c.cohort}};
        in.nums["cluster_autocorrelation"] = c.cac;
        in.nums["individual_autocorrelation"] = c.iac;
        // First row traced: sigma2 = 0.99/17 = 0.05824 and tau2 = 0.01, with U = 30, W = 220 and V
        // = 110. The variance is 0.00923, its root 0.0961, and 0.2/0.0961 − 1.96 = 0.12, whose
        // normal probability is the published 0.548.
        const auto p = power(in.context(), c.sy2, c.delta);
        ASSERT_TRUE(p) << p.error().text();
        EXPECT_NEAR(*p, c.power, c.tolerance) << c.structure;
    }

    // The same design read as a within-cluster variance: τ² = ρ/(1 − ρ).
    Inputs in = design(10, 5, 17, 0.01);
    const double total = *power(in.context(), 1, 0.2);
    in.choices["variance_is"] = "within";
    // The entered variance of 1 is now the within-cluster part, so sigma2 is 1/17 undiminished and
    // tau2 = 0.01/0.99 = 0.0101 is added on top. The outcome varies more in total, which is why
    // the power falls below the first reading.
    const auto within = best_design(10, 5, 1.0 / 17, 0.01 / 0.99);
    EXPECT_DOUBLE_EQ(*power(in.context(), 1, 0.2),
                     engine::normal_frame_power({}, 0.2, std::sqrt(within->variance)));
    EXPECT_LT(*power(in.context(), 1, 0.2), total);
    // Any structure but the exchangeable and the decay is block exchangeable.
    in.choices = {{"correlation_structure", "other"}};
    in.nums["cluster_autocorrelation"] = 0.8;
    // Replacing the choices also dropped the within reading, so the variance is the total again.
    // Of tau2 = 0.01, the fifth that does not carry over joins sigma2 and 0.008 stays shared.
    const auto block = best_design(10, 5, (1 - 0.8) * 0.01 + (1 - 0.01) / 17, 0.8 * 0.01);
    EXPECT_DOUBLE_EQ(*power(in.context(), 1, 0.2),
                     engine::normal_frame_power({}, 0.2, std::sqrt(block->variance)));
}

TEST(SteppedWedgeDesign, RefusalsInTheirOrder) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    Inputs in;
    // The lambda reads the inputs by reference. Each step below mends the problem just reported
    // and expects the next one, which pins the order of the checks.
    const auto refusal = [&in](double sy2 = 1) {
        return refused_on(power(in.context(), sy2, 0.2));
    };
    EXPECT_EQ(refusal(), "missing clusters");
    // An invalid value on purpose: missing entries are reported before any range is checked, so
    // 1.5 clusters go unremarked until the ICC has been accepted.
    in.sizes["clusters"] = 1.5;
    EXPECT_EQ(refusal(), "missing participants_per_cluster_period");
    in.sizes["participants_per_cluster_period"] = 0.5;
    EXPECT_EQ(refusal(), "missing steps");
    in.nums["steps"] = 0;
    EXPECT_EQ(refusal(), "missing icc");
    // NaN stands beside the values out of range because it compares false with any bound, so a
    // check written as two plain comparisons for being outside would let it through.
    for (const double icc : {1.0, -0.01, nan}) {
        in.nums["icc"] = icc;
        EXPECT_EQ(refusal(), "icc: the intracluster correlation must be at least 0 and below 1");
    }
    // Zero is the accepted lower end; the refusal moves on to the 1.5 clusters entered earlier.
    in.nums["icc"] = 0;
    EXPECT_EQ(refusal(),
              "clusters: a stepped-wedge design needs a whole number of clusters, at "
              "least two");
    // A hair off a whole number is accepted as whole, and read_design gives 12 at the end of this
    // test.
    in.sizes["clusters"] = 12.0000000001;
    for (const double steps : {0.0, 21.0, 2.5, nan}) {
        in.nums["steps"] = steps;
        EXPECT_EQ(refusal(), "steps: the number of steps must be a whole number from 1 to 20");
    }
    // The upper limit itself is accepted, so the next refusal is about the participants.
    in.nums["steps"] = 20;
    EXPECT_EQ(refusal(),
              "participants_per_cluster_period: each cluster must contribute at least "
              "one participant per period");
    in.sizes["participants_per_cluster_period"] = 1;
    // The outcome variance is an argument of power(), not an entry, so its refusal is put on
    // variance_is.
    EXPECT_EQ(refusal(0), "variance_is: the outcome variance must be positive");
    EXPECT_EQ(refusal(nan), "variance_is: the outcome variance must be positive");
    // Twelve clusters over 5 steps leave two over, so the answered cases below search just 10
    // arrangements.
    in.nums["steps"] = 5;
    in.choices["correlation_structure"] = "block_exchangeable";
    EXPECT_EQ(refusal(), "missing cluster_autocorrelation");
    for (const double cac : {0.0, 1.01, nan}) {
        in.nums["cluster_autocorrelation"] = cac;
        EXPECT_EQ(refusal(),
                  "cluster_autocorrelation: the cluster autocorrelation must be above 0 "
                  "and at most 1");
    }
    // One is allowed here, a cluster effect that does not drift, whereas the individual
    // autocorrelation below must stay under 1.
    in.nums["cluster_autocorrelation"] = 1;
    in.choices["cohort"] = "closed_cohort";
    EXPECT_EQ(refusal(), "missing individual_autocorrelation");
    for (const double iac : {1.0, -0.1}) {
        in.nums["individual_autocorrelation"] = iac;
        EXPECT_EQ(refusal(),
                  "individual_autocorrelation: the individual autocorrelation must be "
                  "at least 0 and below 1");
    }
    // Zero is allowed for the individuals, though it was refused for the clusters.
    in.nums["individual_autocorrelation"] = 0;
    EXPECT_EQ(refusal(), "answered");
    // The exchangeable structure over repeated cross-sections reads neither.
    in.choices.clear();
    in.nums.erase("cluster_autocorrelation");
    in.nums.erase("individual_autocorrelation");
    EXPECT_EQ(refusal(), "answered");

    const auto read = read_design(in.context(), 1);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->clusters, 12u);
    EXPECT_EQ(read->steps, 5u);
}

TEST(SteppedWedgeDesign, ClusterCountsBeyondThirtyTwoBitsAreRead) {
    // Any size the engine holds (below 2^63) is a whole number of clusters.
    for (const double k : {4294967297.0, 9e18}) {
        // The first count is 2^32 + 1, which would become 1 if cut to 32 bits; it also leaves two
        // clusters over the 5 steps, so the search runs on large counts.
        Inputs in = design(k, 5, 20, 0.05);
        const auto read = read_design(in.context(), 1);
        ASSERT_TRUE(read);
        // Both counts are exactly representable as doubles, so the conversion back must give the
        // same value.
        EXPECT_EQ(static_cast<double>(read->clusters), k);
        const auto p = power(in.context(), 1, 1e-6);
        ASSERT_TRUE(p) << p.error().text();
        EXPECT_GT(*p, 0.05);
        // The second route, through the information matrix, has to cope with the same counts.
        in.choices = {{"correlation_structure", "exponential_decay"}};
        in.nums["cluster_autocorrelation"] = 0.8;
        EXPECT_TRUE(power(in.context(), 1, 1e-6));
    }
}

TEST(SteppedWedgeDesign, TheCeilingAsTheParticipantsPerClusterPeriodGrow) {
    Inputs in = design(12, 4, 20, 0.1);
    in.nums["cluster_autocorrelation"] = 0.8;
    // The axis defaults to the participants per cluster-period; the check on the clusters further
    // down passes its own.
    const auto ceiling = [&in](std::string_view axis = per_period_axis_id) {
        return power_ceiling(in.context(), axis, 2, 0.5);
    };
    // Exchangeable: the variance falls to zero as m grows.
    EXPECT_FALSE(ceiling());
    in.choices["correlation_structure"] = "block_exchangeable";
    const auto drift = ceiling();
    ASSERT_TRUE(drift);
    EXPECT_EQ(drift->message,
              "at 12 clusters the participants per cluster-period can grow without bound and the "
              "cluster's drift between periods (cluster autocorrelation 0.8) still leaves "
              "variance; add clusters");
    // As m grows, the individual part divided by m vanishes. What remains of tau2 = 0.1 × 2 = 0.2
    // is 0.04 that drifts between periods and 0.16 that is shared, and the pattern is chosen again
    // for these limits.
    const auto limit = best_design(12, 4, (1 - 0.8) * 0.2, 0.8 * 0.2);
    EXPECT_DOUBLE_EQ(drift->value, engine::normal_frame_power({}, 0.5, std::sqrt(limit->variance)));
    // Approached from below.
    in.sizes["participants_per_cluster_period"] = 1e8;
    // At m = 1e8 the individual part still adds 1.8e-8 to the drift, so the power has to lie just
    // under the limit.
    const double near = *power(in.context(), 2, 0.5);
    EXPECT_LT(near, drift->value);
    EXPECT_NEAR(near, drift->value, 1e-6);

    in.choices["correlation_structure"] = "exponential_decay";
    const auto decay = ceiling();
    ASSERT_TRUE(decay);
    EXPECT_EQ(decay->message,
              "at 12 clusters the participants per cluster-period can grow without bound and the "
              "decay of the cluster's resemblance between periods (cluster autocorrelation 0.8) "
              "still leaves variance; add clusters");
    // The participants are still 1e8 from the step above, so this compares the decay's power near
    // its limit with the ceiling.
    EXPECT_NEAR(*power(in.context(), 2, 0.5), decay->value, 1e-6);

    // No ceiling on the clusters, at π = 1, without clustering, or without a
    // design to read.
    EXPECT_FALSE(ceiling(clusters_axis_id));
    // With an autocorrelation of 1 nothing drifts, so the variance still falls to zero as the
    // participants grow.
    in.nums["cluster_autocorrelation"] = 1;
    EXPECT_FALSE(ceiling());
    in.nums["cluster_autocorrelation"] = 0.8;
    // Without clustering tau2 is 0, and there is nothing to drift whatever the autocorrelation.
    in.nums["icc"] = 0;
    EXPECT_FALSE(ceiling());
    in.nums["icc"] = 0.1;
    // The ceiling has to read the design first; when that fails it gives no value and leaves the
    // refusal to power().
    in.sizes.erase("clusters");
    EXPECT_FALSE(ceiling());
    in.sizes["clusters"] = 12;
    // Zero lies outside the range read_design accepts, so this is again a design that cannot be
    // read, not a limit of full drift.
    in.nums["cluster_autocorrelation"] = 0;
    EXPECT_FALSE(ceiling());
}

}  // namespace
}  // namespace sorvelt::cluster::stepped_wedge
