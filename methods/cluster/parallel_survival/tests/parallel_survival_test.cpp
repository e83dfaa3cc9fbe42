// The log-rank test in a parallel cluster trial through its contract:
// powers and sizes on both axes against R and rpact's Freedman events, the
// published design either side of Gao's sizes, the refusals in their order,
// Freedman's one-tailed power, the conversions, the derived rows, the
// warning and the sentence.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/i18n/format_num.hpp"
#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/cluster/parallel_parts.hpp"
#include "methods/cluster/parallel_survival/parallel_survival.hpp"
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

// One constant instance serves all the tests; each test passes its design in through the inputs.
const ClusterParallelSurvival method;

// One row is a design with its expected power and, for the same inputs, the sizes that reach
// target. A clusters or cluster_size that is not positive marks an axis with no expected answer,
// and the first test skips it.
struct Reference {
    double s1, hr, icc, k, m, r, alpha, power, target, events;
    std::int64_t clusters, cluster_size;
};

// The included file supplies the initialisers, so its columns must follow the order of the fields
// above.
constexpr Reference reference[] = {
#include "methods/cluster/parallel_survival/tests/reference/parallel_survival_reference.inc"
};

// PASS 699's first example at 5 clusters of 4 per arm.
Inputs pass_example() {
    // The hazard ratio is written as the quotient of logarithms, about 0.736966, because the
    // rounded 0.737 would shift the powers that are compared to many decimals. No allocation ratio
    // is set, which read takes as 1.
    Inputs in;
    in.nums = {
        {"survival_control", 0.5}, {"hazard_ratio", std::log(0.6) / std::log(0.5)}, {"icc", 0.2}};
    in.sizes = {{"clusters_per_arm", 5}, {"cluster_size", 4}};
    return in;
}

TEST(ClusterParallelSurvival, PowersAndSizesOnBothAxesAgreeWithRAndRpact) {
    // A reference file cut short would otherwise pass unnoticed, since the loop below would just
    // run fewer times.
    ASSERT_EQ(std::size(reference), 64u);
    // The method's own axis, which starts at two clusters per arm.
    const SizeAxis clusters = clusters_axis();
    const SizeAxis cluster_size = testing::average_cluster_size_axis();
    // The counters record how many rows really reached a solver, as both searches are conditional.
    int solved_clusters = 0;
    int solved_sizes = 0;
    for (const Reference& r : reference) {
        Inputs in;
        in.nums = {{"survival_control", r.s1},
                   {"hazard_ratio", r.hr},
                   {"icc", r.icc},
                   {"allocation_ratio", r.r}};
        in.sizes = {{"clusters_per_arm", r.k}, {"cluster_size", r.m}};
        in.analysis.alpha = r.alpha;
        const auto power = method.power(in.context());
        ASSERT_TRUE(power) << power.error().text();
        EXPECT_NEAR(*power, r.power, 1e-14) << r.s1 << " " << r.hr << " " << r.icc;

        // The search holds the cluster size at the row's value and looks for the smallest whole
        // number of clusters reaching target; the next block swaps the two roles.
        if (r.clusters > 0) {
            expect_solved_whole(method, in, r.target, {{"cluster_size", r.m}}, clusters, r.clusters,
                                Message() << r.s1 << " " << r.hr << " " << r.icc);
            ++solved_clusters;
        }
        if (r.cluster_size > 0) {
            expect_solved_whole(method, in, r.target, {{"clusters_per_arm", r.k}}, cluster_size,
                                r.cluster_size, Message() << r.s1 << " " << r.hr << " " << r.icc);
            ++solved_sizes;
        }
    }
    // These floors fail the test if the reference rows lose their sizes and the searches above are
    // silently skipped.
    EXPECT_GE(solved_clusters, 60);
    EXPECT_GE(solved_sizes, 20);
}

TEST(ClusterParallelSurvival, ThePublishedDesignsStepByStep) {
    // PASS 699's first row: HR 0.73697, a design effect of 1.6 and 18 events.
    Inputs in = pass_example();
    // derived_extras reads entered values and not a power context, so the same inputs are wrapped
    // a second time.
    Entered e(in.nums);
    const std::vector<DerivedExtra> rows = method.derived_extras(e.values(), in.sizes);
    EXPECT_NEAR(in.nums["hazard_ratio"], 0.73697, 5e-6);
    // The design effect is 1 + 3 · 0.2 = 1.6 and the events are 20 · 0.5 + 20 · 0.4 = 18. The
    // power then follows from 18 / 1.6 = 11.25 effective events: √11.25 · 0.263 / 1.737 is 0.508,
    // and Φ(0.508 − 1.960) is 0.0733.
    EXPECT_DOUBLE_EQ(rows[0].value, 1.6);
    EXPECT_NEAR(rows[1].value, 18, 1e-12);
    EXPECT_NEAR(*method.power(in.context()), 0.07325, 5e-6);

    // Gao's design crosses 80% between 81 and 82 clusters per arm at ρ 0.05,
    // between 85 and 86 at ρ 0.1.
    struct Case {
        double icc, k, power;
    };
    // The published examples fix only the size found; these pairs fix the power on each side of
    // it. The closest is 85 clusters at 0.7998, short of 80% by 0.0002, so the tolerance of 5e-5
    // still tells the two sides apart.
    const Case gao[] = {
        {0.05, 81, 0.7991}, {0.05, 82, 0.8039}, {0.1, 85, 0.7998}, {0.1, 86, 0.8044}};
    for (const Case& c : gao) {
        Inputs g;
        g.nums = {{"survival_control", 0.75},
                  {"hazard_ratio", std::log(0.6) / std::log(0.75)},
                  {"icc", c.icc}};
        g.sizes = {{"clusters_per_arm", c.k}, {"cluster_size", 2}};
        EXPECT_NEAR(*method.power(g.context()), c.power, 5e-5) << c.icc << " " << c.k;
    }
}

TEST(ClusterParallelSurvival, FreedmansPowerCountsTheTailOfTheEffectOnly) {
    // Without clustering (ρ 0, or clusters of one) the power is Freedman's on
    // the expected events.
    const double z = dist::norm_quantile(0.975);
    // The two pairs reach a design effect of 1 by different routes: 1 + 3 · 0 and 1 + 0 · 0.3. The
    // second shows that a correlation has no influence when each cluster holds one person.
    for (const auto& [icc, m] : {std::pair{0.0, 4.0}, std::pair{0.3, 1.0}}) {
        Inputs in = pass_example();
        in.nums["icc"] = icc;
        in.sizes["cluster_size"] = m;
        const double hr = in.nums["hazard_ratio"];
        // The factors 0.5 and 0.4 are the event proportions 1 − S₁ and 1 − S₂, giving 18 events
        // for clusters of 4 and 4.5 for clusters of 1.
        const double events = 5 * m * 0.5 + 5 * m * 0.4;
        const double expected =
            dist::norm_cdf(std::sqrt(events * (1 - hr) * (1 - hr) / ((1 + hr) * (1 + hr))) - z);
        EXPECT_NEAR(*method.power(in.context()), expected, 1e-15) << icc << " " << m;
    }
    // Next to no effect the power tends to α/2, not α.
    Inputs near = pass_example();
    // 1.0001 is far enough from 1 to be answered, yet it moves the power by only about 1e-5 from
    // 0.025. Counting both tails would give about 0.05 and fail.
    near.nums["hazard_ratio"] = 1.0001;
    EXPECT_NEAR(*method.power(near.context()), 0.025, 1e-4);
    // HR and 1/HR expect different events, so their powers differ.
    Inputs inverse = pass_example();
    // With equal arms (1 − HR)²/(1 + HR)² is the same for HR and 1/HR, so the gap comes from the
    // events alone: about 22.2 for the inverse against 18, or powers near 0.081 and 0.073.
    inverse.nums["hazard_ratio"] = 1 / inverse.nums["hazard_ratio"];
    EXPECT_GT(std::fabs(*method.power(inverse.context()) - *method.power(pass_example().context())),
              1e-3);
}

TEST(ClusterParallelSurvival, RefusalsInTheirOrder) {
    // expected is "missing" and the id for an absent input, the id and the reason for a refused
    // one, and "answered" when power returns a number.
    struct Case {
        const char* what;
        IdMap<double> nums;
        IdMap<double> sizes;
        std::string expected;
    };
    // Each case alters a single input of this accepted design, so the reply can be traced to that
    // input.
    const Inputs base = pass_example();
    const std::string no_effect =
        "hazard_ratio: a hazard ratio of 1 is no effect, and no number of clusters detects it";
    // The cases sit close to either side of the limits. NaN fails every ordered comparison, so the
    // check has to be written to refuse it. 1 + 1e-13 falls within the 1e-12 band around 1 and
    // 1.001 does not. 1.99 clusters are refused without being rounded up, while exactly 2
    // clusters, or 1 participant per cluster, are accepted.
    const Case cases[] = {
        {"no S1", without(base.nums, "survival_control"), base.sizes, "missing survival_control"},
        {"no HR", without(base.nums, "hazard_ratio"), base.sizes, "missing hazard_ratio"},
        {"no icc", without(base.nums, "icc"), base.sizes, "missing icc"},
        {"no clusters", base.nums, without(base.sizes, "clusters_per_arm"),
         "missing clusters_per_arm"},
        {"no size", base.nums, without(base.sizes, "cluster_size"), "missing cluster_size"},
        {"S1 1", with(base.nums, "survival_control", 1), base.sizes,
         "survival_control: the control survival probability must be strictly between 0 and 1"},
        {"S1 nan", with(base.nums, "survival_control", std::nan("")), base.sizes,
         "survival_control: the control survival probability must be strictly between 0 and 1"},
        {"HR 0", with(base.nums, "hazard_ratio", 0), base.sizes,
         "hazard_ratio: the hazard ratio must be positive"},
        {"HR 1 + 1e-13", with(base.nums, "hazard_ratio", 1 + 1e-13), base.sizes, no_effect},
        {"HR 1.001", with(base.nums, "hazard_ratio", 1.001), base.sizes, "answered"},
        {"icc 1", with(base.nums, "icc", 1), base.sizes,
         "icc: the intracluster correlation must be at least 0 and below 1"},
        {"1.99 clusters", base.nums, with(base.sizes, "clusters_per_arm", 1.99),
         "clusters_per_arm: at least two clusters per arm are required for a between-cluster "
         "comparison"},
        {"2 clusters", base.nums, with(base.sizes, "clusters_per_arm", 2), "answered"},
        {"0.99 per cluster", base.nums, with(base.sizes, "cluster_size", 0.99),
         "cluster_size: a cluster must hold at least one participant"},
        {"1 per cluster", base.nums, with(base.sizes, "cluster_size", 1), "answered"},
    };
    for (const Case& c : cases) {
        Inputs in;
        in.nums = c.nums;
        in.sizes = c.sizes;
        EXPECT_EQ(refused_on(method.power(in.context())), c.expected) << c.what;
    }

    // The proportion surviving on treatment equal to the control one is a
    // hazard ratio of 1, refused as no effect.
    Entered same({{"survival_control", 0.5}, {"survival_treatment", 0.5}});
    Inputs in = pass_example();
    // ln 0.5 / ln 0.5 is exactly 1, so the conversion itself succeeds and the refusal comes from
    // power.
    in.nums["hazard_ratio"] = *same.canonical(method, "effect", "survival");
    EXPECT_EQ(refused_on(method.power(in.context())), no_effect);
}

TEST(ClusterParallelSurvival, Conversions) {
    Entered e({{"survival_control", 0.5}, {"survival_treatment", 0.6}});
    EXPECT_DOUBLE_EQ(*e.canonical(method, "effect", "survival"), std::log(0.6) / std::log(0.5));
    // ln 1 is 0, which would make the hazard ratio 0, outside its range; the conversion yields no
    // value instead.
    e.nums["survival_treatment"] = 1;
    EXPECT_EQ(e.canonical(method, "effect", "survival"), std::nullopt);
    // An unknown group or variant is an error, which differs from a known one whose inputs give no
    // value.
    EXPECT_FALSE(method.to_canonical("group", "survival", e.values()));
    EXPECT_FALSE(method.to_canonical("effect", "median", e.values()));

    // The way back is S₁^HR, here 0.5² = 0.25. The hazard_ratio variant hands its number back
    // unchanged and so does not need S₁; without S₁ the survival variant has no answer.
    Entered canonical({{"survival_control", 0.5}, {"hazard_ratio", 2}});
    EXPECT_DOUBLE_EQ(method.from_canonical("effect", "survival", canonical.values())->at(0).value,
                     0.25);
    EXPECT_EQ(method.from_canonical("effect", "hazard_ratio", canonical.values())->at(0).value, 2);
    canonical.nums.erase("survival_control");
    EXPECT_EQ(method.from_canonical("effect", "survival", canonical.values()), std::nullopt);
    EXPECT_EQ(method.effect_null(), std::nullopt);
}

TEST(ClusterParallelSurvival, DerivedRows) {
    // Xie and Waksman: 100 clusters per arm of an average 2.7.
    Entered e({{"survival_control", 0.223},
               {"hazard_ratio", std::log(0.129) / std::log(0.223)},
               {"icc", 0.2}});
    const std::vector<DerivedExtra> rows =
        method.derived_extras(e.values(), {{"clusters_per_arm", 100}, {"cluster_size", 2.7}});
    // This must stop the test on a wrong count, because the loop below indexes ids, which has five
    // entries, by the number of rows.
    ASSERT_EQ(rows.size(), 5u);
    const char* ids[] = {"design_effect", "expected_events", "events_individually_randomised",
                         "clusters_total", "participants_total"};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].id, ids[i]);
    EXPECT_DOUBLE_EQ(rows[0].value, 1.34);
    // The events use the average as it stands, 100 · 2.7 = 270 people per arm, and come to 444.96.
    // Divided by 1.34 they are the 332.06 an individually randomised trial would need for the same
    // power.
    EXPECT_NEAR(rows[1].value, 270 * (0.777 + 0.871), 1e-9);
    EXPECT_NEAR(rows[2].value, rows[1].value / 1.34, 1e-12);
    EXPECT_EQ(rows[3].value, 200);
    // Each cluster counts as 3.
    EXPECT_EQ(rows[4].value, 600);

    // A ratio of 2 leaves 10 control clusters and makes 20 treated ones. The additional
    // clusters_treatment row goes in before clusters_total, so the totals move down one place.
    e.nums["allocation_ratio"] = 2;
    const std::vector<DerivedExtra> unequal =
        method.derived_extras(e.values(), {{"clusters_per_arm", 10}, {"cluster_size", 3}});
    ASSERT_EQ(unequal.size(), 6u);
    EXPECT_EQ(unequal[3].id, "clusters_treatment");
    EXPECT_EQ(unequal[3].value, 20);
    EXPECT_EQ(unequal[4].value, 30);
    EXPECT_EQ(unequal[5].value, 90);
    // A ratio this close to 1 counts as equal arms, so rounding error in the ratio does not bring
    // back the row for the treated arm.
    e.nums["allocation_ratio"] = 1 + 1e-13;
    EXPECT_EQ(
        method.derived_extras(e.values(), {{"clusters_per_arm", 10}, {"cluster_size", 3}}).size(),
        5u);
    // No rows where the design is refused or incomplete.
    EXPECT_TRUE(method.derived_extras(e.values(), {{"clusters_per_arm", 10}}).empty());
    // A hazard ratio of 1 is refused when the design is read, and the refusal shows here as an
    // empty list, not as an error.
    e.nums["hazard_ratio"] = 1;
    EXPECT_TRUE(
        method.derived_extras(e.values(), {{"clusters_per_arm", 10}, {"cluster_size", 3}}).empty());
}

TEST(ClusterParallelSurvival, AlwaysWarnsOfFewClustersInTheNormalApproximationsWording) {
    // The warning goes by the clusters of both arms together: 5 per arm are 10 in all and draw it,
    // 14 per arm are 28 and do not. The exact threshold between them is not fixed by this test.
    Inputs in = pass_example();
    const std::vector<Warning> warnings = method.warnings(in.context());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].message.starts_with(
        "With 10 clusters in all, the normal approximation behind this calculation is "
        "optimistic."));
    in.sizes["clusters_per_arm"] = 14;
    EXPECT_TRUE(method.warnings(in.context()).empty());
}

TEST(ClusterParallelSurvival, Sentence) {
    const IdMap<std::string> none;
    // There is no row for the hazard ratio, so the sentence has to fall back on its canonical
    // value, 1.3633, while the control proportion takes its row's text, 22.3%.
    const std::vector<AssumptionRow> rows = {shown("participants_total", 600, "600"),
                                             shown("expected_events", 444.96, "444.96"),
                                             shown("survival_control", 0.223, "22.3%")};
    const Reported reported{Selection{none, none}, rows, InferenceTarget::power};
    // The cluster size carries both 3 and 2.7. The sentence must show the 2.7, and the total of
    // 600 comes from the participants_total row.
    const DesignSize size{{{"clusters_per_arm", SizeStage::analysed, 100, 100, true},
                           {"cluster_size", SizeStage::analysed, 3, 2.7, false}}};
    CanonicalSet values;
    values.nums = {
        {"survival_control", 0.223}, {"hazard_ratio", 1.3633}, {"icc", 0}, {"alpha", 0.05}};
    // The whole sentence is compared, so any change of wording shows here. The treated proportion
    // is formatted by the same number formatter the messages use, which avoids writing its digits
    // out by hand.
    EXPECT_EQ(
        method.justification(values, size, reported, 0.90213),
        "A parallel cluster-randomised trial requires 100 clusters per arm (200 in all), with "
        "2.7 participants in each (600 in all), to detect a hazard ratio of 1.3633 — a "
        "proportion surviving of " +
            engine::format_num(std::pow(0.223, 1.3633)) +
            " against 22.3% on control — with 90.2% power at a two-sided significance level "
            "of 0.05, assuming an intracluster correlation of the event indicator of 0. It "
            "expects 444.96 events, which is Freedman's requirement inflated by the design "
            "effect (PASS chapter 699; Xie and Waksman 2003; Gao and colleagues 2015).");
    values.nums["allocation_ratio"] = 2;
    // An empty list of rows leaves no expected_events to display, which sends justification down
    // its other message.
    const std::vector<AssumptionRow> bare;
    const Reported without{Selection{none, none}, bare, InferenceTarget::power};
    const DesignSize ten{{{"clusters_per_arm", SizeStage::analysed, 10, 10, true}}};
    const std::string text = method.justification(values, ten, without, 0.5);
    EXPECT_NE(text.find("requires 10 control clusters and 20 treatment clusters (30 in all)"),
              std::string::npos)
        << text;
    // Without the events row there is no count to state.
    EXPECT_EQ(text.find("It expects"), std::string::npos) << text;
    EXPECT_NE(text.find("intracluster correlation of the event indicator of 0, the events being "
                        "Freedman's requirement inflated by the design effect (PASS chapter 699;"),
              std::string::npos)
        << text;
    // The language holds for as long as this object lives, so it needs a name and must come after
    // the English checks. The French text shows that the message without events has its own
    // translation.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const std::string fr = method.justification(values, ten, without, 0.5);
    EXPECT_EQ(fr.find("prévoit"), std::string::npos) << fr;
    EXPECT_NE(fr.find("les événements étant le nombre requis par Freedman gonflé par l’effet de "
                      "plan"),
              std::string::npos)
        << fr;
}

}  // namespace
}  // namespace sorvelt::cluster
