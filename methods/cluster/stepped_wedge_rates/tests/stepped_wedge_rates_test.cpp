// Two Poisson rates in a stepped-wedge trial through its contract: powers
// and sizes on both axes against R's generalised least squares fed with this
// method's variance and effect, the variance of one observation by formula,
// the refusal of a treatment rate that is not positive, the conversions of
// the effect and of the coefficient of variation, the derived rows and the
// sentence with the ratio it computes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "methods/cluster/stepped_wedge_design.hpp"
#include "methods/cluster/stepped_wedge_rates/stepped_wedge_rates.hpp"
#include "methods/cluster/tests/power_inputs.hpp"
#include "methods/cluster/tests/size_checks.hpp"
#include "methods/cluster/tests/stepped_wedge_reference.hpp"
#include "methods/shared/tests/entered_values.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::cluster {
namespace {

using entered_values::Entered;
using refusal_text::refused_on;
using stepped_wedge_rates::sigma2;
using testing::ids;
using testing::Inputs;
using testing::shown;

const ClusterSteppedWedgeRates method;

// The table's rows are pulled in as the array's initialisers, so the included file must hold
// nothing but row entries.
constexpr testing::ControlledRow reference[] = {
#include "methods/cluster/stepped_wedge_rates/tests/reference/stepped_wedge_rates_reference.inc"
};

constexpr const char* variances[] = {"sqrt_average", "null", "group_average"};

TEST(ClusterSteppedWedgeRates, PowersAndSizesOnBothAxesAgreeWithR) {
    // Stops at once if the included table has gained or lost rows, before the tallies below are
    // compared.
    ASSERT_EQ(std::size(reference), 24u);
    const testing::Tally tally =
        testing::expect_table_agrees(method, reference, "rate_control", variances);
    // The tallies prove that rows were really checked and not skipped. On the per-period axis, 21
    // solved rows and 3 past the ceiling account for all 24.
    EXPECT_EQ(tally.clusters, 24);
    EXPECT_EQ(tally.per_period, 21);
    EXPECT_EQ(tally.past_the_ceiling, 3);
}

TEST(ClusterSteppedWedgeRates, TheVarianceOfOneObservationByFormula) {
    // Worked out independently of `sigma2`, from the rates of the harms example: 0.021 and 0.75 ×
    // 0.021 = 0.01575.
    const double root = (std::sqrt(0.021) + std::sqrt(0.01575)) / 2;
    struct Case {
        const char* option;
        double l1, l2, sigma2;
    };
    // "other" pins the fallback to the square-root formula. The second "null" row changes λ₁ to 3
    // to show that it has no influence, and (1.2 + 1.5)/2 = 1.35.
    const Case cases[] = {
        {"sqrt_average", 0.01575, 0.021, root * root},
        {"other", 0.01575, 0.021, root * root},
        {"null", 0.01575, 0.021, 0.021},
        {"null", 3, 0.021, 0.021},
        {"group_average", 1.2, 1.5, 1.35},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(sigma2(c.option, c.l1, c.l2), c.sigma2) << c.option << " " << c.l1;
}

TEST(ClusterSteppedWedgeRates, HandsTheDesignTheVarianceAndTheEffectAtTheTreatmentRate) {
    Inputs in;
    in.nums = {{"steps", 10}, {"icc", 0.007}};
    in.sizes = {{"clusters", 20}, {"participants_per_cluster_period", 260}};
    in.choices = {{"variance_is", "total"}};
    // Neither rate input is set yet. The next check adds the control rate alone and expects the
    // same message.
    EXPECT_EQ(refused_on(method.power(in.context())), "missing difference");
    in.nums["rate_control"] = 0.021;
    EXPECT_EQ(refused_on(method.power(in.context())), "missing difference");
    in.nums["difference"] = 0.021 * 0.75 - 0.021;
    // The published power of the harms example at 260 patient-days, to the precision it is printed
    // with.
    EXPECT_NEAR(*method.power(in.context()), 0.77569, 5e-6);
    const double l1 = 0.021 + in.nums["difference"];
    // Exact equality is intended: the effect is formed as λ₁ − λ₂ from the rounded λ₁, just as
    // `inputs` does. Passing the raw difference could differ in the last bit.
    EXPECT_EQ(*method.power(in.context()),
              *stepped_wedge::power(in.context(), sigma2("sqrt_average", l1, 0.021), l1 - 0.021));

    // Leaves a treatment rate of about 0.001, small but positive, so it must be accepted.
    in.nums["difference"] = -0.02;
    EXPECT_TRUE(method.power(in.context()));
    // Cancels the control rate exactly, which tests the boundary: zero itself is refused.
    in.nums["difference"] = -0.021;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "difference: the treatment rate λ₂ + difference = 0 is not positive");
    // 0.5 and −0.75 are exact in binary, so the message shows a clean −0.25, written with a true
    // minus sign and not a hyphen.
    in.nums["rate_control"] = 0.5;
    in.nums["difference"] = -0.75;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "difference: the treatment rate λ₂ + difference = \u22120.25 is not positive");
    // The same inputs that `power` refuses give an empty ceiling and no error.
    EXPECT_FALSE(method.power_ceiling(in.context(), "participants_per_cluster_period"));
}

TEST(ClusterSteppedWedgeRates, Conversions) {
    struct Case {
        const char* variant;
        IdMap<double> entered;
        std::optional<double> difference;
    };
    // The first row has no control rate and still converts. The last two each lack one entry they
    // need, so the result is empty.
    const Case cases[] = {
        {"difference", {{"difference", -0.00525}}, -0.00525},
        {"rate", {{"rate_control", 1.5}, {"rate_treatment", 1.2}}, 1.2 - 1.5},
        {"ratio", {{"rate_control", 0.021}, {"ratio", 0.75}}, 0.75 * 0.021 - 0.021},
        {"rate", {{"rate_treatment", 1.2}}, std::nullopt},
        {"ratio", {{"rate_control", 0.021}}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto d = Entered(c.entered).canonical(method, "effect", c.variant);
        // Fatal on purpose: it ensures that when `d` holds a value, the expected one does too
        // before both are dereferenced.
        ASSERT_EQ(d.has_value(), c.difference.has_value()) << c.variant;
        if (d) {
            EXPECT_DOUBLE_EQ(*d, *c.difference) << c.variant;
        }
    }

    using Ids = std::vector<IdValue>;
    Entered e({{"rate_control", 1.5}, {"difference", -0.3}});
    EXPECT_EQ(method.from_canonical("effect", "rate", e.values()), (Ids{{"rate_treatment", 1.2}}));
    EXPECT_DOUBLE_EQ((*method.from_canonical("effect", "ratio", e.values()))[0].value, 0.8);
    // Expects 1.2 − 1.5, not −0.3: the difference is rebuilt from the rounded treatment rate, and
    // the two differ in the last binary digit.
    EXPECT_EQ(method.from_canonical("effect", "difference", e.values()),
              (Ids{{"difference", 1.2 - 1.5}}));
    // A control rate of zero has no ratio, though the treatment rate of 0.3 is valid.
    e.nums = {{"rate_control", 0}, {"difference", 0.3}};
    EXPECT_EQ(method.from_canonical("effect", "ratio", e.values()), std::nullopt);

    // A coefficient of variation beside the ratio the form defaults to: τ =
    // 0.2·1.5 against σ² = ((√1.5 + √1.2)/2)², read as the total.
    e.nums = {{"rate_control", 1.5}, {"ratio", 0.8}, {"outcome_cov", 0.2}};
    // τ² = 0.3² = 0.09, and σ² is about 1.346, so the ICC expected below is about 0.067.
    const double tau2 = (0.2 * 1.5) * (0.2 * 1.5);
    const double icc = tau2 / sigma2("sqrt_average", 0.8 * 1.5, 1.5);
    EXPECT_DOUBLE_EQ(*e.canonical(method, "between_cluster", "outcome_cov"), icc);
    // The ratio of 0.8 is still among the entries but must now be ignored. With both rates at 1.5
    // the square-root formula gives 1.5, hence an ICC of 0.09 / 1.5 = 0.06.
    e.variants = {{"effect", "rate"}};
    e.nums["rate_treatment"] = 1.5;
    EXPECT_DOUBLE_EQ(*e.canonical(method, "between_cluster", "outcome_cov"), tau2 / 1.5);
    // The way back, now from canonical values only: the ICC just computed must return the
    // coefficient 0.2 it came from.
    e.nums = {{"rate_control", 1.5}, {"difference", -0.3}, {"icc", icc}};
    EXPECT_DOUBLE_EQ(
        (*method.from_canonical("between_cluster", "outcome_cov", e.values()))[0].value, 0.2);
    // A treatment rate below 0 has no square root: no coefficient, no ICC.
    e.nums["difference"] = -2;
    EXPECT_EQ(method.from_canonical("between_cluster", "outcome_cov", e.values()), std::nullopt);

    // Unknown names are errors even though the entries present could have been converted, which
    // sets them apart from the empty results above.
    EXPECT_EQ(method.to_canonical("effect", "odds_ratio", e.values()).error(),
              ComputeError::unknown_variant("effect", "odds_ratio"));
    EXPECT_EQ(method.to_canonical("between_cluster", "cv", e.values()).error(),
              ComputeError::unknown_variant("between_cluster", "cv"));
    EXPECT_EQ(method.to_canonical("rates", "ratio", e.values()).error(),
              ComputeError::unknown_group("rates"));
}

TEST(ClusterSteppedWedgeRates, TheVarianceRowComesFirstWhenBothInputsArePresent) {
    Entered e({{"steps", 5}, {"icc", 0.1}, {"rate_control", 1.5}, {"difference", -0.3}});
    // With "null" the variance is the control rate itself, so the first row must read exactly 1.5.
    e.choices = {{"variance", "null"}};
    const IdMap<double> sizes{{"clusters", 11}, {"participants_per_cluster_period", 20}};
    const std::vector<DerivedExtra> rows = method.derived_extras(e.values(), sizes);
    EXPECT_EQ(ids(rows),
              (std::vector<std::string>{"observation_variance", "periods", "clusters_per_step",
                                        "extra_clusters", "participants_per_cluster",
                                        "participants_total", "between_cluster_variance",
                                        "within_cluster_variance", "outcome_cov_implied"}));
    EXPECT_EQ(rows[0].value, 1.5);
    EXPECT_EQ(rows[0].label, "Variance of one observation by the chosen formula");
    // Removing either input removes σ² and the rows built on it. The size rows go too, because no
    // sizes are passed, and "periods" remains since it needs only the steps.
    for (const char* absent : {"rate_control", "difference"}) {
        Entered partial = e;
        partial.nums.erase(absent);
        EXPECT_EQ(ids(method.derived_extras(partial.values(), {})),
                  (std::vector<std::string>{"periods"}))
            << absent;
    }
    // A negative treatment rate under the square-root formula gives no
    // variance to show, rather than a row that is not a number.
    e.choices.clear();
    // The choice had to be cleared first: under "null" the variance would still be 1.5 whatever
    // the difference. The treatment rate is now −0.5.
    e.nums["difference"] = -2;
    EXPECT_EQ(ids(method.derived_extras(e.values(), {})), (std::vector<std::string>{"periods"}));
}

TEST(ClusterSteppedWedgeRates, SentenceAndAxis) {
    const IdMap<std::string> none;
    const IdMap<std::string> choices;
    // 11 clusters × 6 periods × 20 participants = 1320; five steps make six periods because the
    // first is all control.
    const std::vector<AssumptionRow> rows = {shown("participants_total", 1320, "1320"),
                                             shown("rate_control", 1.5, "1.5")};
    const Reported reported{Selection{none, choices}, rows, InferenceTarget::sample_size};
    const DesignSize size{
        {{"clusters", SizeStage::analysed, 11, 11, true},
         {"participants_per_cluster_period", SizeStage::analysed, 20, 20, false}}};
    CanonicalSet values;
    // No treatment rate or ratio is supplied, so the 1.2 and 0.8 in the sentence have to be
    // computed from the difference.
    values.nums = {{"rate_control", 1.5},
                   {"difference", 1.2 - 1.5},
                   {"icc", 0.1},
                   {"alpha", 0.05},
                   {"steps", 5}};
    // Compared as a whole, so a change to the shared design clause also shows up here. The
    // achieved 0.8123 is printed as 81.2%.
    EXPECT_EQ(method.justification(values, size, reported, 0.8123),
              "A trial requires 11 clusters (1320 participants in all) to detect a change in the "
              "event rate from 1.5 under control to 1.2 under treatment (a rate ratio of 0.8) with "
              "81.2% power at a significance level of 0.05, with an intracluster correlation of "
              "0.1 and the variance of an observation taken as the squared average of the two "
              "rates' square roots, in a cross-sectional stepped-wedge cluster-randomised design "
              "with the clusters crossing from control to treatment over 5 steps (6 periods, the "
              "first with every cluster under control) and 20 participants per cluster per "
              "period, analysed by Zededa & Dirazu's two-sided Wald test of the treatment effect "
              "in a linear mixed model with fixed period effects and a random cluster effect "
              "(Zededa & Dirazu 2007; PASS 2026).");
    const ParameterSchema schema = method.schema();
    // Guards the position that `schema` relies on when it relabels the second axis: a reordering
    // of the shared axes would put the exposure label on the wrong one.
    EXPECT_EQ(schema.size_axes.at(1).id, "participants_per_cluster_period");
    EXPECT_EQ(schema.size_axes.at(1).label,
              "Exposure per cluster per period (m: participants or person-time)");
    // Entry by ratio and computation by difference are separate settings, so each is checked.
    EXPECT_EQ(schema.groups.at(0).default_variant, "ratio");
    EXPECT_EQ(schema.groups.at(0).canonical_variant, "difference");
}

}  // namespace
}  // namespace sorvelt::cluster
