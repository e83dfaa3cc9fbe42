// Two means in a partially nested trial through its contract: powers and
// sizes on both axes against R, the published powers and sizes either side,
// the two ceilings, the refusals in their order, the degrees of freedom of
// the t, the conversions, the derived rows and the sentence.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/numeric/dist/normal.hpp"
#include "methods/cluster/partially_nested_means/partially_nested_means.hpp"
#include "methods/cluster/tests/power_inputs.hpp"
#include "methods/cluster/tests/size_checks.hpp"
#include "methods/shared/tests/entered_values.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::cluster {
namespace {

using entered_values::Entered;
using refusal_text::refused_on;
using testing::expect_solved_whole;
using testing::Inputs;
using ::testing::Message;
using testing::shown;
using testing::with;
using testing::without;

// Shared by the tests below; being const, it allows them only its const members, so a test's
// inputs travel in its own Inputs or Entered object.
const ClusterPartiallyNestedMeans method;

// Filled by position from the reference rows, so the field order must match theirs: two
// neighbouring doubles swapped here would still compile and quietly feed the wrong inputs. A
// nonzero analysis selects the t-test on subjects, zero the normal test. The target is the power
// the two sizes were solved for, and a size that is not positive marks an axis the row does not
// solve.
struct Reference {
    double difference, sd, theta, icc, m, cv, k, n2, alpha;
    int analysis;
    double power, target;
    std::int64_t individuals, clusters;
};

// The preprocessor pastes the rows in as initialisers, so the array's length follows the included
// file; the first test pins that length.
constexpr Reference reference[] = {
#include "methods/cluster/partially_nested_means/tests/reference/partially_nested_means_reference.inc"
};

// Riredezu and Wong's design of PASS 152's second example: 15 clusters of 5
// against 67 individuals.
Inputs riredezu_wong() {
    Inputs in;
    // No coefficient of variation and no analysis is entered, and the expected values below are
    // those of equal clusters under the normal test. The variance is then 1/67 + 0.9·(1 +
    // 4·0.1)/(15·5) = 0.0149 + 0.0168 = 0.0317, a standard error of 0.178 and a power of 0.80156.
    in.nums = {{"difference", 0.5},
               {"sd_control", 1},
               {"variance_ratio", 0.9},
               {"icc", 0.1},
               {"cluster_size", 5}};
    in.sizes = {{"clusters", 15}, {"individuals", 67}};
    return in;
}

TEST(ClusterPartiallyNestedMeans, PowersAndSizesOnBothAxesAgreeWithR) {
    // A lost or added row fails here rather than silently changing what the loop covers.
    ASSERT_EQ(std::size(reference), 36u);
    SizeAxis clusters = SizeAxis::participants("clusters", "Clusters");
    // Matches the design's own axis, where clusters are not inflated for dropout; the participants
    // in the individual arm keep the default.
    clusters.attrition_applies = false;
    const SizeAxis individuals = SizeAxis::participants("individuals", "Individuals");
    int solved_individuals = 0;
    int solved_clusters = 0;
    for (const Reference& r : reference) {
        Inputs in;
        in.nums = {{"difference", r.difference}, {"sd_control", r.sd},
                   {"variance_ratio", r.theta},  {"icc", r.icc},
                   {"cluster_size", r.m},        {"cluster_size_cv", r.cv}};
        in.choices = {{"analysis", r.analysis ? "t_subjects" : "z"}};
        in.sizes = {{"clusters", r.k}, {"individuals", r.n2}};
        in.analysis.alpha = r.alpha;
        const auto power = method.power(in.context());
        // Stops at a refused row, since reading the value of a result that holds an error is
        // undefined behaviour.
        ASSERT_TRUE(power) << power.error().text();
        // The normal powers are closed forms and are held to 1e-14; the t powers are allowed 1e-9.
        EXPECT_NEAR(*power, r.power, r.analysis ? 1e-9 : 1e-14)
            << r.theta << " " << r.icc << " " << r.analysis;

        if (r.individuals > 0) {
            // The other arm's size goes in as the fixed one and the axis being solved is left out
            // of the map, so the row's own individuals cannot leak into the answer.
            expect_solved_whole(method, in, r.target, {{"clusters", r.k}}, individuals,
                                r.individuals, Message() << r.theta << " " << r.icc);
            ++solved_individuals;
        }
        if (r.clusters > 0) {
            expect_solved_whole(method, in, r.target, {{"individuals", r.n2}}, clusters, r.clusters,
                                Message() << r.theta << " " << r.icc);
            ++solved_clusters;
        }
    }
    // Rows without a size are skipped above, so these floors keep the size checks from passing
    // because hardly any row reached them.
    EXPECT_GE(solved_individuals, 15);
    EXPECT_GE(solved_clusters, 15);
}

TEST(ClusterPartiallyNestedMeans, PublishedDesignsEitherSideOfTheirSizes) {
    Inputs in = riredezu_wong();
    EXPECT_NEAR(*method.power(in.context()), 0.80156, 5e-6);
    // One individual fewer raises the variance to 1/66 + 0.0168 = 0.03195 and drops the power to
    // about 0.799, so 67 is the smallest size that reaches 0.8.
    in.sizes["individuals"] = 66;
    EXPECT_LT(*method.power(in.context()), 0.8);
    // Riredezu and Wong's first cell rounded down to 14 clusters of 5.
    in.sizes = {{"clusters", 14}, {"individuals", 73}};
    // With 14 clusters the treated arm's part is 0.9·1.4/70 = 0.018; 73 individuals then give
    // about 0.802 and 72 about 0.7995, so the threshold lies between them.
    EXPECT_GE(*method.power(in.context()), 0.8);
    in.sizes["individuals"] = 72;
    EXPECT_LT(*method.power(in.context()), 0.8);
    // The fractional clusters of Figure 1's text enter unrounded.
    Inputs figure = riredezu_wong();
    figure.nums["variance_ratio"] = 1;
    // 63/5 = 12.6 clusters of 5 make exactly 63 participants. Rounding up to 13 would put 65 in
    // the denominator of the treated term and miss the 1e-15 tolerance below.
    figure.sizes = {{"clusters", 63.0 / 5}, {"individuals", 63}};
    const double v = 1.0 / 63 + 1.4 / 63;
    const double z = dist::norm_quantile(0.975);
    EXPECT_NEAR(*method.power(figure.context()),
                dist::norm_cdf(0.5 / std::sqrt(v) - z) + dist::norm_cdf(-0.5 / std::sqrt(v) - z),
                1e-15);
}

TEST(ClusterPartiallyNestedMeans, TheCeilingAlongEitherAxisIsTheNormalLimit) {
    const double z = dist::norm_quantile(0.975);
    // The far tail is kept as the second term, because the expected values are compared more
    // closely than dropping it might allow.
    const auto two_sided = [&](double se) {
        return dist::norm_cdf(0.5 / se - z) + dist::norm_cdf(-0.5 / se - z);
    };
    // Both analyses must give the same ceiling: as either arm grows without bound so do the
    // t-test's degrees of freedom, and the t tends to the normal.
    for (const char* analysis : {"z", "t_subjects"}) {
        Inputs in = riredezu_wong();
        in.choices["analysis"] = analysis;
        const auto clusters = method.power_ceiling(in.context(), "clusters");
        ASSERT_TRUE(clusters);
        // With unlimited clusters the treated term vanishes and 1/67 is left: 0.5/0.1222 − 1.96 =
        // 2.13, a power of 0.9835.
        EXPECT_NEAR(clusters->value, two_sided(std::sqrt(1.0 / 67)), 1e-15);
        EXPECT_NEAR(clusters->value, 0.9835, 5e-5);
        EXPECT_TRUE(clusters->message.starts_with("at this number of individuals"));
        const auto individuals = method.power_ceiling(in.context(), "individuals");
        ASSERT_TRUE(individuals);
        // 0.9·1.4/75 = 0.0168.
        EXPECT_NEAR(individuals->value, two_sided(std::sqrt(0.0168)), 1e-14);
        EXPECT_NEAR(individuals->value, 0.9711, 5e-5);
        // The cluster size is an input but not a size axis, so it has no ceiling to report.
        EXPECT_FALSE(method.power_ceiling(in.context(), "cluster_size"));
    }
}

// The cases start from the published design, which is answered, and change what the refusal under
// test needs. The expected text names the parameter blamed as well as the reason, so a refusal
// moved to another parameter fails too.
TEST(ClusterPartiallyNestedMeans, RefusalsInTheirOrder) {
    struct Case {
        const char* what;
        IdMap<double> nums;
        const char* analysis;
        IdMap<double> sizes;
        std::string expected;
    };
    const Inputs base = riredezu_wong();
    // The smallest sizes the range checks admit, used to reach the edge of the t-test's degrees of
    // freedom. With clusters of 1 there are two participants in all and no degrees of freedom;
    // with clusters of 2 there are three and one degree. The normal test needs none, so it answers
    // at the same sizes.
    const IdMap<double> one = {{"clusters", 1}, {"individuals", 1}};
    // The overflow case passes each range check by itself: 207 and 8e307 are both finite and at
    // least 1, but their product of about 1.66e310 exceeds the largest double, near 1.8e308.
    const Case cases[] = {
        {"no difference", without(base.nums, "difference"), "z", base.sizes, "missing difference"},
        {"no sd", without(base.nums, "sd_control"), "z", base.sizes, "missing sd_control"},
        {"no ratio", without(base.nums, "variance_ratio"), "z", base.sizes,
         "missing variance_ratio"},
        {"no icc", without(base.nums, "icc"), "z", base.sizes, "missing icc"},
        {"no cluster size", without(base.nums, "cluster_size"), "z", base.sizes,
         "missing cluster_size"},
        {"no clusters", base.nums, "z", without(base.sizes, "clusters"), "missing clusters"},
        {"no individuals", base.nums, "z", without(base.sizes, "individuals"),
         "missing individuals"},
        {"sd 0", with(base.nums, "sd_control", 0), "z", base.sizes, "sd_control: must be positive"},
        {"ratio 0", with(base.nums, "variance_ratio", 0), "z", base.sizes,
         "variance_ratio: must be positive"},
        {"icc 1", with(base.nums, "icc", 1), "z", base.sizes,
         "icc: the intracluster correlation must be at least 0 and below 1"},
        {"size 0.5", with(base.nums, "cluster_size", 0.5), "z", base.sizes,
         "cluster_size: a cluster must hold at least one participant"},
        {"0.9 clusters", base.nums, "z", with(base.sizes, "clusters", 0.9),
         "clusters: the clustered arm needs at least one cluster"},
        {"0.9 individuals", base.nums, "z", with(base.sizes, "individuals", 0.9),
         "individuals: the individual arm needs at least one participant"},
        {"k × m̄ overflows", with(base.nums, "cluster_size", 8e307), "z",
         with(base.sizes, "clusters", 207),
         "cluster_size: the clustered arm's k × m̄ participants overflow: the cluster size is "
         "far too large"},
        {"t on no degrees of freedom", with(base.nums, "cluster_size", 1), "t_subjects", one,
         "individuals: the t analysis has no degrees of freedom at these sizes"},
        {"z at the same sizes", with(base.nums, "cluster_size", 1), "z", one, "answered"},
        {"t on one degree of freedom", with(base.nums, "cluster_size", 2), "t_subjects", one,
         "answered"},
    };
    for (const Case& c : cases) {
        Inputs in;
        in.nums = c.nums;
        in.choices = {{"analysis", c.analysis}};
        in.sizes = c.sizes;
        // An accepted input compares as "answered", so the last two cases also prove that the
        // checks do not refuse too much.
        EXPECT_EQ(refused_on(method.power(in.context())), c.expected) << c.what;
    }
}

TEST(ClusterPartiallyNestedMeans, UnevenClustersAndNoClustering) {
    // Without clustering the variance is σ₂²(1/N₂ + θ/(k·m̄)).
    Inputs plain = riredezu_wong();
    plain.nums["icc"] = 0;
    // The variation is entered on purpose: it multiplies the correlation, so with an icc of 0 it
    // must leave the power unchanged.
    plain.nums["cluster_size_cv"] = 0.5;
    const double z = dist::norm_quantile(0.975);
    const double se = std::sqrt(1.0 / 67 + 0.9 / 75);
    EXPECT_NEAR(*method.power(plain.context()),
                dist::norm_cdf(0.5 / se - z) + dist::norm_cdf(-0.5 / se - z), 1e-15);
    // A coefficient of variation enters the between-cluster term only:
    // 1 + 0.1·(10·1.25 − 1) = 2.15.
    Entered e({{"sd_control", 1},
               {"variance_ratio", 1},
               {"icc", 0.1},
               {"cluster_size", 10},
               {"cluster_size_cv", 0.5}});
    const std::vector<DerivedExtra> rows = method.derived_extras(e.values(), {});
    // With no sizes given, the rows that count participants are left out and the three that depend
    // on the inputs alone remain.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].id, "design_effect_treated");
    EXPECT_DOUBLE_EQ(rows[2].value, 2.15);
}

TEST(ClusterPartiallyNestedMeans, ConversionsAndDerivedRows) {
    Entered e({{"standardised_effect", 0.5}, {"sd_control", 2}});
    // A standardised effect is in units of the control arm's standard deviation: 0.5·2 = 1.
    EXPECT_DOUBLE_EQ(*e.canonical(method, "effect", "standardised"), 1);
    Entered back({{"difference", 1}, {"sd_control", 0}});
    // Going back divides by that standard deviation, so at 0 the variant has no value instead of
    // an infinite one.
    EXPECT_EQ(method.from_canonical("effect", "standardised", back.values()), std::nullopt);
    // A variant name that the effect group does not know is an error.
    EXPECT_FALSE(method.to_canonical("effect", "ratio", e.values()));

    Entered v({{"sd_control", 1}, {"variance_ratio", 1}, {"icc", 0.03}, {"cluster_size", 20.555}});
    const std::vector<DerivedExtra> rows =
        method.derived_extras(v.values(), {{"clusters", 18}, {"individuals", 234}});
    ASSERT_EQ(rows.size(), 6u);
    // The first two rows split the treated arm's standard deviation, here 1, into its parts
    // between and within clusters, so their squares 0.03 and 0.97 add up to the whole variance.
    EXPECT_DOUBLE_EQ(rows[0].value, std::sqrt(0.03));
    EXPECT_DOUBLE_EQ(rows[1].value, std::sqrt(0.97));
    EXPECT_EQ(rows[3].id, "participants_treated");
    // m̄ stays fractional.
    EXPECT_NEAR(rows[3].value, 18 * 20.555, 1e-12);
    EXPECT_NEAR(rows[4].value, 234 + 18 * 20.555, 1e-12);
    // The last row is the ratio of the arms, treated over individual: 369.99/234, about 1.58.
    EXPECT_NEAR(rows[5].value, 18 * 20.555 / 234, 1e-15);
    // One size is not enough for the participant rows; both must be present.
    EXPECT_EQ(method.derived_extras(v.values(), {{"clusters", 18}}).size(), 3u);
    v.nums.erase("icc");
    // Without the correlation no row is given at all, even those that could be counted from the
    // sizes.
    EXPECT_TRUE(
        method.derived_extras(v.values(), {{"clusters", 18}, {"individuals", 234}}).empty());
}

TEST(ClusterPartiallyNestedMeans, Sentence) {
    const IdMap<std::string> none;
    IdMap<std::string> choices;
    const std::vector<AssumptionRow> rows = {shown("participants_total", 142, "142")};
    const Reported reported{Selection{none, choices}, rows, InferenceTarget::sample_size};
    // The individuals carry both 67 and 66.4; the sentence must print the whole 67.
    const DesignSize size{{{"clusters", SizeStage::analysed, 15, 15, true},
                           {"individuals", SizeStage::analysed, 67, 66.4, true}}};
    CanonicalSet values;
    values.nums = {{"difference", 0.5}, {"sd_control", 1},   {"variance_ratio", 0.9},
                   {"icc", 0.1},        {"cluster_size", 5}, {"alpha", 0.05}};
    // The whole sentence is compared, so a change to any word or number format shows here: 15·5 is
    // printed as 75 participants and 0.80156 as 80.2%.
    EXPECT_EQ(method.justification(values, size, reported, 0.80156),
              "A partially nested trial requires 15 clusters of 5 in the treated arm (75 "
              "participants) and 67 participants treated individually in the control arm (142 "
              "in all) to detect a difference in means of 0.5 with 80.2% power at a two-sided "
              "significance level of 0.05, the treated arm's variance 0.9 times the control "
              "arm's (1) with an intracluster correlation of 0.1 within its clusters, by "
              "Riredezu & Wong's heteroscedastic mixed model and the normal approximation "
              "(Riredezu & Wong 2008; PASS 2026 chapter 152).");
    // Changes the map that reported was built from, without rebuilding it; the checks below hold
    // only if reported sees the new choices.
    choices = {{"frame", "non_inferiority"}, {"analysis", "t_subjects"}};
    const std::string one_sided = method.justification(values, size, reported, 0.8);
    EXPECT_NE(one_sided.find("at a one-sided significance level"), std::string::npos);
    EXPECT_NE(one_sided.find("and a t-test on the subject-level degrees of freedom"),
              std::string::npos);
}

}  // namespace
}  // namespace sorvelt::cluster
