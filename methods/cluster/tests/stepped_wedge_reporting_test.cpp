// What the stepped-wedge methods report in common: the shared schema in its
// order, the conversions between the ICC and the coefficient of variation,
// the derived rows, the design clause and the references.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "methods/cluster/stepped_wedge_reporting.hpp"
#include "methods/cluster/tests/power_inputs.hpp"
#include "methods/cluster/tests/size_checks.hpp"
#include "methods/shared/tests/entered_values.hpp"

namespace sorvelt::cluster::stepped_wedge {
namespace {

using entered_values::Entered;
using testing::ids;
using testing::shown;

double row(const std::vector<DerivedExtra>& rows, std::string_view id) {
    for (const DerivedExtra& r : rows)
        if (r.id == id) return r.value;
    ADD_FAILURE() << "no row " << id;
    return std::nan("");
}

// The order matters as well as the content, since the checks below reach parameters, size axes and
// targets by position. Inserting a parameter before the variance choice or the steps shifts the
// indices 2 and 3 used here.
TEST(SteppedWedgeReporting, TheSharedSchemaInItsOrder) {
    const ParameterSchema s = schema_with({}, {}, {"the variance entered", "within"});
    std::vector<std::string> params;
    for (const ParamSpec& p : s.params)
        params.push_back(p.id);
    EXPECT_EQ(params, (std::vector<std::string>{"icc", "outcome_cov", "variance_is", "steps",
                                                "correlation_structure", "cluster_autocorrelation",
                                                "cohort", "individual_autocorrelation"}));
    // The phrase handed to schema_with opens up inside the help text, and the word after it
    // becomes the default choice, so each method can name its own variance while sharing the rest.
    EXPECT_TRUE(s.params[2].help.starts_with("Whether the variance entered is the total variance"));
    EXPECT_EQ(s.params[2].default_value, ParamValue::choice("within"));
    EXPECT_EQ(s.params[3].default_value, ParamValue::integer(4));
    ASSERT_EQ(s.groups.size(), 1u);
    EXPECT_EQ(s.groups[0].id, "between_cluster");
    EXPECT_FALSE(s.groups[0].is_outcome_scale);
    ASSERT_EQ(s.size_axes.size(), 2u);
    // The two axes are opposites: clusters are whole and take no attrition, while participants per
    // cluster-period may be fractional and do take it.
    EXPECT_EQ(s.size_axes[0].id, "clusters");
    EXPECT_TRUE(s.size_axes[0].whole);
    EXPECT_FALSE(s.size_axes[0].attrition_applies);
    EXPECT_EQ(s.size_axes[1].id, "participants_per_cluster_period");
    EXPECT_FALSE(s.size_axes[1].whole);
    EXPECT_TRUE(s.size_axes[1].attrition_applies);
    EXPECT_EQ(s.size_axes[1].default_value, 20);
    ASSERT_EQ(s.targets.size(), 6u);
    // Six targets are listed but just the first three are available; the index is streamed so that
    // a failure names the target.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(s.targets[i].available, i < 3) << i;
}

// With τ = cv·|control|, the ICC is τ²/σ_y² when the variance entered is the total, and τ²/(τ² +
// σ_y²) when it is the within-cluster part. For τ = 1 and σ_y² = 4 that gives 1/4 and 1/5.
TEST(SteppedWedgeReporting, TheIccAndTheCoefficientOfVariationBothWays) {
    struct Case {
        const char* variance_is;
        double cv, control, sy2;
        std::optional<double> icc;
    };
    const Case cases[] = {
        // τ = 0.1·10 = 1 against σ_y² = 4.
        {"total", 0.1, 10, 4, 0.25},
        {"within", 0.1, 10, 4, 0.2},
        // τ² = σ_y²: not below 1 as a total, one half as a within.
        {"total", 0.1, 10, 1, std::nullopt},
        {"within", 0.1, 10, 1, 0.5},
        {"total", 0.1, -10, 4, 0.25},
        // A control mean of 0 says nothing of τ.
        {"total", 0.3, 0, 4, std::nullopt},
        {"within", 0.3, 0, 4, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto icc = icc_from_cov(c.variance_is, c.cv, c.control, c.sy2);
        ASSERT_EQ(icc.has_value(), c.icc.has_value()) << c.variance_is << " " << c.sy2;
        // A conversion that was rightly refused has no ICC to turn back, so the round trip is
        // skipped for it.
        if (!icc) continue;
        EXPECT_DOUBLE_EQ(*icc, *c.icc) << c.variance_is << " " << c.sy2;
        // The way back must recover the coefficient entered: for the within reading, τ² =
        // 0.2·4/0.8 = 1 and 1/10 = 0.1. The case with a control mean of -10 also returns +0.1, so
        // the sign of the mean is dropped in both directions.
        EXPECT_DOUBLE_EQ(*cov_from_icc(c.variance_is, *icc, c.control, c.sy2), c.cv);
    }
    // A control mean of 0 leaves nothing to divide τ by, and a negative ICC has no real τ. An ICC
    // of exactly 0 is still an answer, a coefficient of 0, and must not be mistaken for a refusal.
    EXPECT_EQ(cov_from_icc("total", 0.25, 0, 4), std::nullopt);
    EXPECT_EQ(cov_from_icc("total", -0.25, 10, 4), std::nullopt);
    EXPECT_EQ(cov_from_icc("total", 0, 10, 4), 0.0);
}

TEST(SteppedWedgeReporting, DerivedRows) {
    Entered e({{"steps", 5}, {"icc", 0.05}});
    const IdMap<double> sizes{{"clusters", 10}, {"participants_per_cluster_period", 17}};
    // The last two arguments are the variance entered, here read as the total, and the control
    // mean. Ten clusters divide evenly over five steps, so no row for extra clusters appears.
    std::vector<DerivedExtra> rows = shared_rows(e.values(), sizes, 2.0, 10.0);
    EXPECT_EQ(ids(rows),
              (std::vector<std::string>{"periods", "clusters_per_step", "participants_per_cluster",
                                        "participants_total", "between_cluster_variance",
                                        "within_cluster_variance", "outcome_cov_implied"}));
    // Five steps make six periods, ten clusters over five steps make 2 per step, and 17
    // participants in 6 periods make 102 per cluster, or 1020 over ten clusters.
    EXPECT_EQ(row(rows, "periods"), 6);
    EXPECT_EQ(row(rows, "clusters_per_step"), 2);
    EXPECT_EQ(row(rows, "participants_per_cluster"), 102);
    EXPECT_EQ(row(rows, "participants_total"), 1020);
    // The total variance 2 splits by the ICC into 0.05·2 = 0.1 between clusters and 1.9 within;
    // the implied coefficient is the square root of the first over the control mean.
    EXPECT_DOUBLE_EQ(row(rows, "between_cluster_variance"), 0.1);
    EXPECT_DOUBLE_EQ(row(rows, "within_cluster_variance"), 1.9);
    EXPECT_DOUBLE_EQ(row(rows, "outcome_cov_implied"), std::sqrt(0.1) / 10);
    EXPECT_EQ(rows[3].label, "Participants in total, K m (S + 1)");

    // A solved count within 1e-9 of a whole number counts as that number.
    struct Count {
        double k;
        double per_step, extra;
    };
    // Beyond that tolerance a fraction rounds up: 12.1 becomes 13, which is 2 per step and 3 left
    // over. Four clusters cannot fill five steps, so each step gets 0 and all 4 are extra.
    for (const Count& c :
         {Count{12, 2, 2}, Count{12.0000000001, 2, 2}, Count{12.1, 2, 3}, Count{4, 0, 4}}) {
        // Without participants per cluster-period the participant rows drop out, and without a
        // variance and a control mean so do the variance rows.
        rows = shared_rows(e.values(), {{"clusters", c.k}}, std::nullopt, std::nullopt);
        EXPECT_EQ(ids(rows),
                  (std::vector<std::string>{"periods", "clusters_per_step", "extra_clusters"}))
            << c.k;
        EXPECT_EQ(row(rows, "clusters_per_step"), c.per_step) << c.k;
        EXPECT_EQ(row(rows, "extra_clusters"), c.extra) << c.k;
    }

    // Within-cluster reading, a control mean of 0, no sizes.
    e.choices["variance_is"] = "within";
    // Now 1.9 is the within-cluster variance, so the between-cluster part is 1.9·0.05/0.95 = 0.1,
    // the same split as before from the other side. The zero control mean removes the implied
    // coefficient but keeps both variances.
    rows = shared_rows(e.values(), {}, 1.9, 0.0);
    EXPECT_EQ(ids(rows), (std::vector<std::string>{"periods", "between_cluster_variance",
                                                   "within_cluster_variance"}));
    EXPECT_DOUBLE_EQ(row(rows, "between_cluster_variance"), 0.1);
    e.nums.erase("steps");
    // The number of steps is required by the whole set: without it not even the variance rows are
    // shown, though the sizes, the variance and the control mean are all given.
    EXPECT_TRUE(shared_rows(e.values(), sizes, 1.0, 1.0).empty());
}

// A cell mean of m = 10 participants has a variance proportional to mρ + (1 - ρ) = 3.3 + 0.67 =
// 3.97. The cluster part of the covariance is scaled by the cluster autocorrelation, and a closed
// cohort adds the individual autocorrelation times 0.67.
TEST(SteppedWedgeReporting, TheCorrelationOfTwoCellMeans) {
    Entered e({{"steps", 3},
               {"icc", 0.33},
               {"cluster_autocorrelation", 0.9},
               {"individual_autocorrelation", 0.7}});
    const IdMap<double> sizes{{"participants_per_cluster_period", 10}};
    struct Case {
        const char* structure;
        const char* cohort;
        double r;
        const char* label;
    };
    const char* different =
        "Correlation between two of a cluster's cell means in different periods, r";
    // The exchangeable case ignores the 0.9 entered and keeps the cluster part whole.
    // Cross-sections drop the 0.67 term from the numerator, as no participant is measured twice.
    // Decay gives the same value as block exchangeable but holds for adjacent periods alone, hence
    // its own label.
    const Case cases[] = {
        {"block_exchangeable", "closed_cohort", (0.9 * 3.3 + 0.7 * 0.67) / 3.97, different},
        {"exchangeable", "closed_cohort", (3.3 + 0.7 * 0.67) / 3.97, different},
        {"block_exchangeable", "cross_sectional", 0.9 * 3.3 / 3.97, different},
        {"exponential_decay", "cross_sectional", 0.9 * 3.3 / 3.97,
         "Correlation between a cluster's cell means in adjacent periods, r"},
    };
    for (const Case& c : cases) {
        e.choices = {{"correlation_structure", c.structure}, {"cohort", c.cohort}};
        const std::vector<DerivedExtra> rows =
            shared_rows(e.values(), sizes, std::nullopt, std::nullopt);
        // The row is looked for at the end of the list, so its position is checked too; the
        // assertion stops the test before a wrong last row is compared.
        ASSERT_EQ(rows.back().id, "cell_mean_correlation") << c.structure << " " << c.cohort;
        EXPECT_NEAR(rows.back().value, c.r, 1e-15) << c.structure << " " << c.cohort;
        EXPECT_EQ(rows.back().label, c.label);
    }
    e.choices = {{"correlation_structure", "block_exchangeable"}, {"cohort", "closed_cohort"}};
    // The first case worked out: (2.97 + 0.469)/3.97 = 0.8662 to four places, a check that does
    // not repeat the formula.
    EXPECT_NEAR(shared_rows(e.values(), sizes, std::nullopt, std::nullopt).back().value, 0.8662,
                5e-5);
    // Exchangeable over repeated cross-sections, or without m: no such row.
    e.choices.clear();
    EXPECT_EQ(ids(shared_rows(e.values(), sizes, std::nullopt, std::nullopt)),
              (std::vector<std::string>{"periods"}));
    e.choices = {{"correlation_structure", "block_exchangeable"}};
    EXPECT_EQ(ids(shared_rows(e.values(), {}, std::nullopt, std::nullopt)),
              (std::vector<std::string>{"periods"}));
    // A structure that needs an autocorrelation it was not given shows no row.
    e.nums.erase("cluster_autocorrelation");
    EXPECT_EQ(ids(shared_rows(e.values(), sizes, std::nullopt, std::nullopt)),
              (std::vector<std::string>{"periods"}));
}

TEST(SteppedWedgeReporting, TheDesignClause) {
    Entered e(
        {{"steps", 3}, {"cluster_autocorrelation", 0.9}, {"individual_autocorrelation", 0.7}});
    // The clause quotes the text of these rows, so it prints 0.90 and 0.70 rather than
    // reformatting the numbers 0.9 and 0.7.
    const std::vector<AssumptionRow> rows = {shown("cluster_autocorrelation", 0.9, "0.90"),
                                             shown("individual_autocorrelation", 0.7, "0.70")};
    const IdMap<std::string> none;
    IdMap<std::string> choices{{"correlation_structure", "block_exchangeable"},
                               {"cohort", "closed_cohort"}};
    // This object is built once, and the later expectations rely on it showing the choices
    // assigned afterwards. The map of choices must therefore outlive it and be reassigned in
    // place.
    const Reported reported{Selection{none, choices}, rows, InferenceTarget::power};
    EXPECT_EQ(
        design_clause(reported, e.values(), "10"),
        "in a closed-cohort (each participant measured in every period, individual "
        "autocorrelation 0.70) stepped-wedge cluster-randomised design with the clusters "
        "crossing from control to treatment over 3 steps (4 periods, the first with every "
        "cluster under control) and 10 participants per cluster per period, analysed by "
        "Zededa & Dirazu's two-sided Wald test of the treatment effect in a linear mixed "
        "model with fixed period effects and random cluster and cluster-by-period effects, "
        "cluster autocorrelation 0.90 (Vediri et al. 2016) (Zededa & Dirazu 2007; PASS 2026)");
    // No cohort is chosen here, which reads as cross-sectional, and the margin frame turns the
    // test one-sided. The participants come in as ready text, so 12.5 needs no rounding.
    choices = {{"correlation_structure", "exponential_decay"}, {"frame", "superiority_margin"}};
    const std::string decay = design_clause(reported, e.values(), "12.5");
    EXPECT_TRUE(decay.starts_with("in a cross-sectional stepped-wedge")) << decay;
    EXPECT_NE(decay.find("by Zededa & Dirazu's one-sided Wald test"), std::string::npos);
    EXPECT_TRUE(decay.ends_with(
        "a random cluster effect whose between-period correlation decays by a factor of 0.90 per "
        "period (Zirav et al. 2017) (Zededa & Dirazu 2007; PASS 2026)"))
        << decay;
    // With no correlation structure chosen the clause falls back to the plain random cluster
    // effect and leaves out the autocorrelations, although their rows are still supplied.
    choices = {{"frame", "equality_two_sided"}};
    EXPECT_TRUE(design_clause(reported, e.values(), "12.5")
                    .ends_with("two-sided Wald test of the treatment effect in a linear mixed "
                               "model with fixed period effects and a random cluster effect "
                               "(Zededa & Dirazu 2007; PASS 2026)"));
}

TEST(SteppedWedgeReporting, References) {
    // The two arguments shape the middle entry alone: the chapter number goes into both its key
    // and its citation, the title into its citation. The order of the three is fixed.
    const std::vector<Reference> refs = references("489", "Tests for Two Means");
    ASSERT_EQ(refs.size(), 3u);
    EXPECT_EQ(refs[0].key, "zededa2007");
    EXPECT_EQ(refs[1].key, "pass489");
    EXPECT_EQ(refs[1].citation,
              "NCSS, LLC. PASS 2026 Documentation, chapter 489: Tests for Two Means. Kaysville, "
              "Utah; 2026.");
    EXPECT_EQ(refs[2].key, "revodiz2016");
}

}  // namespace
}  // namespace sorvelt::cluster::stepped_wedge
