// Two proportions in a stepped-wedge trial through its contract: powers and
// sizes on both axes against R's generalised least squares fed with this
// method's variance and effect, the variance of one response by formula, the
// refusal of a treatment proportion outside [0, 1], the conversions of the
// effect and of the coefficient of variation, the derived rows and the
// sentence.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "methods/cluster/stepped_wedge_design.hpp"
#include "methods/cluster/stepped_wedge_proportions/stepped_wedge_proportions.hpp"
#include "methods/cluster/tests/power_inputs.hpp"
#include "methods/cluster/tests/size_checks.hpp"
#include "methods/cluster/tests/stepped_wedge_reference.hpp"
#include "methods/shared/tests/entered_values.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::cluster {
namespace {

using entered_values::Entered;
using refusal_text::refused_on;
using refusal_text::refused_param_of;
using stepped_wedge_proportions::sigma2;
using testing::ids;
using testing::Inputs;
using testing::shown;

// One constant instance serves every test, which works because the method holds no state.
const ClusterSteppedWedgeProportions method;

// The rows come from the included file as the initialisers of this array, so it takes its length
// from them.
constexpr testing::ControlledRow reference[] = {
#include "methods/cluster/stepped_wedge_proportions/tests/reference/stepped_wedge_proportions_reference.inc"
};

// The names must be spelled as the schema's options; sigma2 would take a misspelt one for the
// control's formula and the comparison would be made with the wrong variance.
constexpr const char* variances[] = {"null", "pooled", "group_average"};

TEST(ClusterSteppedWedgeProportions, PowersAndSizesOnBothAxesAgreeWithR) {
    // Fixes the size of the table first, so that a truncated reference file cannot pass with fewer
    // comparisons.
    ASSERT_EQ(std::size(reference), 24u);
    const testing::Tally tally =
        testing::expect_table_agrees(method, reference, "p_control", variances);
    // The tallies show that no row was passed over: all 24 are checked for clusters, and on the
    // other axis 22 sizes and 2 rows past the ceiling again make 24.
    EXPECT_EQ(tally.clusters, 24);
    EXPECT_EQ(tally.per_period, 22);
    EXPECT_EQ(tally.past_the_ceiling, 2);
}

TEST(ClusterSteppedWedgeProportions, TheVarianceOfOneResponseByFormula) {
    struct Case {
        const char* option;
        double p1, p2, sigma2;
    };
    // The second row moves P₁ to 0.9 and still expects 0.21, which shows that the control's
    // formula ignores it. At P₁ = 1 the treatment group adds nothing, so the average is 0.25/2 =
    // 0.125. The option "other" falls back on the control's 0.4 × 0.6 = 0.24.
    const Case cases[] = {
        {"null", 0.2, 0.3, 0.21},          {"null", 0.9, 0.3, 0.21},
        {"pooled", 0.2, 0.3, 0.25 * 0.75}, {"group_average", 0.2, 0.3, (0.21 + 0.16) / 2},
        {"group_average", 1, 0.5, 0.125},  {"other", 0.2, 0.4, 0.24},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(sigma2(c.option, c.p1, c.p2), c.sigma2) << c.option << " " << c.p1;
}

// One set of inputs is completed and then altered step by step, so the order of the statements
// matters: each check relies on the values left by those before it.
TEST(ClusterSteppedWedgeProportions, HandsTheDesignTheVarianceAndTheEffectAtP1) {
    Inputs in;
    in.nums = {{"steps", 10}, {"icc", 0.01}};
    in.sizes = {{"clusters", 10}, {"participants_per_cluster_period", 12}};
    in.choices = {{"variance_is", "total"}};
    EXPECT_EQ(refused_on(method.power(in.context())), "missing difference");
    in.nums["difference"] = 0.1;
    // The control proportion is what is missing now, yet the error still names the difference, the
    // one parameter inputs reports on.
    EXPECT_EQ(refused_on(method.power(in.context())), "missing difference");
    // The same gap that makes power fail leaves the ceiling empty.
    EXPECT_FALSE(method.power_ceiling(in.context(), "participants_per_cluster_period"));
    in.nums["p_control"] = 0.4;
    // With both proportions present this is the ten-step published example, matched to its five
    // decimals.
    EXPECT_NEAR(*method.power(in.context()), 0.69978, 5e-6);
    // The effect is P₁ − P₂ as computed, the variance P₂(1 − P₂).
    const double p1 = 0.4 + 0.1;
    // Compared for exact equality, so the effect has to be formed as P₁ − P₂ here too; passing 0.1
    // would differ in the last bits.
    EXPECT_EQ(*method.power(in.context()), *stepped_wedge::power(in.context(), 0.24, p1 - 0.4));

    // P₁ = 0 and P₁ = 1 are designs; beyond them the difference is refused.
    in.nums["difference"] = 0.6;
    EXPECT_TRUE(method.power(in.context()));
    in.nums["difference"] = -0.4;
    EXPECT_TRUE(method.power(in.context()));
    // 0.5, 0.75 and their sum 1.25 are exact in binary, so the message shows the proportion
    // without rounding noise.
    in.nums["p_control"] = 0.5;
    in.nums["difference"] = 0.75;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "difference: the treatment proportion P₂ + difference = 1.25 lies outside [0, 1]");
    // Every comparison with NaN is false, so a range test written as "below 0 or above 1" would
    // let this through. Only the refused parameter is checked, not the text.
    in.nums["difference"] = std::nan("");
    EXPECT_EQ(refused_param_of(method.power(in.context())), "difference");
    EXPECT_FALSE(method.power_ceiling(in.context(), "participants_per_cluster_period"));
}

TEST(ClusterSteppedWedgeProportions, ConversionsOfTheEffect) {
    // An empty difference marks an entry that lacks a value its variant needs.
    struct Case {
        const char* variant;
        IdMap<double> entered;
        std::optional<double> difference;
    };
    // The expected values are written as the formulas, in the method's own order of operations,
    // and not as rounded decimals. The last three cases each leave out one needed value: the
    // control proportion, the ratio, then the control proportion again.
    const Case cases[] = {
        {"difference", {{"difference", -0.1}}, -0.1},
        {"proportion", {{"p_control", 0.4}, {"p_treatment", 0.5}}, 0.5 - 0.4},
        {"ratio", {{"p_control", 0.05}, {"ratio", 0.6}}, 0.6 * 0.05 - 0.05},
        // OR 0.56 at P₂ 0.26: x = 0.56·0.26/0.74.
        {"odds_ratio",
         {{"p_control", 0.26}, {"odds_ratio", 0.56}},
         0.56 * 0.26 / 0.74 / (1 + 0.56 * 0.26 / 0.74) - 0.26},
        {"proportion", {{"p_treatment", 0.5}}, std::nullopt},
        {"ratio", {{"p_control", 0.05}}, std::nullopt},
        {"odds_ratio", {{"odds_ratio", 2}}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto d = Entered(c.entered).canonical(method, "effect", c.variant);
        // Stops the test on a mismatch, so that the comparison below never reads an empty
        // expectation.
        ASSERT_EQ(d.has_value(), c.difference.has_value()) << c.variant;
        if (d) {
            EXPECT_DOUBLE_EQ(*d, *c.difference) << c.variant;
        }
    }

    using Ids = std::vector<IdValue>;
    Entered e({{"p_control", 0.4}, {"difference", 0.1}});
    // The expectation is 0.5 − 0.4 and not 0.1, because the method returns P₁ − P₂ with its
    // rounding.
    EXPECT_EQ(method.from_canonical("effect", "difference", e.values()),
              (Ids{{"difference", 0.5 - 0.4}}));
    EXPECT_EQ(method.from_canonical("effect", "proportion", e.values()),
              (Ids{{"p_treatment", 0.5}}));
    EXPECT_DOUBLE_EQ((*method.from_canonical("effect", "ratio", e.values()))[0].value, 1.25);
    // Treatment odds of 1 over control odds of 0.4/0.6 make 1.5.
    EXPECT_DOUBLE_EQ((*method.from_canonical("effect", "odds_ratio", e.values()))[0].value,
                     1.0 / (0.4 / 0.6));
    // No ratio at P₂ = 0, no odds ratio at P₁ ∈ {0, 1} or P₂ = 0.
    struct Undefined {
        double p2, d;
        const char* variant;
    };
    // The last two cases reach P₁ = 0 and P₁ = 1, where the odds are zero or infinite.
    for (const Undefined& u :
         {Undefined{0, 0.2, "ratio"}, Undefined{0, 0.2, "odds_ratio"},
          Undefined{0.4, -0.4, "odds_ratio"}, Undefined{0.4, 0.6, "odds_ratio"}}) {
        e.nums = {{"p_control", u.p2}, {"difference", u.d}};
        EXPECT_EQ(method.from_canonical("effect", u.variant, e.values()), std::nullopt)
            << u.variant << " " << u.p2 << " " << u.d;
    }
    // P₁ = 0 has no odds ratio, as just checked, but its ratio to a positive control is a plain 0.
    e.nums = {{"p_control", 0.4}, {"difference", -0.4}};
    EXPECT_EQ(method.from_canonical("effect", "ratio", e.values()), (Ids{{"ratio", 0}}));
    e.nums.erase("p_control");
    e.nums["icc"] = 0.1;
    // An ICC needs no conversion of its own, yet nothing is returned, since both proportions are
    // required before the group is looked at.
    EXPECT_EQ(method.from_canonical("between_cluster", "icc", e.values()), std::nullopt);
    // Without the check on names this variant would be taken for an odds ratio. The control
    // proportion is absent here, so the test also shows that the name is judged before the values.
    EXPECT_EQ(method.to_canonical("effect", "log_odds", e.values()).error(),
              ComputeError::unknown_variant("effect", "log_odds"));
    // This refusal comes back from the shared design's conversion, which receives the variant
    // unchecked.
    EXPECT_EQ(method.to_canonical("between_cluster", "cv", e.values()).error(),
              ComputeError::unknown_variant("between_cluster", "cv"));
    EXPECT_EQ(method.to_canonical("design", "icc", e.values()).error(),
              ComputeError::unknown_group("design"));
    EXPECT_EQ(method.from_canonical("effect", "log_odds", e.values()), std::nullopt);
}

TEST(ClusterSteppedWedgeProportions, TheIccOfACoefficientOfVariationReadsTheChosenEffect) {
    // The schema's defaults: P₂ 0.3, difference −0.1, the control's variance
    // read as the within: ICC = (0.3c)²/(0.21 + (0.3c)²).
    Entered e({{"p_control", 0.3}, {"difference", -0.1}, {"outcome_cov", 0.5}});
    // τ² = 0.15² = 0.0225, so the ICC is 0.0225/0.2325 ≈ 0.0968.
    const double tau2 = (0.5 * 0.3) * (0.5 * 0.3);
    const double icc = tau2 / (0.21 + tau2);
    EXPECT_DOUBLE_EQ(*e.canonical(method, "between_cluster", "outcome_cov"), icc);
    // Feeds the ICC back to show that the two conversions undo each other and return the
    // coefficient 0.5.
    e.nums["icc"] = icc;
    EXPECT_DOUBLE_EQ(
        (*method.from_canonical("between_cluster", "outcome_cov", e.values()))[0].value, 0.5);
    // Read as the total, σ² already contains τ², so the ICC is 0.0225/0.21 ≈ 0.1071.
    e.choices["variance_is"] = "total";
    EXPECT_DOUBLE_EQ(*e.canonical(method, "between_cluster", "outcome_cov"), tau2 / 0.21);

    // Under the pooled variance the ICC follows the effect as entered: the
    // ratio 0.6 of 0.05 (P₁ 0.03) rather than the stale difference.
    e.choices = {{"variance", "pooled"}};
    e.variants = {{"effect", "ratio"}};
    // The stale difference would put P₁ at −0.05 and the pooled proportion at 0, which makes σ²
    // vanish and the ICC 1. The entered ratio gives a pooled proportion of 0.04, σ² = 0.0384 and
    // an ICC of about 0.0058, so the two readings cannot be confused.
    e.nums = {{"p_control", 0.05}, {"ratio", 0.6}, {"difference", -0.1}, {"outcome_cov", 0.3}};
    const double cv_tau2 = (0.3 * 0.05) * (0.3 * 0.05);
    const double pooled = sigma2("pooled", 0.6 * 0.05, 0.05);
    EXPECT_DOUBLE_EQ(*e.canonical(method, "between_cluster", "outcome_cov"),
                     cv_tau2 / (pooled + cv_tau2));
    // With no choices left the control's variance 0.0475 applies, and the ICC is about 0.0047.
    e.choices = {};
    EXPECT_DOUBLE_EQ(*e.canonical(method, "between_cluster", "outcome_cov"),
                     cv_tau2 / (0.05 * 0.95 + cv_tau2));
    // The stored difference is still there but does not replace the missing ratio. Nothing is
    // returned even under the control's formula, because response_variance asks for both
    // proportions.
    e.nums.erase("ratio");
    EXPECT_EQ(e.canonical(method, "between_cluster", "outcome_cov"), std::nullopt);
}

TEST(ClusterSteppedWedgeProportions, TheVarianceRowComesFirstWhenBothInputsArePresent) {
    Entered e({{"steps", 4}, {"icc", 0.05}, {"p_control", 0.3}, {"difference", -0.1}});
    // The schema's "within", as the engine fills it in.
    e.choices = {{"variance", "group_average"}, {"variance_is", "within"}};
    const IdMap<double> sizes{{"clusters", 24}, {"participants_per_cluster_period", 100}};
    std::vector<DerivedExtra> rows = method.derived_extras(e.values(), sizes);
    // The order of the ids is part of the check: this method's row leads and the shared rows
    // follow. The index 5 used below for the between-cluster variance depends on it.
    EXPECT_EQ(ids(rows),
              (std::vector<std::string>{"response_variance", "periods", "clusters_per_step",
                                        "participants_per_cluster", "participants_total",
                                        "between_cluster_variance", "within_cluster_variance",
                                        "outcome_cov_implied"}));
    EXPECT_DOUBLE_EQ(rows[0].value, (0.21 + 0.16) / 2);
    EXPECT_EQ(rows[0].label, "Variance of one response by the chosen formula");
    // σ² read as the within: τ² = ρσ²/(1 − ρ).
    EXPECT_DOUBLE_EQ(rows[5].value, 0.05 * rows[0].value / 0.95);
    for (const char* absent : {"p_control", "difference"}) {
        // A fresh copy each time, so that exactly one of the two inputs is missing in each round.
        Entered partial = e;
        partial.nums.erase(absent);
        // Without σ² the three rows on variances go along with this method's own, although the ICC
        // is still set; the four that follow from steps and sizes stay.
        EXPECT_EQ(ids(method.derived_extras(partial.values(), sizes)),
                  (std::vector<std::string>{"periods", "clusters_per_step",
                                            "participants_per_cluster", "participants_total"}))
            << absent;
    }
}

TEST(ClusterSteppedWedgeProportions, Sentence) {
    const IdMap<std::string> none;
    const IdMap<std::string> choices{{"variance", "pooled"}};
    // The total is deliberately not 14 × 6 × 20 = 1680: finding 2400 in the sentence shows that
    // the figure is quoted from the row and not recomputed.
    const std::vector<AssumptionRow> rows = {shown("participants_total", 2400, "2400"),
                                             shown("p_control", 0.26, "0.26")};
    const Reported reported{Selection{none, choices}, rows, InferenceTarget::sample_size};
    const DesignSize size{
        {{"clusters", SizeStage::analysed, 14, 14, true},
         {"participants_per_cluster_period", SizeStage::analysed, 20, 20, false}}};
    CanonicalSet values;
    // The treatment proportion appears in no row, so the sentence has to derive 0.26 − 0.0955 =
    // 0.1645 from these values.
    values.nums = {
        {"p_control", 0.26}, {"difference", -0.0955}, {"icc", 0.1}, {"alpha", 0.05}, {"steps", 5}};
    // The whole text is compared, shared design clause included, so a change of wording there
    // shows up here too. The achieved power 0.8123 is printed as 81.2%.
    EXPECT_EQ(method.justification(values, size, reported, 0.8123),
              "A trial requires 14 clusters (2400 participants in all) to detect a change in the "
              "proportion from 0.26 under control to 0.1645 under treatment with 81.2% power at a "
              "significance level of 0.05, with an intracluster correlation of 0.1 and the "
              "variance of a response taken from the pooled proportion, in a cross-sectional "
              "stepped-wedge cluster-randomised design with the clusters crossing from control to "
              "treatment over 5 steps (6 periods, the first with every cluster under control) and "
              "20 participants per cluster per period, analysed by Zededa & Dirazu's two-sided "
              "Wald test of the treatment effect in a linear mixed model with fixed period "
              "effects and a random cluster effect (Zededa & Dirazu 2007; PASS 2026).");
    // Covers the two remaining formulas and an unknown option, which must read as the control
    // proportion just as sigma2 computes it.
    for (const auto& [option, clause] :
         {std::pair{"group_average", "the average of the two groups' variances"},
          std::pair{"null", "the control proportion"},
          std::pair{"other", "the control proportion"}}) {
        const IdMap<std::string> chosen{{"variance", option}};
        const Reported r{Selection{none, chosen}, rows, InferenceTarget::sample_size};
        // The words on either side pin the clause to its place, so that a match elsewhere in the
        // sentence does not count.
        EXPECT_NE(method.justification(values, size, r, 0.8)
                      .find(std::string("taken from ") + clause + ", in a"),
                  std::string::npos)
            << option;
    }
}

}  // namespace
}  // namespace sorvelt::cluster
