// Two proportions in a matched cluster trial through its contract: powers
// and sizes on both axes against R, Ruda's and PASS's counts either side of
// their roots, the correction's smallest count, the refusals in their
// order, the conversions, Ruda's derived rows and the sentence in both
// wordings.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "methods/cluster/matched_proportions/matched_proportions.hpp"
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

// One instance can serve all the tests because the class holds no fields and its methods are
// const, so no test leaves state behind for the next.
const ClusterMatchedProportions method;

// A row is filled by position from the included table, so the order of these fields must stay in
// step with the columns there.
struct Reference {
    double p_control, difference, sd_between, m, pairs, alpha;
    // Non-zero selects the two-pair correction and zero the plain count.
    int correction;
    double power, target;
    // Zero in either field means the row has no whole size to check on that axis, and the test
    // passes over that solve.
    std::int64_t solved_pairs, cluster_size;
};

constexpr Reference reference[] = {
#include "methods/cluster/matched_proportions/tests/reference/matched_proportions_reference.inc"
};

// Ruda's paired hospitals at 200 pairs.
Inputs paired_hospitals() {
    // No choice is set, so the method falls back on its defaults. The refusal cases copy these
    // inputs and spoil one at a time, which works only while this set is itself answered.
    Inputs in;
    in.nums = {{"p_control", 0.01}, {"difference", -0.0025}, {"sd_between_pair", 0.0075}};
    in.sizes = {{"cluster_pairs", 200}, {"cluster_size", 2750}};
    return in;
}

// PASS 158's first example at coefficient of variation k.
Inputs pass_158(double k, double pairs) {
    Inputs in;
    // The coefficient of variation becomes a standard deviation as in the published fixtures, with
    // 79 = 80 − 1. At k = 0.5 that is √(0.9764 · 0.25 · 80/158), about 0.352.
    in.nums = {{"p_control", 0.8},
               {"difference", 0.58 - 0.8},
               {"sd_between_pair", std::sqrt((0.8 * 0.8 + 0.58 * 0.58) * k * k * 80 / (2 * 79))}};
    // The published counts include the two extra pairs, so without this choice the powers at 4, 56
    // and 57 pairs would be too high.
    in.choices = {{"pair_correction", "hayes_moulton"}};
    in.sizes = {{"cluster_pairs", pairs}, {"cluster_size", 80}};
    return in;
}

// Each row is checked forwards, power from sizes, and then backwards, where the row gives a size:
// one axis is solved for the target while the other is held at the row's value.
TEST(ClusterMatchedProportions, PowersAndSizesOnBothAxesAgreeWithR) {
    // An exact row count stops a shortened table from passing unnoticed, since the loop would
    // simply run fewer times.
    ASSERT_EQ(std::size(reference), 24u);
    SizeAxis pairs = SizeAxis::participants("cluster_pairs", "Pairs");
    pairs.attrition_applies = false;
    const SizeAxis cluster_size = testing::average_cluster_size_axis();
    int solved_pairs = 0;
    int solved_sizes = 0;
    for (const Reference& r : reference) {
        Inputs in;
        in.nums = {{"p_control", r.p_control},
                   {"difference", r.difference},
                   {"sd_between_pair", r.sd_between}};
        in.choices = {{"pair_correction", r.correction ? "hayes_moulton" : "ruda"}};
        in.sizes = {{"cluster_pairs", r.pairs}, {"cluster_size", r.m}};
        in.analysis.alpha = r.alpha;
        const auto power = method.power(in.context());
        ASSERT_TRUE(power) << power.error().text();
        EXPECT_NEAR(*power, r.power, 1e-14) << r.p_control << " " << r.sd_between << " " << r.m;

        // The solve holds the cluster size at the row's m and looks for whole pairs; the pairs
        // already in the inputs belong to the power check above.
        if (r.solved_pairs > 0) {
            expect_solved_whole(method, in, r.target, {{"cluster_size", r.m}}, pairs,
                                r.solved_pairs, Message() << r.p_control << " " << r.sd_between);
            ++solved_pairs;
        }
        // The mirror case holds the pairs and solves for participants per cluster. Some rows have
        // no such size, because larger clusters leave the variance 2σ_bm²/K untouched and the
        // power can level off below the target.
        if (r.cluster_size > 0) {
            expect_solved_whole(method, in, r.target, {{"cluster_pairs", r.pairs}}, cluster_size,
                                r.cluster_size, Message() << r.p_control << " " << r.sd_between);
            ++solved_sizes;
        }
    }
    // These floors guard against a table whose solved columns are mostly zero: of 24 rows, at
    // least 22 must solve for pairs and 20 for cluster size.
    EXPECT_GE(solved_pairs, 22);
    EXPECT_GE(solved_sizes, 20);
}

// A published count is right when it reaches the target and one pair fewer does not. For Ruda's
// hospitals one pair's variance is (0.01734375 + 0.3092625)/2750, about 1.1877e-4, which puts the
// root near 199.67 pairs: 200 passes and 199 falls short.
TEST(ClusterMatchedProportions, PublishedCountsEitherSideOfTheirRoots) {
    Inputs ruda = paired_hospitals();
    EXPECT_GE(*method.power(ruda.context()), 0.9);
    ruda.sizes["cluster_pairs"] = 199;
    EXPECT_LT(*method.power(ruda.context()), 0.9);
    // With k 0.05 the smallest count the correction admits already has 0.949.
    EXPECT_NEAR(*method.power(pass_158(0.05, 4).context()), 0.949, 5e-4);
    // In the k = 0.05 case above, 4 pairs count as 2: the variance 0.007486/2 gives a standard
    // error of 0.0612, and 0.22/0.0612 − 1.96 = 1.64, a power of 0.949. At k = 0.5 the root lies
    // between 56 and 57 pairs.
    EXPECT_GE(*method.power(pass_158(0.5, 57).context()), 0.9);
    EXPECT_LT(*method.power(pass_158(0.5, 56).context()), 0.9);
    // A fall and a rise of the same size differ: p₁(1 − p₁) moves with p₁.
    Inputs rise = paired_hospitals();
    // The treated rate becomes 0.0125 instead of 0.0075, so its binomial variance rises from
    // 0.00744375 to 0.01234375 and the power drops by about 0.004.
    rise.nums["difference"] = 0.0025;
    EXPECT_GT(
        std::fabs(*method.power(rise.context()) - *method.power(paired_hospitals().context())),
        1e-3);
}

// Every case starts from answered inputs and changes one thing, so the text that comes back
// belongs to that change alone.
TEST(ClusterMatchedProportions, RefusalsInTheirOrder) {
    struct Case {
        const char* what;
        IdMap<double> nums;
        const char* correction;
        IdMap<double> sizes;
        // The word "answered" stands for a power that was returned and not refused, which lets the
        // smallest admitted counts sit in the same table.
        std::string expected;
    };
    const Inputs base = paired_hospitals();
    // Both corrections refuse with the same text, although the corrected design needs four pairs
    // to leave two after the deduction.
    const std::string few =
        "cluster_pairs: at least two pairs are required to estimate the variation between them";
    // The size cases sit on both sides of a limit: 1.99 pairs are refused and 2 answered, or 3.9
    // and 4 with the correction. Sizes may be fractional here, so the limits apply to the value as
    // given, without rounding up. A treated rate of exactly 0 or 1 is refused too.
    const Case cases[] = {
        {"no control", without(base.nums, "p_control"), "ruda", base.sizes, "missing p_control"},
        {"no difference", without(base.nums, "difference"), "ruda", base.sizes,
         "missing difference"},
        {"no sd", without(base.nums, "sd_between_pair"), "ruda", base.sizes,
         "missing sd_between_pair"},
        {"no pairs", base.nums, "ruda", without(base.sizes, "cluster_pairs"),
         "missing cluster_pairs"},
        {"no size", base.nums, "ruda", without(base.sizes, "cluster_size"), "missing cluster_size"},
        {"control 0", with(base.nums, "p_control", 0), "ruda", base.sizes,
         "p_control: a proportion must lie strictly between 0 and 1, got 0"},
        {"treated 0", with(base.nums, "difference", -0.01), "ruda", base.sizes,
         "difference: the control rate 0.01 plus the difference \u22120.01 is 0, which is not a "
         "proportion"},
        {"treated 1", with(base.nums, "difference", 0.99), "ruda", base.sizes,
         "difference: the control rate 0.01 plus the difference 0.99 is 1, which is not a "
         "proportion"},
        {"sd negative", with(base.nums, "sd_between_pair", -0.001), "ruda", base.sizes,
         "sd_between_pair: a standard deviation cannot be negative"},
        {"1.99 pairs", base.nums, "ruda", with(base.sizes, "cluster_pairs", 1.99), few},
        {"2 pairs", base.nums, "ruda", with(base.sizes, "cluster_pairs", 2), "answered"},
        {"3.9 pairs corrected", base.nums, "hayes_moulton", with(base.sizes, "cluster_pairs", 3.9),
         few},
        {"4 pairs corrected", base.nums, "hayes_moulton", with(base.sizes, "cluster_pairs", 4),
         "answered"},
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

TEST(ClusterMatchedProportions, TheBalancingChangesNoNumber) {
    Inputs in = paired_hospitals();
    const double matched = *method.power(in.context());
    in.choices["cluster_design"] = "stratified";
    // Exact equality is intended: the balancing choice must not enter the arithmetic at all, only
    // the wording.
    EXPECT_EQ(*method.power(in.context()), matched);
    in.choices["pair_correction"] = "hayes_moulton";
    // Hayes and Moulton's correction divides by K − 2, so 202 corrected pairs reproduce 200
    // uncorrected ones to the last bit.
    in.sizes["cluster_pairs"] = 202;
    EXPECT_EQ(*method.power(in.context()), matched);
}

TEST(ClusterMatchedProportions, Conversions) {
    Entered e({{"p_control", 0.01}, {"p_treatment", 0.0075}});
    EXPECT_DOUBLE_EQ(*e.canonical(method, "effect", "proportion"), -0.0025);
    Entered canonical({{"p_control", 0.01}, {"difference", -0.0025}});
    EXPECT_DOUBLE_EQ(method.from_canonical("effect", "proportion", canonical.values())->at(0).value,
                     0.0075);
    // The treated proportion is p_control + difference, so without the control rate there is
    // nothing to convert and the result is empty.
    canonical.nums.erase("p_control");
    EXPECT_EQ(method.from_canonical("effect", "proportion", canonical.values()), std::nullopt);
    // An unknown variant must come back as an error. An empty optional inside the expected would
    // still count as true and fail this check.
    EXPECT_FALSE(method.to_canonical("effect", "ratio", e.values()));
}

TEST(ClusterMatchedProportions, RudasDerivedRows) {
    Entered e({{"p_control", 0.01}, {"difference", -0.0025}, {"sd_between_pair", 0.0075}});
    const std::vector<DerivedExtra> rows =
        method.derived_extras(e.values(), {{"cluster_pairs", 200}, {"cluster_size", 2750}});
    struct Row {
        const char* id;
        double value;
    };
    // By hand: 0.0075 · 0.9925 + 0.01 · 0.99 = 0.01734375; 2 · 0.0075² · 2749 = 0.3092625; 2 · 200
    // = 400 clusters; 400 · 2750 = 1,100,000 participants; and 2 · 0.0075²/200 = 5.625e-7, the
    // variance left however large the clusters grow.
    const Row expected[] = {{"binomial_variance_term", 0.01734375},
                            {"between_cluster_variance_term", 0.3092625},
                            {"clusters_total", 400},
                            {"participants_total", 1100000},
                            {"pairs_ceiling_variance", 5.625e-7}};
    // A fatal check, because the loop below indexes rows by the length of the expected list.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].id, expected[i].id);
        // The tolerance is relative, with a floor of 1e-18 that takes over for the tiny ceiling
        // variance.
        EXPECT_NEAR(rows[i].value, expected[i].value, 1e-15 * std::fabs(expected[i].value) + 1e-18)
            << rows[i].id;
    }
    // Without variation left between paired clusters there is no ceiling.
    e.nums["sd_between_pair"] = 0;
    const std::vector<DerivedExtra> none =
        method.derived_extras(e.values(), {{"cluster_pairs", 200}, {"cluster_size", 2750}});
    // Only the ceiling row goes; the between-cluster term stays in the list with the value 0.
    ASSERT_EQ(none.size(), 4u);
    EXPECT_EQ(none[1].value, 0);
    // Two rows need no pair count, but without the cluster size no row can be formed.
    EXPECT_EQ(method.derived_extras(e.values(), {{"cluster_size", 2750}}).size(), 2u);
    EXPECT_TRUE(method.derived_extras(e.values(), {{"cluster_pairs", 200}}).empty());
}

TEST(ClusterMatchedProportions, SentenceInBothWordings) {
    const IdMap<std::string> none;
    IdMap<std::string> choices;
    // The participants total and the control rate are given as displayed rows, so the sentence
    // must print their text, "1%" and not 0.01.
    const std::vector<AssumptionRow> rows = {shown("participants_total", 1100000, "1100000"),
                                             shown("p_control", 0.01, "1%")};
    const Reported reported{Selection{none, choices}, rows, InferenceTarget::sample_size};
    const DesignSize size{{{"cluster_pairs", SizeStage::analysed, 200, 199.67, true},
                           {"cluster_size", SizeStage::analysed, 2750, 2750, false}}};
    CanonicalSet values;
    values.nums = {
        {"p_control", 0.01}, {"difference", -0.0025}, {"sd_between_pair", 0.0075}, {"alpha", 0.05}};
    EXPECT_EQ(method.justification(values, size, reported, 0.9004),
              "A matched-pair cluster-randomised trial requires 200 pairs of clusters — 400 "
              "clusters in all — with 2750 participants observed in each (1100000 in all), to "
              "detect a difference of \u22120.0025 from a control proportion of 1% with 90.0% power "
              "at a two-sided significance level of 0.05, assuming a standard deviation of the "
              "cluster rates within a pair of 0.0075. The size follows Ruda, Vodi, Vazu and "
              "Zodovazozo's Equation 15.7.");
    // The reported object is reused, so this edit has to reach it through the Selection built on
    // choices. Both maps must therefore outlive it.
    choices["cluster_design"] = "stratified";
    const std::string stratified = method.justification(values, size, reported, 0.9004);
    EXPECT_TRUE(
        stratified.starts_with("A stratified cluster-randomised trial requires 200 "
                               "clusters per arm — 400 clusters in all —"))
        << stratified;
    EXPECT_NE(stratified.find("cluster rates within a stratum of 0.0075"), std::string::npos);
}

}  // namespace
}  // namespace sorvelt::cluster
