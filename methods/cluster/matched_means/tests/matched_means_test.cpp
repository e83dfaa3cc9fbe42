// Two means in a matched cluster trial through its contract: powers and
// sizes on both axes against R, Ruda's and PASS's counts either side of
// their roots, Hayes and Moulton's two pairs, the refusals in their order,
// the conversions, the derived rows and the sentence in both wordings.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "methods/cluster/matched_means/matched_means.hpp"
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

// One instance serves all the tests: the calls made on it are const and take their inputs as
// arguments, so no test can affect another.
const ClusterMatchedMeans method;

// One row of the R table. The rows are aggregate-initialised, so the order of the fields must
// match the order of the columns in the included file. A nonzero correction selects Hayes and
// Moulton's pairs, and a solved_pairs or cluster_size of 0 means that no count is compared on that
// axis.
struct Reference {
    double difference, sd_within, sd_between, m, pairs, alpha;
    int correction;
    double power, target;
    std::int64_t solved_pairs, cluster_size;
};

constexpr Reference reference[] = {
#include "methods/cluster/matched_means/tests/reference/matched_means_reference.inc"
};

// Ruda's paired schools at 30 pairs.
Inputs paired_schools() {
    // No choices are set, so power falls back to Ruda's uncorrected count, and alpha keeps the
    // default of Inputs. Tests that need the correction add it to their own copy.
    Inputs in;
    in.nums = {
        {"difference", 0.2}, {"sd_within", std::sqrt(0.48)}, {"sd_between_pair", std::sqrt(0.05)}};
    in.sizes = {{"cluster_pairs", 30}, {"cluster_size", 20}};
    return in;
}

TEST(ClusterMatchedMeans, PowersAndSizesOnBothAxesAgreeWithR) {
    // Guards against a truncated or partly regenerated table, which would otherwise pass with
    // fewer comparisons.
    ASSERT_EQ(std::size(reference), 36u);
    SizeAxis pairs = SizeAxis::participants("cluster_pairs", "Pairs");
    // Mirrors the axis that matched_axes builds, where dropout does not inflate the pairs.
    pairs.attrition_applies = false;
    const SizeAxis cluster_size = testing::average_cluster_size_axis();
    int solved_pairs = 0;
    int solved_sizes = 0;
    for (const Reference& r : reference) {
        Inputs in;
        in.nums = {{"difference", r.difference},
                   {"sd_within", r.sd_within},
                   {"sd_between_pair", r.sd_between}};
        in.choices = {{"pair_correction", r.correction ? "hayes_moulton" : "ruda"}};
        in.sizes = {{"cluster_pairs", r.pairs}, {"cluster_size", r.m}};
        in.analysis.alpha = r.alpha;
        const auto power = method.power(in.context());
        ASSERT_TRUE(power) << power.error().text();
        // The tolerance is absolute and close to rounding error, so a change in the formula shows
        // up at once, while a reordering of the arithmetic may still pass.
        EXPECT_NEAR(*power, r.power, 1e-14) << r.difference << " " << r.sd_between << " " << r.m;

        // Solves for the pairs with the cluster size held at the row's m. The block below does the
        // reverse, holding the pairs and solving for the cluster size.
        if (r.solved_pairs > 0) {
            expect_solved_whole(method, in, r.target, {{"cluster_size", r.m}}, pairs,
                                r.solved_pairs, Message() << r.difference << " " << r.sd_between);
            ++solved_pairs;
        }
        if (r.cluster_size > 0) {
            expect_solved_whole(method, in, r.target, {{"cluster_pairs", r.pairs}}, cluster_size,
                                r.cluster_size, Message() << r.difference << " " << r.sd_between);
            ++solved_sizes;
        }
    }
    // Since rows without a count are skipped, these floors stop the test from passing with few or
    // no solved sizes. The cluster-size floor is lower because adding participants cannot remove
    // the between-cluster variance, so some targets have no solution on that axis.
    EXPECT_GE(solved_pairs, 34);
    EXPECT_GE(solved_sizes, 20);
}

TEST(ClusterMatchedMeans, PublishedCountsEitherSideOfTheirRoots) {
    // reaches says whether the power at these pairs meets the target, so two neighbouring counts
    // enclose the published one.
    struct Case {
        const char* what;
        double difference, sd_within, sd_between, m;
        const char* correction;
        double pairs;
        bool reaches;
        double target;
    };
    // PASS 491's second example: the difference 4.5 − 5.7, the within SD
    // √((3.3² + 3.9²)/2) and the between SD 0.25·√((4.5² + 5.7²)/2).
    const double sw = std::sqrt((3.3 * 3.3 + 3.9 * 3.9) / 2);
    // The squares are 13.05 within and 1.648 between, so one pair's difference has variance
    // 2(13.05/200 + 1.648) = 3.427. With (1.960 + 0.842)² = 7.849 and a difference of 1.2, the
    // root is 7.849 · 3.427/1.44 = 18.678 pairs, or 20.678 with the two extra pairs.
    const double sb = 0.25 * std::sqrt((4.5 * 4.5 + 5.7 * 5.7) / 2);
    // Ruda's root is 7.849 · 0.148/0.04 = 29.04 pairs, so 29 just misses 80% power and 30 reaches
    // it. The PASS roots of 20.678 and 18.678 put the corrected step between 20 and 21 and the
    // uncorrected one between 18 and 19.
    const Case cases[] = {
        {"Ruda 15.4 at 30", 0.2, std::sqrt(0.48), std::sqrt(0.05), 20, "ruda", 30, true, 0.8},
        {"Ruda 15.4 at 29", 0.2, std::sqrt(0.48), std::sqrt(0.05), 20, "ruda", 29, false, 0.8},
        {"PASS 491 at 21", 4.5 - 5.7, sw, sb, 200, "hayes_moulton", 21, true, 0.8},
        {"PASS 491 at 20", 4.5 - 5.7, sw, sb, 200, "hayes_moulton", 20, false, 0.8},
        {"PASS 491 uncorrected at 19", 4.5 - 5.7, sw, sb, 200, "ruda", 19, true, 0.8},
        {"PASS 491 uncorrected at 18", 4.5 - 5.7, sw, sb, 200, "ruda", 18, false, 0.8},
    };
    for (const Case& c : cases) {
        Inputs in;
        in.nums = {{"difference", c.difference},
                   {"sd_within", c.sd_within},
                   {"sd_between_pair", c.sd_between}};
        in.choices = {{"pair_correction", c.correction}};
        in.sizes = {{"cluster_pairs", c.pairs}, {"cluster_size", c.m}};
        EXPECT_EQ(*method.power(in.context()) >= c.target, c.reaches) << c.what;
    }
}

TEST(ClusterMatchedMeans, HayesAndMoultonsCorrectionIsTwoPairs) {
    // 4 is the smallest count the correction admits, as it leaves two pairs, and 4.5 shows that a
    // fractional count is reduced by two without being rounded first.
    for (const double pairs : {4.0, 4.5, 10.0, 31.0}) {
        Inputs corrected = paired_schools();
        corrected.choices["pair_correction"] = "hayes_moulton";
        corrected.sizes["cluster_pairs"] = pairs;
        Inputs plain = paired_schools();
        plain.sizes["cluster_pairs"] = pairs - 2;
        // The powers are compared exactly: once the two pairs are taken off, both calls must run
        // the same arithmetic on the same numbers.
        EXPECT_EQ(*method.power(corrected.context()), *method.power(plain.context())) << pairs;
    }
}

TEST(ClusterMatchedMeans, RefusalsInTheirOrder) {
    // expected holds the text refused_on gives: "missing" and the id for an absent input, the id
    // and the message for a refused value, or "answered" when power returns a number.
    struct Case {
        const char* what;
        IdMap<double> nums;
        const char* correction;
        IdMap<double> sizes;
        std::string expected;
    };
    const Inputs base = paired_schools();
    const std::string few =
        "cluster_pairs: at least two pairs are required to estimate the variation between them";
    // The cases sit on both sides of each limit. Pairs are compared unrounded, so 1.99 is refused
    // while 2 is answered; under the correction the limit moves to 4, since 3.99 − 2 = 1.99 is
    // refused by the same check with the same message.
    const Case cases[] = {
        {"no difference", without(base.nums, "difference"), "ruda", base.sizes,
         "missing difference"},
        {"no sd within", without(base.nums, "sd_within"), "ruda", base.sizes, "missing sd_within"},
        {"no sd between", without(base.nums, "sd_between_pair"), "ruda", base.sizes,
         "missing sd_between_pair"},
        {"no pairs", base.nums, "ruda", without(base.sizes, "cluster_pairs"),
         "missing cluster_pairs"},
        {"no size", base.nums, "ruda", without(base.sizes, "cluster_size"), "missing cluster_size"},
        {"sd within 0", with(base.nums, "sd_within", 0), "ruda", base.sizes,
         "sd_within: the within-cluster standard deviation must be positive"},
        {"sd between negative", with(base.nums, "sd_between_pair", -0.1), "ruda", base.sizes,
         "sd_between_pair: a standard deviation cannot be negative"},
        {"sd between 0", with(base.nums, "sd_between_pair", 0), "ruda", base.sizes, "answered"},
        {"2 pairs", base.nums, "ruda", with(base.sizes, "cluster_pairs", 2), "answered"},
        {"1.99 pairs", base.nums, "ruda", with(base.sizes, "cluster_pairs", 1.99), few},
        {"4 pairs corrected", base.nums, "hayes_moulton", with(base.sizes, "cluster_pairs", 4),
         "answered"},
        {"3.99 pairs corrected", base.nums, "hayes_moulton",
         with(base.sizes, "cluster_pairs", 3.99), few},
        {"3.9 pairs corrected", base.nums, "hayes_moulton", with(base.sizes, "cluster_pairs", 3.9),
         few},
        // The pairs are checked before the cluster size.
        {"1 pair of empty clusters", base.nums, "ruda",
         with(with(base.sizes, "cluster_pairs", 1), "cluster_size", 0.5), few},
        {"0.99 per cluster", base.nums, "ruda", with(base.sizes, "cluster_size", 0.99),
         "cluster_size: a cluster must hold at least one participant"},
    };
    for (const Case& c : cases) {
        Inputs in;
        in.nums = c.nums;
        in.choices = {{"pair_correction", c.correction}};
        in.sizes = c.sizes;
        EXPECT_EQ(refused_on(method.power(in.context())), c.expected) << c.what;
    }
}

// The balancing affects the wording alone, and with a two-sided test a difference of −0.2 is as
// detectable as 0.2. Exact equality holds because neither change may alter the arithmetic beyond
// the sign.
TEST(ClusterMatchedMeans, TheBalancingAndTheSignChangeNoNumber) {
    Inputs in = paired_schools();
    const double matched = *method.power(in.context());
    in.choices["cluster_design"] = "stratified";
    EXPECT_EQ(*method.power(in.context()), matched);
    in.nums["difference"] = -0.2;
    EXPECT_EQ(*method.power(in.context()), matched);
}

// Converts in both directions through sd_within: 0.5 · 0.6928 = 0.3464, and 0.3464/0.6928 = 0.5.
TEST(ClusterMatchedMeans, Conversions) {
    Entered e({{"standardised_effect", 0.5}, {"sd_within", 0.6928}});
    EXPECT_DOUBLE_EQ(*e.canonical(method, "effect", "standardised"), 0.3464);
    Entered canonical({{"difference", 0.3464}, {"sd_within", 0.6928}});
    EXPECT_DOUBLE_EQ(
        method.from_canonical("effect", "standardised", canonical.values())->at(0).value, 0.5);
    canonical.nums["sd_within"] = 0;
    // A sd_within of 0 cannot be divided by, so the conversion back gives no value instead of an
    // infinite one.
    EXPECT_EQ(method.from_canonical("effect", "standardised", canonical.values()), std::nullopt);
    // An unknown group or variant must give an error. An expected holding an empty optional would
    // still count as true here and fail the check.
    EXPECT_FALSE(method.to_canonical("size", "difference", e.values()));
    EXPECT_FALSE(method.to_canonical("effect", "ratio", e.values()));
}

TEST(ClusterMatchedMeans, DerivedRows) {
    Entered e({{"sd_within", std::sqrt(0.48)}, {"sd_between_pair", std::sqrt(0.05)}});
    const std::vector<DerivedExtra> rows =
        method.derived_extras(e.values(), {{"cluster_pairs", 30}, {"cluster_size", 20}});
    // By hand: 2(0.48/20 + 0.05) = 0.148 for one pair's difference, a share of 0.05/0.074 = 0.676,
    // then 2 · 30 = 60 clusters and 60 · 20 = 1200 participants. The order of the rows is part of
    // what is tested.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].id, "variance_of_one_pair_difference");
    EXPECT_NEAR(rows[0].value, 2 * (0.48 / 20 + 0.05), 1e-15);
    EXPECT_EQ(rows[1].id, "share_between_clusters");
    EXPECT_NEAR(rows[1].value, 0.05 / 0.074, 1e-15);
    EXPECT_EQ(rows[2].id, "clusters_total");
    EXPECT_EQ(rows[2].value, 60);
    EXPECT_EQ(rows[3].id, "participants_total");
    EXPECT_EQ(rows[3].value, 1200);

    // The cluster size counts whole in the rows: 20.4 as 21.
    const std::vector<DerivedExtra> uneven =
        method.derived_extras(e.values(), {{"cluster_pairs", 29.5}, {"cluster_size", 20.4}});
    EXPECT_NEAR(uneven[0].value, 2 * (0.48 / 21 + 0.05), 1e-15);
    // The pairs are also counted whole, 29.5 as 30, which gives 60 clusters of 21, or 1260
    // participants.
    EXPECT_EQ(uneven[3].value, 21 * 60);
    // Without variation left between paired clusters nothing is shared.
    e.nums["sd_between_pair"] = 0;
    const std::vector<DerivedExtra> none =
        method.derived_extras(e.values(), {{"cluster_size", 20}});
    // Without the pairs the two totals are left out, but the two variance rows remain, since they
    // depend on the cluster size and not on the number of pairs.
    ASSERT_EQ(none.size(), 2u);
    EXPECT_EQ(none[1].value, 0);
    EXPECT_NEAR(none[0].value, 2 * 0.48 / 20, 1e-15);
    // Without a cluster size there are no rows at all, even though the pairs are known.
    EXPECT_TRUE(method.derived_extras(e.values(), {{"cluster_pairs", 30}}).empty());
}

TEST(ClusterMatchedMeans, SentenceInBothWordings) {
    const IdMap<std::string> none;
    // Left empty for the first sentence, which therefore tests the default wording. The same
    // reported object must see the entry added later, so choices has to outlive it.
    IdMap<std::string> choices;
    const std::vector<AssumptionRow> rows = {shown("participants_total", 1200, "1200"),
                                             shown("sd_within", std::sqrt(0.48), "0.6928")};
    // The row for sd_within supplies the text "0.6928" in place of the unrounded √0.48. The
    // between-cluster value has no row, so it is entered already rounded.
    const Reported reported{Selection{none, choices}, rows, InferenceTarget::sample_size};
    // 30 is the whole number of pairs and 29.04 the root it was rounded up from; the sentence must
    // quote the 30.
    const DesignSize size{{{"cluster_pairs", SizeStage::analysed, 30, 29.04, true},
                           {"cluster_size", SizeStage::analysed, 20, 20, false}}};
    CanonicalSet values;
    values.nums = {{"difference", 0.2},
                   {"sd_within", std::sqrt(0.48)},
                   {"sd_between_pair", 0.2236},
                   {"alpha", 0.05}};
    // The achieved power is an argument and is not recomputed from the size, so 0.8043 is printed
    // as 80.4%.
    EXPECT_EQ(method.justification(values, size, reported, 0.8043),
              "A matched-pair cluster-randomised trial requires 30 pairs of clusters — 60 "
              "clusters in all — with 20 participants measured in each (1200 in all), to detect "
              "a difference of 0.2 between the group means with 80.4% power at a two-sided "
              "significance level of 0.05, assuming a within-cluster standard deviation of "
              "0.6928 and a between-cluster standard deviation within a pair of 0.2236. The size "
              "follows Ruda, Vodi, Vazu and Zodovazozo's Equation 15.6.");
    // Changes the choice behind the existing reported object, so the second sentence differs from
    // the first in the balancing alone.
    choices["cluster_design"] = "stratified";
    const std::string stratified = method.justification(values, size, reported, 0.8043);
    EXPECT_TRUE(
        stratified.starts_with("A stratified cluster-randomised trial requires 30 "
                               "clusters per arm — 60 clusters in all — with 20"))
        << stratified;
    EXPECT_NE(stratified.find("a between-cluster standard deviation within a stratum of 0.2236"),
              std::string::npos)
        << stratified;
}

}  // namespace
}  // namespace sorvelt::cluster
