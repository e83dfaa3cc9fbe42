// Two proportions in a partially nested trial through its contract: powers
// and sizes on both axes against R, the published powers either side of
// each size, the ceilings, the refusals in their order, the conversions,
// the derived rows and the sentence.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/numeric/dist/normal.hpp"
#include "methods/cluster/partially_nested_proportions/partially_nested_proportions.hpp"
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

// One const instance serves every test, so each test has to supply its complete inputs itself.
const ClusterPartiallyNestedProportions method;

// One row of the included table. The rows fill these fields by position, so reordering or
// inserting a field here means changing the table as well.
struct Reference {
    double p_control, difference, icc, m, k, n2, alpha, power, target;
    // The whole sizes expected to reach `target`, each with the other size held at the row's own k
    // or n2. A 0 means that axis is not solved for this row.
    std::int64_t individuals, clusters;
};

constexpr Reference reference[] = {
#include "methods/cluster/partially_nested_proportions/tests/reference/partially_nested_proportions_reference.inc"
};

// Riredezu and Wong's health-care consumption: 23 groups of 8 against 146.
Inputs consumption() {
    Inputs in;
    // The effect is entered as a difference, treated minus control, so 0.397 − 0.243 gives about
    // 0.154, the figure the closed-form checks below use.
    in.nums = {
        {"p_control", 0.243}, {"difference", 0.397 - 0.243}, {"icc", 0.05}, {"cluster_size", 8}};
    in.sizes = {{"clusters", 23}, {"individuals", 146}};
    return in;
}

double normal_two_sided(double effect, double variance) {
    const double z = dist::norm_quantile(0.975);
    const double e = effect / std::sqrt(variance);
    return dist::norm_cdf(e - z) + dist::norm_cdf(-e - z);
}

// Each row is checked first for power at its given sizes, then for the size solved on whichever
// axes the row gives an answer.
TEST(ClusterPartiallyNestedProportions, PowersAndSizesOnBothAxesAgreeWithR) {
    // Pins the number of table rows, so a row lost from the include cannot pass unnoticed.
    ASSERT_EQ(std::size(reference), 16u);
    SizeAxis clusters = SizeAxis::participants("clusters", "Clusters");
    // The clusters axis is built with the participants factory, then has attrition switched off;
    // the individuals axis keeps the factory's setting.
    clusters.attrition_applies = false;
    const SizeAxis individuals = SizeAxis::participants("individuals", "Individuals");
    int solved = 0;
    for (const Reference& r : reference) {
        Inputs in;
        in.nums = {{"p_control", r.p_control},
                   {"difference", r.difference},
                   {"icc", r.icc},
                   {"cluster_size", r.m}};
        in.sizes = {{"clusters", r.k}, {"individuals", r.n2}};
        in.analysis.alpha = r.alpha;
        const auto power = method.power(in.context());
        ASSERT_TRUE(power) << power.error().text();
        EXPECT_NEAR(*power, r.power, 1e-14) << r.p_control << " " << r.icc;

        if (r.individuals > 0) {
            // The clusters stay at r.k while the individuals are solved; the block after this one
            // does the reverse.
            expect_solved_whole(method, in, r.target, {{"clusters", r.k}}, individuals,
                                r.individuals, Message() << r.p_control << " " << r.icc);
            ++solved;
        }
        if (r.clusters > 0) {
            expect_solved_whole(method, in, r.target, {{"individuals", r.n2}}, clusters, r.clusters,
                                Message() << r.p_control << " " << r.icc);
            ++solved;
        }
    }
    // Rows with a 0 skip a solve, so this floor keeps a table full of zeros from passing with the
    // size checks never run.
    EXPECT_GE(solved, 14);
}

// The cases come in pairs one unit apart on one axis, so each pair straddles its target: 146
// individuals give 0.80068 and 145 give 0.79955 around 0.80, while 21 clusters give 0.9033 and 20
// give 0.8969 around 0.90.
TEST(ClusterPartiallyNestedProportions, PublishedPowersEitherSideOfEachSize) {
    struct Case {
        double p_control, p_treatment, icc, m, k, n2, power;
    };
    const Case cases[] = {
        {0.243, 0.397, 0.05, 8, 23, 146, 0.80068}, {0.243, 0.397, 0.05, 8, 23, 145, 0.79955},
        {0.4, 0.25, 0.01, 10, 21, 210, 0.9033},    {0.4, 0.25, 0.01, 10, 20, 210, 0.8969},
        {0.4, 0.25, 0.01, 10, 32, 160, 0.9004},    {0.4, 0.25, 0.01, 10, 31, 160, 0.8976},
    };
    for (const Case& c : cases) {
        Inputs in;
        // The cases state both proportions, but the method takes a difference, which may be
        // negative: 0.25 − 0.4 = −0.15.
        in.nums = {{"p_control", c.p_control},
                   {"difference", c.p_treatment - c.p_control},
                   {"icc", c.icc},
                   {"cluster_size", c.m}};
        in.sizes = {{"clusters", c.k}, {"individuals", c.n2}};
        // The tolerance is half a unit in the fourth decimal, the precision of the coarser figures
        // in the table.
        EXPECT_NEAR(*method.power(in.context()), c.power, 5e-5) << c.k << " " << c.n2;
    }
    // Without clustering the variance is the unclustered two-proportion one.
    Inputs plain = consumption();
    // At icc 0 the design effect 1 + (8 − 1) · icc is 1, so the treated arm counts as 23 · 8 = 184
    // independent participants.
    plain.nums["icc"] = 0;
    EXPECT_NEAR(*method.power(plain.context()),
                normal_two_sided(0.154, 0.243 * 0.757 / 146 + 0.397 * 0.603 / 184), 1e-14);
}

// Letting one size grow without bound removes only that arm's variance. With unlimited clusters
// the control term over 146 remains; with unlimited individuals the treated term over 184 remains,
// inflated by 1 + 7 · 0.05 = 1.35.
TEST(ClusterPartiallyNestedProportions, Ceilings) {
    const Inputs in = consumption();
    const auto clusters = method.power_ceiling(in.context(), "clusters");
    ASSERT_TRUE(clusters);
    EXPECT_NEAR(clusters->value, normal_two_sided(0.154, 0.243 * 0.757 / 146), 1e-14);
    EXPECT_TRUE(clusters->message.starts_with("at this number of individuals"));
    const auto individuals = method.power_ceiling(in.context(), "individuals");
    ASSERT_TRUE(individuals);
    EXPECT_NEAR(individuals->value, normal_two_sided(0.154, 1.35 * 0.397 * 0.603 / 184), 1e-14);
    // The cluster size is entered among the parameters, not the sizes, and gets no ceiling.
    EXPECT_FALSE(method.power_ceiling(in.context(), "cluster_size"));
}

// Every case starts from the valid consumption inputs and changes only what its label names, so
// the refusal text can be put down to that change.
TEST(ClusterPartiallyNestedProportions, RefusalsInTheirOrder) {
    struct Case {
        const char* what;
        IdMap<double> nums;
        IdMap<double> sizes;
        std::string expected;
    };
    const Inputs base = consumption();
    // The edges matter here. 0.9 + 0.1 puts the treated proportion exactly on 1, which is
    // excluded. A cluster size of 7e307 is finite, but times 325 clusters it passes the largest
    // double, about 1.8e308. The last case, one cluster and one individual, is the smallest design
    // accepted, and "answered" is the text expected when nothing is refused.
    const Case cases[] = {
        {"no control", without(base.nums, "p_control"), base.sizes, "missing p_control"},
        {"no difference", without(base.nums, "difference"), base.sizes, "missing difference"},
        {"no icc", without(base.nums, "icc"), base.sizes, "missing icc"},
        {"no size", without(base.nums, "cluster_size"), base.sizes, "missing cluster_size"},
        {"no clusters", base.nums, without(base.sizes, "clusters"), "missing clusters"},
        {"no individuals", base.nums, without(base.sizes, "individuals"), "missing individuals"},
        {"treated 1", with(with(base.nums, "p_control", 0.9), "difference", 0.1), base.sizes,
         "difference: the treated proportion P₂ + difference = 1 lies outside (0, 1)"},
        {"icc negative", with(base.nums, "icc", -0.01), base.sizes,
         "icc: the intracluster correlation must be at least 0 and below 1"},
        {"size 0.5", with(base.nums, "cluster_size", 0.5), base.sizes,
         "cluster_size: must be at least one"},
        {"0.5 clusters", base.nums, with(base.sizes, "clusters", 0.5),
         "clusters: must be at least one"},
        {"0.5 individuals", base.nums, with(base.sizes, "individuals", 0.5),
         "individuals: must be at least one"},
        {"k × m̄ overflows", with(base.nums, "cluster_size", 7e307),
         with(base.sizes, "clusters", 325),
         "cluster_size: the clustered arm's k × m̄ participants overflow: the cluster size is "
         "far too large"},
        {"one of each", base.nums, {{"clusters", 1}, {"individuals", 1}}, "answered"},
    };
    for (const Case& c : cases) {
        Inputs in;
        in.nums = c.nums;
        in.sizes = c.sizes;
        EXPECT_EQ(refused_on(method.power(in.context())), c.expected) << c.what;
    }
}

TEST(ClusterPartiallyNestedProportions, ConversionsAndDerivedRows) {
    Entered e({{"p_control", 0.4}, {"p_treatment", 0.25}});
    // Entering the two proportions gives treated minus control, 0.25 − 0.4 = −0.15; the reverse
    // conversion adds the control proportion back.
    EXPECT_DOUBLE_EQ(*e.canonical(method, "effect", "proportion"), -0.15);
    Entered canonical({{"p_control", 0.4}, {"difference", -0.15}});
    EXPECT_DOUBLE_EQ(method.from_canonical("effect", "proportion", canonical.values())->at(0).value,
                     0.25);
    // Without the control proportion even the "difference" variant is absent, although the
    // difference itself is still there.
    canonical.nums.erase("p_control");
    EXPECT_EQ(method.from_canonical("effect", "difference", canonical.values()), std::nullopt);

    Entered v({{"p_control", 0.243}, {"difference", 0.154}, {"icc", 0.05}, {"cluster_size", 8}});
    const std::vector<DerivedExtra> rows =
        method.derived_extras(v.values(), {{"clusters", 23}, {"individuals", 146}});
    // The rows in order are the ratio of treated to control variance, the design effect 1 + 7 ·
    // 0.05 = 1.35, the treated participants 23 · 8 = 184 and the total 184 + 146 = 330.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].id, "variance_ratio");
    EXPECT_DOUBLE_EQ(rows[0].value, 0.397 * 0.603 / (0.243 * 0.757));
    EXPECT_DOUBLE_EQ(rows[1].value, 1.35);
    EXPECT_EQ(rows[2].value, 184);
    EXPECT_EQ(rows[3].value, 330);
    // A treated proportion outside (0, 1) leaves out the ratio alone.
    v.nums["difference"] = 0.8;
    const std::vector<DerivedExtra> outside =
        method.derived_extras(v.values(), {{"clusters", 23}, {"individuals", 146}});
    ASSERT_EQ(outside.size(), 3u);
    EXPECT_EQ(outside[0].id, "design_effect_treated");
    // The difference is still 0.8 here, so the ratio stays out; dropping the individuals then
    // takes away two of the three remaining rows.
    EXPECT_EQ(method.derived_extras(v.values(), {{"clusters", 23}}).size(), 1u);
}

TEST(ClusterPartiallyNestedProportions, Sentence) {
    const IdMap<std::string> none;
    IdMap<std::string> choices;
    // Only the total and the control proportion have display text. That is why the expected
    // sentence has 24.3% beside a plain 0.397, and an unformatted 8 and 0.05.
    const std::vector<AssumptionRow> rows = {shown("participants_total", 330, "330"),
                                             shown("p_control", 0.243, "24.3%")};
    const Reported reported{Selection{none, choices}, rows, InferenceTarget::sample_size};
    // The individuals carry both 146 and the fractional 145.2; the sentence must print the whole
    // number.
    const DesignSize size{{{"clusters", SizeStage::analysed, 23, 23, true},
                           {"individuals", SizeStage::analysed, 146, 145.2, true}}};
    CanonicalSet values;
    values.nums = {{"p_control", 0.243},
                   {"difference", 0.154},
                   {"icc", 0.05},
                   {"cluster_size", 8},
                   {"alpha", 0.05}};
    EXPECT_EQ(method.justification(values, size, reported, 0.80068),
              "A partially nested trial requires 23 clusters of 8 in the treated arm (184 "
              "participants) and 146 participants treated individually in the control arm (330 "
              "in all) to detect a change in the proportion from 24.3% to 0.397 with 80.1% power "
              "at a two-sided significance level of 0.05, with an intracluster correlation of "
              "0.05 within the treated arm's clusters, by Riredezu & Wong's model and the normal "
              "approximation (Riredezu & Wong 2008; PASS 2026 chapter 153).");
    // `reported` is not rebuilt, so this expectation relies on it seeing the change made to
    // `choices` after it was constructed.
    choices["frame"] = "superiority_margin";
    EXPECT_NE(method.justification(values, size, reported, 0.8).find("at a one-sided"),
              std::string::npos);
}

}  // namespace
}  // namespace sorvelt::cluster
