// Two means in a parallel cluster trial through its contract: powers and
// sizes on both axes against R, the relative efficiency of uneven clusters
// and where it stops existing, the degrees of freedom of each analysis, the
// ceiling along the cluster size, the refusals in their order, the
// conversions, the derived rows, the warning and the sentence.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/engine/frames.hpp"
#include "methods/cluster/parallel_means/parallel_means.hpp"
#include "methods/cluster/parallel_parts.hpp"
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

// One method object serves all the tests; being const, it cannot be changed by one test for the
// next.
const ClusterParallelMeans method;

// One row of the reference table. The rows are filled by position, so the field order must match
// the included file. analysis is an index into analyses; frame is 1 for superiority, 2 for
// non-inferiority, and otherwise leaves the default frame. power belongs to the sizes k and m,
// while target is the power the solved sizes must reach. A solved size of 0 means that the row has
// no solution to check on that axis.
struct Reference {
    double difference, sd, icc, cv, k, m, r, alpha;
    int analysis, frame;
    double margin, power, target;
    std::int64_t clusters, cluster_size;
};

constexpr Reference reference[] = {
#include "methods/cluster/parallel_means/tests/reference/parallel_means_reference.inc"
};

// The order is part of the reference data, whose rows refer to these names by index.
constexpr const char* analyses[] = {"t_subjects", "t_clusters", "z"};

// Only alpha and the frame vary between rows; margin is read only for the two frames that have
// one.
Analysis analysis_of(const Reference& r) {
    Analysis a;
    a.alpha = r.alpha;
    if (r.frame == 1) a.frame = Frame::superiority(r.margin);
    if (r.frame == 2) a.frame = Frame::non_inferiority(r.margin);
    return a;
}

// Difference 1, SD 2, ICC 0.01, CV 0.65 (PASS 482's first example) at 5
// clusters of 10 per arm.
Inputs pass_example() {
    Inputs in;
    in.nums = {{"difference", 1}, {"sd", 2}, {"icc", 0.01}, {"cluster_size_cv", 0.65}};
    in.sizes = {{"clusters_per_arm", 5}, {"cluster_size", 10}};
    return in;
}

// Each row is used up to three times: for the power at its own sizes, then for the clusters that
// reach the target at the given cluster size, then for the cluster size that reaches it at the
// given clusters.
TEST(ClusterParallelMeans, PowersAndSizesOnBothAxesAgreeWithR) {
    // The loop would pass just as well over a shortened table, so the row count is pinned first.
    ASSERT_EQ(std::size(reference), 160u);
    // The method's own axis, which starts at two clusters per arm.
    const SizeAxis clusters = clusters_axis();
    const SizeAxis cluster_size = testing::average_cluster_size_axis();
    int solved_clusters = 0;
    int solved_sizes = 0;
    for (const Reference& r : reference) {
        Inputs in;
        in.nums = {{"difference", r.difference},
                   {"sd", r.sd},
                   {"icc", r.icc},
                   {"cluster_size_cv", r.cv},
                   {"allocation_ratio", r.r}};
        in.choices = {{"analysis", analyses[r.analysis]}};
        in.sizes = {{"clusters_per_arm", r.k}, {"cluster_size", r.m}};
        in.analysis = analysis_of(r);
        const auto power = method.power(in.context());
        // The assertion has to come before the dereference: reading the value of a std::expected
        // that holds an error is undefined behaviour.
        ASSERT_TRUE(power) << power.error().text();
        EXPECT_NEAR(*power, r.power, 1e-10) << r.k << " " << r.m << " " << analyses[r.analysis];

        if (r.clusters > 0) {
            expect_solved_whole(method, in, r.target, {{"cluster_size", r.m}}, clusters, r.clusters,
                                Message() << r.m << " " << analyses[r.analysis]);
            ++solved_clusters;
        }
        if (r.cluster_size > 0) {
            expect_solved_whole(method, in, r.target, {{"clusters_per_arm", r.k}}, cluster_size,
                                r.cluster_size, Message() << r.k << " " << analyses[r.analysis]);
            ++solved_sizes;
        }
    }
    // Rows without a solved size are skipped silently, so these floors make sure that both sizing
    // branches really ran.
    EXPECT_GE(solved_clusters, 30);
    EXPECT_GE(solved_sizes, 10);
}

// λ(1 − λ) is at most 1/4, reached at λ = 1/2, so a CV below 2 always leaves 1 − CV²λ(1 − λ)
// positive. The test works at that worst point: with ρ 0.05 and m 19, λ is 0.95/1.9 = 1/2.
TEST(ClusterParallelMeans, UnevenClustersInflateTheVarianceUntilTheFactorStopsExisting) {
    // Equal clusters, or no clustering, cost nothing beyond the design effect.
    EXPECT_EQ(parallel_means::relative_efficiency(0, 0.2, 20), 1.0);
    EXPECT_EQ(parallel_means::relative_efficiency(1.5, 0, 20), 1.0);
    // λ = 1/2 at ρ 0.05 and m 19: the factor is 1/(1 − CV²/4).
    EXPECT_DOUBLE_EQ(*parallel_means::relative_efficiency(1, 0.05, 19), 4.0 / 3);
    // At 1.99 the product is 0.990025, so the factor exists but is about 100. At 2 it is exactly 1
    // and the factor would divide by zero; at 3 it is 2.25 and the factor would be negative.
    EXPECT_TRUE(parallel_means::relative_efficiency(1.99, 0.05, 19));
    EXPECT_FALSE(parallel_means::relative_efficiency(2, 0.05, 19));
    EXPECT_FALSE(parallel_means::relative_efficiency(3, 0.05, 19));

    Inputs in = pass_example();
    in.nums["icc"] = 0.05;
    in.sizes["cluster_size"] = 19;
    in.nums["cluster_size_cv"] = 1.99;
    EXPECT_TRUE(method.power(in.context()));
    in.nums["cluster_size_cv"] = 2;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "cluster_size_cv: clusters of 19 at an intracluster correlation of 0.05 are too "
              "uneven at a coefficient of variation of 2: the correction for uneven cluster "
              "sizes, 1/(1 − CV²λ(1 − λ)), holds only while CV²λ(1 − λ) is below 1, as it always "
              "is for a coefficient of variation below 2");
    // The ceiling is withheld for the same input, although the ICC is above 0 and would otherwise
    // give one.
    EXPECT_FALSE(method.power_ceiling(in.context(), "cluster_size"));
    // Far from λ = 1/2 the same spread is admitted again.
    in.sizes["cluster_size"] = 1000;
    // At m 1000, λ is 50/50.95, about 0.981, so CV²λ(1 − λ) is only about 4 × 0.018 = 0.073.
    EXPECT_TRUE(method.power(in.context()));
}

// The expected powers come from the engine's own frame functions with the standard error and
// degrees of freedom worked out by hand, so a failure points at one of those two and not at the
// distribution.
TEST(ClusterParallelMeans, DegreesOfFreedomOfEachAnalysis) {
    Inputs in = pass_example();
    in.nums["cluster_size_cv"] = 0;
    // Clusters of one have a design effect of 1, so the variance is the plain SD² = 4 and the
    // standard error is 2. The subject-level degrees of freedom are 2 × 1 + 2 × 1 − 2 = 2.
    in.sizes = {{"clusters_per_arm", 2}, {"cluster_size", 1}};
    const double variance = 4 * 1.0;
    const double se = std::sqrt(variance / 2 + variance / 2);
    in.choices["analysis"] = "t_subjects";
    EXPECT_DOUBLE_EQ(*method.power(in.context()), engine::t_frame_power({}, 1, se, 2));
    in.choices["analysis"] = "t_clusters";
    // With 7 per cluster the cluster-level degrees of freedom stay at 2 + 2 − 2 = 2, whatever the
    // size. The design effect is now 1.06, over 14 participants per arm.
    in.sizes["cluster_size"] = 7;
    const double se7 = std::sqrt(4 * (1 + 6 * 0.01) / 14 * 2);
    EXPECT_DOUBLE_EQ(*method.power(in.context()), engine::t_frame_power({}, 1, se7, 2));
    in.choices["analysis"] = "z";
    EXPECT_DOUBLE_EQ(*method.power(in.context()), engine::normal_frame_power({}, 1, se7));
    // Any other analysis is the subject-level t.
    in.choices["analysis"] = "other";
    // 14 + 14 − 2 = 26 participants' degrees of freedom, where the cluster-level t had 2.
    EXPECT_DOUBLE_EQ(*method.power(in.context()), engine::t_frame_power({}, 1, se7, 26));

    in.choices["analysis"] = "t_clusters";
    // A ratio of 0.4 puts 0.8 of a cluster against the two control clusters, too few for the
    // cluster-level t. The subject-level t counts participants, so the same design passes there.
    in.nums["allocation_ratio"] = 0.4;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "clusters_per_arm: the cluster-level analysis leaves no degrees of freedom at this "
              "number of clusters");
    in.choices["analysis"] = "t_subjects";
    EXPECT_TRUE(method.power(in.context()));
}

// As the cluster size grows, the design effect divided by m tends to the ICC, so each mean keeps a
// variance of ICC × SD² / k however many participants are added. That remainder caps the power.
TEST(ClusterParallelMeans, TheCeilingAlongTheClusterSize) {
    Inputs in = pass_example();
    in.nums = {{"difference", 0.5}, {"sd", 1}, {"icc", 0.1}};
    in.sizes = {{"clusters_per_arm", 3}, {"cluster_size", 10}};
    // Two arms, each with a variance of 0.1 × 1² / 3, give a standard error of about 0.258.
    const double se = std::sqrt(2 * 0.1 / 3);
    in.choices["analysis"] = "t_clusters";
    const auto t = method.power_ceiling(in.context(), "cluster_size");
    ASSERT_TRUE(t);
    // The cluster-level degrees of freedom, 3 + 3 − 2 = 4, do not grow with the cluster size, so
    // the limit is still a t.
    EXPECT_DOUBLE_EQ(t->value, engine::t_frame_power({}, 0.5, se, 4));
    EXPECT_EQ(t->message,
              "at 3 clusters per arm the participants per cluster can grow without bound and the "
              "between-cluster share of the variance (ICC 0.1) remains; add clusters");
    // Subject-level degrees of freedom grow without bound along with the cluster size, so in the
    // limit that t becomes the normal and shares its ceiling. It lies above the cluster-level one
    // at the same standard error.
    for (const char* analysis : {"t_subjects", "z"}) {
        in.choices["analysis"] = analysis;
        const auto normal = method.power_ceiling(in.context(), "cluster_size");
        ASSERT_TRUE(normal) << analysis;
        EXPECT_DOUBLE_EQ(normal->value, engine::normal_frame_power({}, 0.5, se));
        EXPECT_GT(normal->value, t->value);
    }
    // The ceiling is approached from below along the cluster size.
    in.sizes["cluster_size"] = 1e7;
    // The analysis is still z, left by the last pass of the loop, so the power is compared with
    // the normal limit. At 10 million per cluster the two are close enough for a tolerance of
    // 1e-6.
    EXPECT_NEAR(*method.power(in.context()), engine::normal_frame_power({}, 0.5, se), 1e-6);

    // Adding clusters shrinks the between-cluster variance too, so that axis has no ceiling. With
    // an ICC of 0 there is no such variance, and the cluster size loses its ceiling as well.
    EXPECT_FALSE(method.power_ceiling(in.context(), "clusters_per_arm"));
    in.nums["icc"] = 0;
    EXPECT_FALSE(method.power_ceiling(in.context(), "cluster_size"));
}

// Missing inputs are reported before values out of range, and each group has its own fixed order.
// The steps build on one another: each one repairs the last complaint and leaves later faults in
// place, so moving a step changes what the following ones expect.
TEST(ClusterParallelMeans, RefusalsInTheirOrder) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    Inputs in;
    EXPECT_EQ(refused_on(method.power(in.context())), "missing difference");
    in.nums["difference"] = 1;
    EXPECT_EQ(refused_on(method.power(in.context())), "missing sd");
    // An SD of 0 is already out of range, yet the missing ICC is what gets reported. The ICC of 1
    // and the negative CV below are planted in the same way and surface only once all inputs are
    // present.
    in.nums["sd"] = 0;
    EXPECT_EQ(refused_on(method.power(in.context())), "missing icc");
    in.nums["icc"] = 1;
    in.nums["cluster_size_cv"] = -0.1;
    EXPECT_EQ(refused_on(method.power(in.context())), "missing clusters_per_arm");
    in.sizes["clusters_per_arm"] = 1.5;
    EXPECT_EQ(refused_on(method.power(in.context())), "missing cluster_size");
    in.sizes["cluster_size"] = 0.5;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "sd: the standard deviation must be positive");
    // Every comparison with NaN is false, so a check for sd <= 0 would let it through; NaN has to
    // be refused just like 0.
    in.nums["sd"] = nan;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "sd: the standard deviation must be positive");
    in.nums["sd"] = 2;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "icc: the intracluster correlation must be at least 0 and below 1");
    in.nums["icc"] = -0.01;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "icc: the intracluster correlation must be at least 0 and below 1");
    // Zero is a valid ICC, so the refusal moves on to the negative CV.
    in.nums["icc"] = 0;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "cluster_size_cv: a coefficient of variation cannot be negative");
    // An absent CV counts as 0 and is no missing input, which brings up the 1.5 clusters next.
    in.nums.erase("cluster_size_cv");
    EXPECT_EQ(refused_on(method.power(in.context())),
              "clusters_per_arm: at least two clusters per arm are required for a between-cluster "
              "comparison");
    in.sizes["clusters_per_arm"] = 2;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "cluster_size: a cluster must hold at least one participant");
    // Both lower limits are inclusive: two clusters of one participant are the smallest design
    // accepted.
    in.sizes["cluster_size"] = 1;
    EXPECT_TRUE(method.power(in.context()));
    // Sizes are used as they come, so a continuous search sees a smooth power.
    in.sizes["cluster_size"] = 1.5;
    const double between = *method.power(in.context());
    // The inequality is strict on purpose: if 1.5 were rounded up to 2 inside the power function,
    // the two powers would be equal.
    in.sizes["cluster_size"] = 2;
    EXPECT_LT(between, *method.power(in.context()));
}

// The standardised effect times the SD gives the difference, 0.5 × 2 = 1, and dividing by the SD
// brings 0.5 back. The raw difference passes through unchanged both ways.
TEST(ClusterParallelMeans, Conversions) {
    Entered e({{"standardised_effect", 0.5}, {"sd", 2}});
    EXPECT_EQ(e.canonical(method, "effect", "standardised"), 1.0);
    e.nums = {{"difference", 1}, {"sd", 2}};
    using Ids = std::vector<IdValue>;
    EXPECT_EQ(method.from_canonical("effect", "standardised", e.values()),
              (Ids{{"standardised_effect", 0.5}}));
    EXPECT_EQ(method.from_canonical("effect", "difference", e.values()), (Ids{{"difference", 1}}));
    EXPECT_EQ(e.canonical(method, "effect", "difference"), 1.0);
    // The way back divides by the SD, so an SD of 0 yields no value at all where a plain division
    // would give infinity.
    e.nums["sd"] = 0;
    EXPECT_EQ(method.from_canonical("effect", "standardised", e.values()), std::nullopt);
    e.nums.erase("sd");
    EXPECT_EQ(e.canonical(method, "effect", "standardised"), std::nullopt);
    // A bad variant within a known group and a bad group are separate errors. The second call
    // pairs a valid variant name with an empty group, and the group is what gets reported.
    EXPECT_EQ(method.to_canonical("effect", "means", e.values()).error(),
              ComputeError::unknown_variant("effect", "means"));
    EXPECT_EQ(method.to_canonical("", "difference", e.values()).error(),
              ComputeError::unknown_group(""));
}

TEST(ClusterParallelMeans, DerivedRows) {
    Entered e({{"icc", 0.05}, {"cluster_size_cv", 0.65}, {"allocation_ratio", 1.5}});
    // Clusters of 19.5 count as 20.
    const IdMap<double> sizes{{"clusters_per_arm", 4}, {"cluster_size", 19.5}};
    std::vector<DerivedExtra> rows = method.derived_extras(e.values(), sizes);
    ASSERT_EQ(ids(rows),
              (std::vector<std::string>{
                  "design_effect", "relative_efficiency", "clusters_treatment", "clusters_total",
                  "participants_total", "effective_sample_size", "effective_sample_size_ceiling"}));
    // 1 + 19 × 0.05 = 1.95, taken at the whole cluster size of 20 and not at 19.5.
    const double de = 1 + 19 * 0.05;
    const double factor = *parallel_means::relative_efficiency(0.65, 0.05, 20);
    EXPECT_DOUBLE_EQ(rows[0].value, de);
    EXPECT_EQ(rows[1].value, factor);
    // 4 control clusters at a ratio of 1.5 give 6 in treatment, 10 in all and 10 × 20 = 200
    // participants.
    EXPECT_EQ(rows[2].value, 6);
    EXPECT_EQ(rows[3].value, 10);
    EXPECT_EQ(rows[4].value, 200);
    // The factor is about 1.118, so the 200 participants are worth about 200/2.18, or 92
    // independent ones.
    EXPECT_DOUBLE_EQ(rows[5].value, 200 / (de * factor));
    EXPECT_DOUBLE_EQ(rows[6].value, 10 / 0.05);
    EXPECT_EQ(rows[0].label,
              "Design effect, 1 + (m − 1)ρ — the factor by which clustering inflates the "
              "variance");

    // Equal allocation and clusters; no clustering; no clusters axis.
    e.nums = {{"icc", 0.05}, {"allocation_ratio", 1 + 1e-13}};
    // A ratio off by 1e-13 lies within the tolerance for equal arms, so the treatment row goes,
    // and without a CV the relative efficiency row goes too.
    EXPECT_EQ(ids(method.derived_extras(e.values(), sizes)),
              (std::vector<std::string>{"design_effect", "clusters_total", "participants_total",
                                        "effective_sample_size", "effective_sample_size_ceiling"}));
    e.nums = {{"icc", 0}, {"cluster_size_cv", 1.2}};
    rows = method.derived_extras(e.values(), sizes);
    // With no clustering the information has no upper limit and the ceiling row is dropped. The
    // relative efficiency row stays because a CV was entered, though its value is 1.
    EXPECT_EQ(ids(rows),
              (std::vector<std::string>{"design_effect", "relative_efficiency", "clusters_total",
                                        "participants_total", "effective_sample_size"}));
    EXPECT_EQ(rows[1].value, 1);
    // Without a cluster count only the two rows that depend on the cluster size alone remain;
    // without a cluster size, none do.
    EXPECT_EQ(ids(method.derived_extras(e.values(), {{"cluster_size", 20}})),
              (std::vector<std::string>{"design_effect", "relative_efficiency"}));
    EXPECT_TRUE(method.derived_extras(e.values(), {{"clusters_per_arm", 4}}).empty());
    // Clusters too uneven for the factor: the rows it enters are left out.
    e.nums = {{"icc", 0.05}, {"cluster_size_cv", 2.5}};
    // 2.5² × 1/4 = 1.5625 is past the limit of 1. The ceiling row does not use the factor, but it
    // comes after the effective sample size in the order of building and is left out with it.
    EXPECT_EQ(
        ids(method.derived_extras(e.values(), {{"clusters_per_arm", 4}, {"cluster_size", 19}})),
        (std::vector<std::string>{"design_effect", "clusters_total", "participants_total"}));
}

// The count that matters is the total over both arms: 5 per arm makes 10 and warns, 14 per arm
// makes 28 and does not. The cluster-level t gets no warning because its degrees of freedom
// already reflect the number of clusters.
TEST(ClusterParallelMeans, WarnsOfFewClustersUnlessTheAnalysisIsAtClusterLevel) {
    Inputs in = pass_example();
    for (const char* analysis : {"t_subjects", "z"}) {
        in.choices["analysis"] = analysis;
        const std::vector<Warning> warnings = method.warnings(in.context());
        ASSERT_EQ(warnings.size(), 1u) << analysis;
        EXPECT_TRUE(warnings[0].message.starts_with(
            "With 10 clusters in all, the analysis chosen is optimistic."));
    }
    in.choices["analysis"] = "t_clusters";
    EXPECT_TRUE(method.warnings(in.context()).empty());
    in.choices["analysis"] = "z";
    in.sizes["clusters_per_arm"] = 14;
    EXPECT_TRUE(method.warnings(in.context()).empty());
}

// Fills only the numbers; the sentence takes its analysis from Reported, not from this set.
CanonicalSet canonical(IdMap<double> nums) {
    CanonicalSet set;
    set.nums = std::move(nums);
    return set;
}

TEST(ClusterParallelMeans, Sentence) {
    const IdMap<std::string> none;
    IdMap<std::string> choices{{"analysis", "t_clusters"}};
    const std::vector<AssumptionRow> rows = {shown("participants_total", 200, "200")};
    const Reported reported{Selection{none, choices}, rows, InferenceTarget::sample_size};
    // The analysed cluster size carries both 20 and 19.5, and the sentence must quote 19.5. The
    // recruited one is quoted as 22, and 22 × 10 clusters gives the 220 in all.
    const DesignSize size{{{"clusters_per_arm", SizeStage::analysed, 4, 4, true},
                           {"cluster_size", SizeStage::analysed, 20, 19.5, false},
                           {"cluster_size", SizeStage::recruited, 22, 22.2, true}}};
    // No CV is set, so the first sentence has no clause on uneven clusters. The ratio of 1.5 turns
    // 4 control clusters into 6 treatment clusters.
    CanonicalSet values = canonical(
        {{"difference", 1}, {"sd", 2}, {"icc", 0.05}, {"alpha", 0.05}, {"allocation_ratio", 1.5}});
    EXPECT_EQ(method.justification(values, size, reported, 0.8123),
              "A parallel cluster-randomised trial requires 4 control clusters and 6 treatment "
              "clusters (10 in all), with 19.5 participants measured in each (200 in all; 22 per "
              "cluster and 220 in all recruited after dropout inflation), to detect a difference "
              "of 1 between the group means with 81.2% power at a two-sided significance level "
              "of 0.05, assuming a standard deviation of 2, an intracluster correlation of 0.05. "
              "The comparison is by a t-test on the cluster-level degrees of freedom (PASS "
              "chapter 482; Ruda, Vodi, Vazu and Zodovazozo, §15.1.1).");
    values.nums["cluster_size_cv"] = 0.65;
    values.nums.erase("allocation_ratio");
    choices["analysis"] = "z";
    const Reported bare{Selection{none, choices}, {}, InferenceTarget::power};
    // The bare case: no sizes and no derived rows. The cluster counts fall to 0, the blank cluster
    // size leaves two spaces in a row, and the recruitment note vanishes. Without a ratio the arms
    // are equal and described together.
    EXPECT_EQ(method.justification(values, DesignSize{}, bare, 0.5),
              "A parallel cluster-randomised trial requires 0 clusters per arm (0 in all), with  "
              "participants measured in each, to detect a difference of 1 between the group "
              "means with 50.0% power at a two-sided significance level of 0.05, assuming a "
              "standard deviation of 2, an intracluster correlation of 0.05 and a coefficient of "
              "variation of cluster sizes of 0.65. The comparison is by the normal approximation "
              "(PASS chapter 482; Ruda, Vodi, Vazu and Zodovazozo, §15.1.1).");
}

}  // namespace
}  // namespace sorvelt::cluster
