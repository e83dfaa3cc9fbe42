// Two proportions in a parallel cluster trial through its contract: powers
// and sizes on both axes against R, the pooled form and where it is
// refused, the ceiling along the cluster size, the refusals in their order,
// the conversions, the derived rows, the warning and the sentence.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/numeric/dist/normal.hpp"
#include "methods/cluster/parallel_parts.hpp"
#include "methods/cluster/parallel_proportions/parallel_proportions.hpp"
#include "methods/cluster/tests/power_inputs.hpp"
#include "methods/cluster/tests/size_checks.hpp"
#include "methods/shared/tests/entered_values.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::cluster {
namespace {

using entered_values::Entered;
using refusal_text::refused_on;
using testing::expect_solved_whole;
using testing::ids;
using testing::Inputs;
using ::testing::Message;
using testing::shown;

// The tests share this one const instance and keep their cases in their own input objects, so
// nothing one test changes reaches another.
const ClusterParallelProportions method;

// One row of the R table. The rows are filled in from the include below by position, so the order
// of the fields must stay that of the table's columns.
struct Reference {
    double p_control, p_treatment, icc, k, m, r, alpha;
    int pooled;
    // `power` belongs to the row's own k and m, while `target` is the power that the two solved
    // sizes below have to reach.
    double power, target;
    // Zero on either axis means that the row holds no solved size there, and the loop then leaves
    // that solve out.
    std::int64_t clusters, cluster_size;
};

constexpr Reference reference[] = {
#include "methods/cluster/parallel_proportions/tests/reference/parallel_proportions_reference.inc"
};

// PASS 230's base design at 10 clusters of 20 per arm.
Inputs pass_example() {
    // The treated rate is 0.44 + 0.07 = 0.51. Level, allocation and variance form stay unset, so
    // the tests that start here run on the defaults until they change them.
    Inputs in;
    in.nums = {{"p_control", 0.44}, {"difference", 0.07}, {"icc", 0.02}};
    in.sizes = {{"clusters_per_arm", 10}, {"cluster_size", 20}};
    return in;
}

TEST(ClusterParallelProportions, PowersAndSizesOnBothAxesAgreeWithR) {
    // Pins the table's length, so that rows lost from the include fail here and do not just
    // shorten the loop.
    ASSERT_EQ(std::size(reference), 160u);
    // The method's own axis, which starts at two clusters per arm.
    const SizeAxis clusters = clusters_axis();
    const SizeAxis cluster_size = testing::average_cluster_size_axis();
    // Count the solves that really ran, since rows with a zero size skip them.
    int solved_clusters = 0;
    int solved_sizes = 0;
    for (const Reference& r : reference) {
        Inputs in;
        // The method takes the difference as its effect, so the table's treated rate is turned
        // into one before it is entered.
        in.nums = {{"p_control", r.p_control},
                   {"difference", r.p_treatment - r.p_control},
                   {"icc", r.icc},
                   {"allocation_ratio", r.r}};
        in.choices = {{"variance", r.pooled ? "pooled" : "unpooled"}};
        in.sizes = {{"clusters_per_arm", r.k}, {"cluster_size", r.m}};
        in.analysis.alpha = r.alpha;
        const auto power = method.power(in.context());
        // Stops the test on a refusal, because the next line dereferences the result.
        ASSERT_TRUE(power) << power.error().text();
        EXPECT_NEAR(*power, r.power, 1e-14) << r.k << " " << r.m << " " << r.pooled;

        // Solves for the clusters with the row's cluster size held fixed. The block after it does
        // the reverse, holding the clusters and solving for the cluster size.
        if (r.clusters > 0) {
            expect_solved_whole(method, in, r.target, {{"cluster_size", r.m}}, clusters, r.clusters,
                                Message() << r.m << " " << r.pooled);
            ++solved_clusters;
        }
        if (r.cluster_size > 0) {
            expect_solved_whole(method, in, r.target, {{"clusters_per_arm", r.k}}, cluster_size,
                                r.cluster_size, Message() << r.k << " " << r.pooled);
            ++solved_sizes;
        }
    }
    // Without these floors a table whose solved sizes were all zero would pass without one solve
    // being checked.
    EXPECT_GE(solved_clusters, 60);
    EXPECT_GE(solved_sizes, 30);
}

TEST(ClusterParallelProportions, ThePooledFormPoolsAtTheArmsWeightedRate) {
    // Donner and Klar at 38 clusters of 100: p̄ = 0.05, f = 1.99/3800.
    Inputs in;
    // The treated rate is 0.06 − 0.02 = 0.04, so equal arms pool at 0.05. The f below is the
    // design effect 1 + 99 · 0.01 = 1.99 over the 38 · 100 participants of one arm.
    in.nums = {{"p_control", 0.06}, {"difference", -0.02}, {"icc", 0.01}};
    in.sizes = {{"clusters_per_arm", 38}, {"cluster_size", 100}};
    in.choices["variance"] = "pooled";
    const double f = 1.99 / 3800;
    // Two standard errors are needed: se0 takes both arms at the pooled rate and scales the
    // critical value, while se1 takes each arm at its own rate and scales the distance from it.
    const double se0 = std::sqrt(0.05 * 0.95 * f * 2);
    const double se1 = std::sqrt(f * 0.04 * 0.96 + f * 0.06 * 0.94);
    const double z = dist::norm_quantile(0.975);
    // Both tails are added, since a two-sided test can also reject in the wrong direction. Here
    // se0 is about 0.00705 and se1 about 0.00705, which gives a power near 0.81.
    EXPECT_NEAR(*method.power(in.context()),
                dist::norm_cdf((0.02 - z * se0) / se1) + dist::norm_cdf((-0.02 - z * se0) / se1),
                1e-15);
    // Shows that 38 is the smallest whole number of clusters for 80%: one cluster fewer per arm
    // brings the power down to about 0.799.
    EXPECT_GE(*method.power(in.context()), 0.8);
    in.sizes["clusters_per_arm"] = 37;
    EXPECT_LT(*method.power(in.context()), 0.8);
    // With two treatment clusters per control cluster the rate is weighted.
    in.nums["allocation_ratio"] = 2;
    // The weights are the clusters in each arm, (2 · 0.04 + 1 · 0.06) / 3 ≈ 0.0467. The clusters
    // per arm are still 37 from the step above, hence 3700 in f37, and they count the control arm.
    const double p = (2 * 0.04 + 0.06) / 3;
    const double f37 = 1.99 / 3700;
    // The factor 1.5 is 1 + 1/2: the control arm's share of the variance plus that of a treatment
    // arm twice its size. se1r halves the treated term for the same reason.
    const double se0r = std::sqrt(p * (1 - p) * f37 * 1.5);
    const double se1r = std::sqrt(f37 * 0.04 * 0.96 / 2 + f37 * 0.06 * 0.94);
    EXPECT_NEAR(
        *method.power(in.context()),
        dist::norm_cdf((0.02 - z * se0r) / se1r) + dist::norm_cdf((-0.02 - z * se0r) / se1r),
        1e-15);
}

TEST(ClusterParallelProportions, ThePooledFormOnlyUnderTheTwoSidedTestOfEquality) {
    Inputs in = pass_example();
    in.choices["variance"] = "pooled";
    EXPECT_TRUE(method.power(in.context()));
    // Each margin frame is tried with both forms, which shows that the refusal comes from the pair
    // of frame and form and not from the frame alone. The form is set back to pooled at the end of
    // the pass because the next frame starts from it.
    for (const Frame frame :
         {Frame::superiority(0.01), Frame::non_inferiority(0.01), Frame::equivalence(0.1)}) {
        in.analysis.frame = frame;
        EXPECT_EQ(refused_on(method.power(in.context())),
                  "variance: the pooled variance has no common null proportion to pool at under a "
                  "margin; choose the unpooled form");
        // The ceiling gives no value where power itself refuses the inputs.
        EXPECT_FALSE(method.power_ceiling(in.context(), "cluster_size"));
        in.choices["variance"] = "unpooled";
        EXPECT_TRUE(method.power(in.context()));
        in.choices["variance"] = "pooled";
    }
    // Back to the default analysis, so that the unknown name is refused for itself and not for a
    // margin left over from the loop.
    in.analysis = {};
    in.choices["variance"] = "score";
    EXPECT_EQ(refused_on(method.power(in.context())),
              "variance: `score` is not one of the variance forms");
}

TEST(ClusterParallelProportions, TheCeilingAlongTheClusterSize) {
    Inputs in = pass_example();
    in.sizes["clusters_per_arm"] = 25;
    const auto ceiling = method.power_ceiling(in.context(), "cluster_size");
    ASSERT_TRUE(ceiling);
    // The variance factor (1 + (m − 1) · ICC) / (k · m) falls towards ICC / k as m grows. That
    // limit, 0.02 / 25 = 0.0008, is the last argument, and the power there is about 0.94.
    EXPECT_DOUBLE_EQ(ceiling->value,
                     parallel_proportions::frame_power(false, {}, 0.44, 0.51, 1, 0.02 / 25));
    EXPECT_EQ(ceiling->message,
              "at 25 clusters per arm the participants per cluster can grow without bound and the "
              "between-cluster share of the variance (ICC 0.02) remains; add clusters");
    // 281 per cluster reach 90% at 25 clusters, 280 fall short.
    in.sizes["cluster_size"] = 281;
    // At 281 the factor is 6.6 / 7025 ≈ 0.00094, still above its limit of 0.0008, so 90% is
    // reached well before the ceiling of about 94%.
    EXPECT_GE(*method.power(in.context()), 0.9);
    in.sizes["cluster_size"] = 280;
    EXPECT_LT(*method.power(in.context()), 0.9);
    // At a thousand million per cluster the factor lies only about 4e-11 above its limit, which is
    // why the power must meet the ceiling within 1e-7.
    in.sizes["cluster_size"] = 1e9;
    EXPECT_NEAR(*method.power(in.context()), ceiling->value, 1e-7);

    // More clusters shrink the whole variance, so that axis has no ceiling to report.
    EXPECT_FALSE(method.power_ceiling(in.context(), "clusters_per_arm"));
    // With no correlation the factor's limit is 0, and more participants alone can then raise the
    // power without a bound below 1.
    in.nums["icc"] = 0;
    EXPECT_FALSE(method.power_ceiling(in.context(), "cluster_size"));
    in.nums["icc"] = 0.02;
    // 0.44 + 0.6 = 1.04 is not a proportion, so there is no valid design to give a ceiling for.
    in.nums["difference"] = 0.6;
    EXPECT_FALSE(method.power_ceiling(in.context(), "cluster_size"));
}

TEST(ClusterParallelProportions, RefusalsInTheirOrder) {
    // Absence is checked for all the inputs before any range. Each value entered in this first
    // half is itself out of range, yet the refusal names the next missing input.
    Inputs in;
    EXPECT_EQ(refused_on(method.power(in.context())), "missing p_control");
    in.nums["p_control"] = 1;
    EXPECT_EQ(refused_on(method.power(in.context())), "missing difference");
    in.nums["difference"] = 0.5;
    EXPECT_EQ(refused_on(method.power(in.context())), "missing icc");
    in.nums["icc"] = 1;
    EXPECT_EQ(refused_on(method.power(in.context())), "missing clusters_per_arm");
    in.sizes["clusters_per_arm"] = 1;
    EXPECT_EQ(refused_on(method.power(in.context())), "missing cluster_size");
    in.sizes["cluster_size"] = 0.5;
    // Now every input is present and wrong. From here the test mends one at a time, and each step
    // must uncover the next refusal in the fixed order.
    in.choices["variance"] = "other";
    EXPECT_EQ(refused_on(method.power(in.context())),
              "p_control: a proportion must lie strictly between 0 and 1, got 1");
    // 0.5 + 0.5 is exactly 1, which shows that the upper end is excluded for the treated rate as
    // well.
    in.nums["p_control"] = 0.5;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "difference: the control rate 0.5 plus the difference 0.5 is 1, which is not a "
              "proportion");
    in.nums["difference"] = -0.45;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "icc: the intracluster correlation must be at least 0 and below 1");
    // An ICC of 0 is the lowest accepted value; the clusters and the cluster size are likewise
    // mended to their smallest accepted values, 2 and 1.
    in.nums["icc"] = 0;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "clusters_per_arm: at least two clusters per arm are required for a between-cluster "
              "comparison");
    in.sizes["clusters_per_arm"] = 2;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "cluster_size: a cluster must hold at least one participant");
    in.sizes["cluster_size"] = 1;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "variance: `other` is not one of the variance forms");
    // With no choice entered the variance form falls back to its default, and the design made of
    // these boundary values is accepted.
    in.choices.clear();
    EXPECT_TRUE(method.power(in.context()));
}

TEST(ClusterParallelProportions, Conversions) {
    Entered e({{"p_control", 0.44}, {"p_treatment", 0.3}});
    // The canonical effect is treated minus control, here −0.14, so the order of the subtraction
    // fixes the sign.
    EXPECT_DOUBLE_EQ(*e.canonical(method, "effect", "proportion"), 0.3 - 0.44);
    e.nums = {{"p_control", 0.44}, {"difference", 0.07}};
    using Ids = std::vector<IdValue>;
    EXPECT_EQ(method.from_canonical("effect", "proportion", e.values()),
              (Ids{{"p_treatment", 0.44 + 0.07}}));
    EXPECT_EQ(method.from_canonical("effect", "difference", e.values()),
              (Ids{{"difference", 0.07}}));
    // The treated rate and the difference turn into each other only through the control rate.
    // Without it both directions give an empty result, not an error.
    e.nums.erase("p_control");
    EXPECT_EQ(e.canonical(method, "effect", "proportion"), std::nullopt);
    EXPECT_EQ(method.from_canonical("effect", "proportion", e.values()), std::nullopt);
    // An unknown name is an error even while the control rate is missing, which keeps a wrong name
    // apart from an input not yet entered.
    EXPECT_EQ(method.to_canonical("effect", "ratio", e.values()).error(),
              ComputeError::unknown_variant("effect", "ratio"));
    EXPECT_EQ(method.to_canonical("spread", "difference", e.values()).error(),
              ComputeError::unknown_group("spread"));
}

TEST(ClusterParallelProportions, DerivedRows) {
    Entered e({{"icc", 0.02}, {"allocation_ratio", 2}});
    std::vector<DerivedExtra> rows =
        method.derived_extras(e.values(), {{"clusters_per_arm", 5}, {"cluster_size", 299.5}});
    ASSERT_EQ(ids(rows),
              (std::vector<std::string>{"design_effect", "clusters_treatment", "clusters_total",
                                        "participants_total", "effective_sample_size",
                                        "effective_sample_size_ceiling"}));
    // The cluster size 299.5 counts as 300 participants, so the design effect is 1 + 299 · 0.02 =
    // 6.98 and the 15 clusters hold 4500.
    EXPECT_DOUBLE_EQ(rows[0].value, 1 + 299 * 0.02);
    EXPECT_EQ(rows[1].value, 10);
    EXPECT_EQ(rows[2].value, 15);
    EXPECT_EQ(rows[3].value, 4500);
    EXPECT_DOUBLE_EQ(rows[4].value, 4500 / (1 + 299 * 0.02));
    // The effective sample size tends to clusters / ICC as the clusters grow, here 750 against the
    // 4500 / 6.98 ≈ 645 reached.
    EXPECT_DOUBLE_EQ(rows[5].value, 15 / 0.02);
    // Replacing the whole map also drops the allocation ratio, so the treatment-arm row goes with
    // equal arms. The ceiling row goes because its divisor, the ICC, is 0.
    e.nums = {{"icc", 0}};
    EXPECT_EQ(
        ids(method.derived_extras(e.values(), {{"clusters_per_arm", 5}, {"cluster_size", 30}})),
        (std::vector<std::string>{"design_effect", "clusters_total", "participants_total",
                                  "effective_sample_size"}));
    // Without the clusters only the design effect can be worked out, and without the cluster size
    // not even that.
    EXPECT_EQ(ids(method.derived_extras(e.values(), {{"cluster_size", 30}})),
              (std::vector<std::string>{"design_effect"}));
    EXPECT_TRUE(method.derived_extras(e.values(), {{"clusters_per_arm", 5}}).empty());
}

TEST(ClusterParallelProportions, WarnsOfFewClustersInTheNormalApproximationsWording) {
    Inputs in = pass_example();
    for (const char* variance : {"unpooled", "pooled"}) {
        in.choices["variance"] = variance;
        const std::vector<Warning> warnings = method.warnings(in.context());
        ASSERT_EQ(warnings.size(), 1u) << variance;
        // Only the opening is compared, so the rest of the wording can change without breaking
        // this test.
        EXPECT_TRUE(warnings[0].message.starts_with(
            "With 20 clusters in all, the normal approximation behind this calculation is "
            "optimistic."));
    }
    // 14 per arm make 28 clusters in all, enough for the warning to stay away.
    in.sizes["clusters_per_arm"] = 14;
    EXPECT_TRUE(method.warnings(in.context()).empty());
}

TEST(ClusterParallelProportions, Sentence) {
    const IdMap<std::string> none;
    IdMap<std::string> choices{{"variance", "pooled"}};
    const std::vector<AssumptionRow> rows = {shown("participants_total", 7600, "7600"),
                                             shown("p_control", 0.06, "6%")};
    const Reported reported{Selection{none, choices}, rows, InferenceTarget::sample_size};
    // The clusters carry the solved 37.6 beside the 38 they were rounded up to, and the sentence
    // must quote the whole number.
    const DesignSize size{{{"clusters_per_arm", SizeStage::analysed, 38, 37.6, true},
                           {"cluster_size", SizeStage::analysed, 100, 100, false}}};
    CanonicalSet values;
    values.nums = {{"p_control", 0.06}, {"difference", -0.02}, {"icc", 0.01}, {"alpha", 0.05}};
    // Covers the formatting as well: 0.80512 is printed as 80.5%, the negative difference takes a
    // true minus sign, and the total and the control rate appear as their rows show them.
    EXPECT_EQ(method.justification(values, size, reported, 0.80512),
              "A parallel cluster-randomised trial requires 38 clusters per arm (76 in all), with "
              "100 participants observed in each (7600 in all), to detect a difference of \u22120.02 "
              "from a control proportion of 6% with 80.5% power at a two-sided significance level "
              "of 0.05, assuming an intracluster correlation of 0.01. The comparison is by the "
              "pooled z-test on the difference in proportions, with the variance inflated by the "
              "design effect (PASS chapter 230; Donner and Klar 2000; Ruda, Vodi, Vazu and "
              "Zodovazozo, §15.1.2).");
    values.nums["allocation_ratio"] = 2;
    // `reported` was built before this line, yet the sentence is expected to say unpooled, so it
    // must see the map as it stands now.
    choices.clear();
    // Five clusters at a ratio of 2 are five control and ten treatment clusters. Unequal arms have
    // to be named separately, since one figure per arm would be wrong for one of them.
    const DesignSize five{{{"clusters_per_arm", SizeStage::analysed, 5, 5, true}}};
    const std::string unequal = method.justification(values, five, reported, 0.5);
    EXPECT_NE(unequal.find("requires 5 control clusters and 10 treatment clusters (15 in all)"),
              std::string::npos)
        << unequal;
    EXPECT_NE(unequal.find("by the unpooled z-test"), std::string::npos);
}

}  // namespace
}  // namespace sorvelt::cluster
