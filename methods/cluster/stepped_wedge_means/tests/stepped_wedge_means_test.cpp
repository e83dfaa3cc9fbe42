// Two means in a stepped-wedge trial through its contract: powers and sizes
// on both axes against R's generalised least squares, the inputs it hands
// the design, the conversions of the effect and of the between-cluster
// variability, the derived rows and the sentence.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "methods/cluster/stepped_wedge_design.hpp"
#include "methods/cluster/stepped_wedge_means/stepped_wedge_means.hpp"
#include "methods/cluster/tests/power_inputs.hpp"
#include "methods/cluster/tests/size_checks.hpp"
#include "methods/cluster/tests/stepped_wedge_reference.hpp"
#include "methods/shared/tests/entered_values.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::cluster {
namespace {

using entered_values::Entered;
using refusal_text::refused_on;
using testing::ids;
using testing::Inputs;
using testing::shown;

// One object serves every test: it is const and its class declares no data members, so the tests
// cannot affect one another through it.
const ClusterSteppedWedgeMeans method;

// One row of the R table. Rows are filled by position, so the order of the fields has to match the
// columns. Within this namespace the name hides the library type that references() returns.
struct Reference {
    double difference, sd;
    testing::WedgeColumns design;
};

constexpr Reference reference[] = {
#include "methods/cluster/stepped_wedge_means/tests/reference/stepped_wedge_means_reference.inc"
};

TEST(ClusterSteppedWedgeMeans, PowersAndSizesOnBothAxesAgreeWithR) {
    // The array takes its length from the included rows, so this check is what notices a lost or
    // added row; it stops the test before any comparison.
    ASSERT_EQ(std::size(reference), 48u);
    testing::Tally tally;
    for (const Reference& r : reference) {
        Inputs in;
        in.nums = {{"difference", r.difference}, {"sd", r.sd}};
        testing::expect_agrees(method, testing::with_design(in, r.design), r.design, tally);
    }
    // The counts guard against rows being passed over unnoticed. On the per-period axis 47 and 1
    // add up to the 48 rows, so a changed split means a row has moved from one outcome to the
    // other.
    EXPECT_EQ(tally.clusters, 48);
    EXPECT_EQ(tally.per_period, 47);
    EXPECT_EQ(tally.past_the_ceiling, 1);
}

TEST(ClusterSteppedWedgeMeans, HandsTheDesignTheSquaredSdAndTheDifference) {
    Inputs in;
    in.nums = {{"steps", 5}, {"icc", 0.1}};
    in.sizes = {{"clusters", 10}, {"participants_per_cluster_period", 50}};
    // Both inputs are absent here, and the difference is the one reported; the sd is named only
    // once the difference is there.
    EXPECT_EQ(refused_on(method.power(in.context())), "missing difference");
    in.nums["difference"] = 0.2;
    EXPECT_EQ(refused_on(method.power(in.context())), "missing sd");
    // The missing sd that power() refuses on gives simply no note here.
    EXPECT_FALSE(method.power_ceiling(in.context(), "participants_per_cluster_period"));
    in.nums["sd"] = 1;
    // The design of the last row of published example 1: 10 clusters, 5 steps, 50 per
    // cluster-period and ICC 0.1.
    EXPECT_NEAR(*method.power(in.context()), 0.90211, 5e-6);
    in.nums["sd"] = -2;
    // The shared function is called with the variance 4 and the effect 0.2, which pins both the
    // squaring and the order of the pair. A swap would test an effect of 4 at a variance of 0.2.
    EXPECT_DOUBLE_EQ(*method.power(in.context()), *stepped_wedge::power(in.context(), 4, 0.2));
    // The variance is the SD's square: an SD that leaves none is at fault.
    in.nums["sd"] = 0;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "sd: the standard deviation 0 is too small for the outcome variance, its square, to "
              "be a positive number");
    // A positive sd can fail as well: its square, 1e-600, is below the smallest double and becomes
    // 0.
    in.nums["sd"] = 1e-300;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "sd: the standard deviation 1e-300 is too small for the outcome variance, its "
              "square, to be a positive number");

    in.nums["sd"] = 2;
    // The ceiling exists only for a cluster autocorrelation below 1, so the structure has to leave
    // the exchangeable default for the 0.8 to be read.
    in.choices = {{"correlation_structure", "block_exchangeable"}};
    in.nums["cluster_autocorrelation"] = 0.8;
    const auto ceiling = method.power_ceiling(in.context(), "participants_per_cluster_period");
    ASSERT_TRUE(ceiling);
    // Exact equality is fair: 2 squared is exactly 4, so both sides run the same computation on
    // the same arguments.
    EXPECT_EQ(ceiling->value,
              stepped_wedge::power_ceiling(in.context(), "participants_per_cluster_period", 4, 0.2)
                  ->value);
}

// The entries in e are changed step by step, so each block relies on what the one before it left,
// the choices included. Moving a block changes what it tests.
TEST(ClusterSteppedWedgeMeans, Conversions) {
    using Ids = std::vector<IdValue>;
    Entered e({{"mean_treatment", 10.5}, {"mean_control", 10}});
    // 10.5, 10 and 0.5 are exact in binary, so this needs no tolerance.
    EXPECT_EQ(e.canonical(method, "effect", "means"), 0.5);
    e.nums = {{"difference", 0.5}, {"mean_control", 10}};
    EXPECT_EQ(method.from_canonical("effect", "means", e.values()),
              (Ids{{"mean_control", 10}, {"mean_treatment", 10.5}}));
    EXPECT_EQ(method.from_canonical("effect", "difference", e.values()),
              (Ids{{"difference", 0.5}}));
    EXPECT_EQ(e.canonical(method, "effect", "difference"), 0.5);
    e.nums.erase("mean_control");
    // Without the control mean there is nothing to anchor the two means to, and the forward
    // conversion below lacks both of them.
    EXPECT_EQ(method.from_canonical("effect", "means", e.values()), std::nullopt);
    EXPECT_EQ(e.canonical(method, "effect", "means"), std::nullopt);

    // CV 0.1 of μ₂ = 10 with σ = 2: τ² = 1, so ρ = 1/4 of the total or 1/5
    // beside the within.
    e.nums = {{"outcome_cov", 0.1}, {"mean_control", 10}, {"sd", 2}};
    EXPECT_DOUBLE_EQ(*e.canonical(method, "between_cluster", "outcome_cov"), 0.25);
    e.choices["variance_is"] = "within";
    EXPECT_DOUBLE_EQ(*e.canonical(method, "between_cluster", "outcome_cov"), 0.2);
    // "variance_is" is still "within" from above. The between part is then 4 × 0.2 / 0.8 = 1, its
    // root is 1, and 1 over the mean of 10 gives the coefficient 0.1.
    e.nums = {{"icc", 0.2}, {"mean_control", 10}, {"sd", 2}};
    const auto back = method.from_canonical("between_cluster", "outcome_cov", e.values());
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)[0].id, "outcome_cov");
    EXPECT_DOUBLE_EQ((*back)[0].value, 0.1);
    EXPECT_EQ(method.from_canonical("between_cluster", "icc", e.values()), (Ids{{"icc", 0.2}}));
    // A control mean of 0 gives no ICC, rather than an ICC of 0 that would
    // drop the clustering: it is refused, naming the control mean; and no
    // coefficient back.
    e.nums = {{"outcome_cov", 0.3}, {"mean_control", 0}, {"sd", 2}, {"icc", 0.2}};
    // Called on the method directly because the error itself is examined below.
    const auto at_zero = method.to_canonical("between_cluster", "outcome_cov", e.values());
    ASSERT_FALSE(at_zero.has_value());
    EXPECT_EQ(std::get<ComputeError::InvalidParameter>(at_zero.error().kind).param_id,
              "mean_control");
    EXPECT_EQ(method.from_canonical("between_cluster", "outcome_cov", e.values()), std::nullopt);
    // With the sd gone the coefficient cannot become an ICC, although the control mean is usable
    // again. The ICC spelling needs no variance and still passes through as 0.2.
    e.nums.erase("sd");
    e.nums["mean_control"] = 10;
    EXPECT_EQ(e.canonical(method, "between_cluster", "outcome_cov"), std::nullopt);
    EXPECT_EQ(e.canonical(method, "between_cluster", "icc"), 0.2);

    // An unknown name is an error, not nullopt, so a caller can tell it from an entry still to be
    // filled in.
    EXPECT_EQ(method.to_canonical("effect", "standardised", e.values()).error(),
              ComputeError::unknown_variant("effect", "standardised"));
    EXPECT_EQ(method.to_canonical("between_cluster", "cv", e.values()).error(),
              ComputeError::unknown_variant("between_cluster", "cv"));
    EXPECT_EQ(method.to_canonical("", "icc", e.values()).error(), ComputeError::unknown_group(""));
    // The way back has no error to give, so an unknown group yields nullopt.
    EXPECT_EQ(method.from_canonical("other", "icc", e.values()), std::nullopt);
}

TEST(ClusterSteppedWedgeMeans, DerivedRowsShowTheImpliedCoefficientWhenTheControlMeanIsKnown) {
    // The sd is read as the total by default, so the between part is 0.25 × 4 = 1 and the
    // coefficient expected below is √1 / 10 = 0.1.
    Entered e({{"steps", 5}, {"icc", 0.25}, {"sd", 2}, {"mean_control", 10}});
    const IdMap<double> sizes{{"clusters", 12}, {"participants_per_cluster_period", 20}};
    const std::vector<DerivedExtra> rows = method.derived_extras(e.values(), sizes);
    // The full order is pinned here, and the later checks look only at the last id, which shows
    // where the list now ends.
    EXPECT_EQ(ids(rows),
              (std::vector<std::string>{"periods", "clusters_per_step", "extra_clusters",
                                        "participants_per_cluster", "participants_total",
                                        "between_cluster_variance", "within_cluster_variance",
                                        "outcome_cov_implied"}));
    EXPECT_DOUBLE_EQ(rows.back().value, 0.1);
    // The erasures add up: first only the implied coefficient goes, then, with the sd gone too,
    // both variance rows.
    e.nums.erase("mean_control");
    EXPECT_EQ(ids(method.derived_extras(e.values(), sizes)).back(), "within_cluster_variance");
    e.nums.erase("sd");
    EXPECT_EQ(ids(method.derived_extras(e.values(), sizes)).back(), "participants_total");
}

TEST(ClusterSteppedWedgeMeans, Sentence) {
    const IdMap<std::string> none;
    // This choice is what makes the expected sentence say "one-sided".
    const IdMap<std::string> choices{{"frame", "non_inferiority"}};
    // The total fits the sizes below: 10 clusters × 6 periods × 17 analysed = 1020. The difference
    // is quoted as its row shows it, "0.20", while the sd has no row and is written from the
    // values as 1.
    const std::vector<AssumptionRow> rows = {shown("participants_total", 1020, "1020"),
                                             shown("difference", 0.2, "0.20")};
    const Reported reported{Selection{none, choices}, rows, InferenceTarget::sample_size};
    // The per-period size is given twice, 17 analysed and 19 recruited, to check that the sentence
    // quotes the analysed one.
    const DesignSize size{
        {{"clusters", SizeStage::analysed, 10, 10, true},
         {"participants_per_cluster_period", SizeStage::analysed, 17, 17, false},
         {"participants_per_cluster_period", SizeStage::recruited, 19, 18.9, true}}};
    CanonicalSet values;
    values.nums = {{"difference", 0.2}, {"sd", 1}, {"icc", 0.01}, {"alpha", 0.05}, {"steps", 5}};
    // The achieved power 0.548435 is written as 54.8%, and 5 steps become 6 periods because the
    // first has every cluster under control.
    EXPECT_EQ(method.justification(values, size, reported, 0.548435),
              "A trial requires 10 clusters (1020 participants in all) to detect a difference in "
              "means of 0.20 with 54.8% power at a significance level of 0.05, with a standard "
              "deviation of 1 and an intracluster correlation of 0.01, in a cross-sectional "
              "stepped-wedge cluster-randomised design with the clusters crossing from control to "
              "treatment over 5 steps (6 periods, the first with every cluster under control) and "
              "17 participants per cluster per period, analysed by Zededa & Dirazu's one-sided "
              "Wald test of the treatment effect in a linear mixed model with fixed period "
              "effects and a random cluster effect (Zededa & Dirazu 2007; PASS 2026).");
}

}  // namespace
}  // namespace sorvelt::cluster
