// The few-clusters warning: the clusters in all it counts, the level it
// compares the t and normal critical values at, its two wordings, and the
// designs it says nothing about.

#include <gtest/gtest.h>

#include <string>

#include "core/i18n/lang.hpp"
#include "methods/cluster/few_clusters.hpp"
#include "methods/cluster/tests/power_inputs.hpp"

namespace sorvelt::cluster {
namespace {

using testing::Inputs;

// The warning for k clusters per arm at allocation r under the analysis.
std::optional<Warning> warned(double k, double r, Analysis analysis, bool wording = false) {
    // Only the control arm is given as a size; the treatment arm follows from the ratio, so k = 1
    // and r = 26 stand for 27 clusters.
    Inputs in;
    in.nums = {{"allocation_ratio", r}};
    in.sizes = {{"clusters_per_arm", k}};
    in.analysis = analysis;
    return few_clusters_warning(in.context(), "clusters_per_arm", wording);
}

TEST(FewClustersWarning, GivenUpToTheLastTotalWhoseTCriticalValueIsFivePercentAboveTheNormal) {
    // One control cluster and total − 1 treatment clusters make every total.
    struct Case {
        const char* frame;
        Analysis analysis;
        int last_warned;
    };
    // With 27 clusters the t value on 25 degrees of freedom is 2.060, 5.1% above 1.960; with 28 it
    // is 2.056, 4.9% above. The other frames put the whole 0.05 in one tail, where 1.729 on 19
    // degrees of freedom is 5.1% above 1.645 and 1.725 on 20 is 4.9% above.
    const Case cases[] = {
        {"two-sided equality", Analysis{Frame::equality(), 0.05}, 27},
        {"non-inferiority", Analysis{Frame::non_inferiority(0.1), 0.05}, 21},
        {"superiority", Analysis{Frame::superiority(0.1), 0.05}, 21},
        {"equivalence", Analysis{Frame::equivalence(0.1), 0.05}, 21},
    };
    for (const Case& c : cases) {
        // Starts at 3, the smallest total with a degree of freedom left, and runs past both limits
        // so that the change is seen at exactly one total.
        for (int total = 3; total <= 40; ++total) {
            const auto warning = warned(1, total - 1, c.analysis);
            EXPECT_EQ(warning.has_value(), total <= c.last_warned) << c.frame << " " << total;
        }
    }
    // Two clusters in all leave no degrees of freedom; a context without the
    // axis cannot be judged.
    EXPECT_FALSE(warned(1, 1, Analysis{}));
    Inputs none;
    EXPECT_FALSE(few_clusters_warning(none.context(), "clusters_per_arm", false));
}

TEST(FewClustersWarning, CountsWholeClustersInBothArms) {
    struct Case {
        double k, r;
        const char* count;
    };
    // The arms are rounded up to whole clusters: 5 and 7.5 give 5 + 8 = 13, and 4.01 gives 5 + 5 =
    // 10. An excess of 5e-10 or a ratio of 1 + 1e-13 counts as rounding noise and adds no cluster.
    for (const Case& c :
         {Case{5, 1.5, "With 13 clusters"}, Case{4.0000000005, 1, "With 8 clusters"},
          Case{4.01, 1, "With 10 clusters"}, Case{13, 1 + 1e-13, "With 26 clusters"}}) {
        const auto warning = warned(c.k, c.r, Analysis{});
        ASSERT_TRUE(warning) << c.k;
        EXPECT_TRUE(warning->message.starts_with(c.count)) << warning->message;
    }
}

TEST(FewClustersWarning, TheTwoWordingsQuoteBothCriticalValues) {
    // 27 clusters in all: t = 2.060 on 25 degrees of freedom against 1.960.
    const auto normal = warned(1, 26, Analysis{});
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->code, "few_clusters");
    EXPECT_EQ(normal->param_id, "clusters_per_arm");
    EXPECT_EQ(normal->message,
              "With 27 clusters in all, the normal approximation behind this calculation is "
              "optimistic. For a parallel cluster-randomised trial with a small number of "
              "clusters it is conventional to take the critical value from the t distribution on "
              "the number of clusters minus two degrees of freedom — 2.060 here, against the "
              "normal 1.960 — which asks for more clusters (Revodiz, Zirav, Vediri, Forbes and "
              "Zororuro 2020). A trial with few clusters is also at risk of chance imbalance "
              "between its arms.");
    // The last argument picks the wording that points to the t-test in place of the one that asks
    // for more clusters. Ten clusters leave 8 degrees of freedom, and non-inferiority is
    // one-sided, hence 1.860 and 1.645.
    const auto analysis = warned(5, 1, Analysis{Frame::non_inferiority(0.2), 0.05}, true);
    ASSERT_TRUE(analysis);
    EXPECT_EQ(analysis->message,
              "With 10 clusters in all, the analysis chosen is optimistic. For a parallel "
              "cluster-randomised trial with a small number of clusters it is conventional to "
              "take the critical value from the t distribution on the number of clusters minus "
              "two degrees of freedom — 1.860 here, against the normal 1.645 (Revodiz, Zirav, "
              "Vediri, Forbes and Zororuro 2020): choose the t-test on the cluster-level degrees "
              "of freedom to size on it. A trial with few clusters is also at risk of chance "
              "imbalance between its arms.");
    // Comes after the English checks because it changes the language for the rest of the test;
    // French writes the decimals with a comma.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const auto in_french = warned(1, 26, Analysis{});
    ASSERT_TRUE(in_french);
    EXPECT_NE(in_french->message.find("2,060"), std::string::npos) << in_french->message;
    EXPECT_NE(in_french->message.find("1,960"), std::string::npos) << in_french->message;
}

TEST(FewClustersWarning, TheSmallSampleReference) {
    // Only the key and the end of the citation are compared, so a change to its beginning would
    // not show here.
    const Reference reference = revodiz_2020();
    EXPECT_EQ(reference.key, "revodiz2020");
    EXPECT_TRUE(reference.citation.ends_with(
        "2020;49(3):979-995. Small-sample corrections, for a trial with few clusters."));
}

}  // namespace
}  // namespace sorvelt::cluster
