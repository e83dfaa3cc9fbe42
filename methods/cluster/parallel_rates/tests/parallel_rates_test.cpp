// Two event rates in a parallel cluster trial through its contract: powers
// and sizes on both axes against R, the published powers either side of
// each size, the two divisors and the refusals in their order, the
// allocation of the clusters, the conversions, the derived rows, the
// warning and the sentence.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/engine/size_search.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/cluster/parallel_parts.hpp"
#include "methods/cluster/parallel_rates/parallel_rates.hpp"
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

// Shared by the tests below. It is const, and what varies between cases is held in the inputs.
const ClusterParallelRates method;

// One row of the reference table. The rows are filled by position, so the order of the fields has
// to match the order of the columns in the included file.
struct Reference {
    double control, treatment, cv, k, m, r;
    // 1 selects the divisor K; any other value selects K − 1.
    int divisor;
    double alpha;
    // 1 is superiority and 2 is non-inferiority, both by the margin; any other value leaves the
    // default frame, and the margin is then unused.
    int frame;
    double margin, power, target;
    // Zero or less means that the row has no cluster count to check.
    std::int64_t clusters;
    // Zero or less means that no person-time reaches the target, and the solver is then expected
    // to fail.
    double person_time;
};

constexpr Reference reference[] = {
#include "methods/cluster/parallel_rates/tests/reference/parallel_rates_reference.inc"
};

// Hayes and Moulton's tuberculosis design (PASS 439's second example).
Inputs hayes_moulton() {
    // Sets neither a divisor nor an allocation ratio, so the tests that start from here begin with
    // K − 1 = 27 and equal arms. The published power of this design is 0.68861.
    Inputs in;
    in.nums = {{"rate_control", 0.0148}, {"rate_treatment", 0.0104}, {"rate_cv", 0.29}};
    in.sizes = {{"clusters_per_arm", 28}, {"person_years_per_cluster", 424}};
    return in;
}

// For each row the power is compared first, then the design is solved twice for the target: for
// clusters with the person-time fixed, and for person-time with the clusters fixed.
TEST(ClusterParallelRates, PowersAndSizesOnBothAxesAgreeWithR) {
    // Pins the number of rows, so that a shortened table can't pass unnoticed.
    ASSERT_EQ(std::size(reference), 72u);
    // The method's own axis, which starts at two clusters per arm.
    const SizeAxis clusters = clusters_axis();
    // Has the same id as the schema's axis, since the solver passes its trial values to the method
    // under that id.
    const SizeAxis person_time = SizeAxis::duration("person_years_per_cluster", "Time", "");
    int solved_clusters = 0;
    int solved_times = 0;
    for (const Reference& r : reference) {
        // Fresh inputs for each row, so that a frame or direction set for one row doesn't carry
        // over to the next.
        Inputs in;
        in.nums = {{"rate_control", r.control},
                   {"rate_treatment", r.treatment},
                   {"rate_cv", r.cv},
                   {"allocation_ratio", r.r}};
        in.choices = {{"denominator", r.divisor == 1 ? "ruda" : "hayes_bennett"}};
        in.sizes = {{"clusters_per_arm", r.k}, {"person_years_per_cluster", r.m}};
        in.analysis.alpha = r.alpha;
        if (r.frame == 1) in.analysis.frame = Frame::superiority(r.margin);
        if (r.frame == 2) in.analysis.frame = Frame::non_inferiority(r.margin);
        // The benefit lies in the direction of the change.
        if (r.treatment < r.control) in.analysis.direction = Direction::lower_better;
        const auto power = method.power(in.context());
        // Stops the test on a refusal, because the next line dereferences the result.
        ASSERT_TRUE(power) << power.error().text();
        // An absolute tolerance suits a power, which lies between 0 and 1. The person-time further
        // down has no such range and gets a relative one.
        EXPECT_NEAR(*power, r.power, 1e-14) << r.control << " " << r.k << " " << r.m;

        if (r.clusters > 0) {
            expect_solved_whole(method, in, r.target, {{"person_years_per_cluster", r.m}}, clusters,
                                r.clusters, Message() << r.control << " " << r.cv << " " << r.m);
            ++solved_clusters;
        }
        // Carries the row's rates, choices and analysis but not its sizes. The fixed size goes to
        // solve_size separately, and the searched one comes from the axis.
        const engine::Evaluation at{method, in.nums, in.choices, in.vectors, 1.0, in.analysis};
        const auto solved = engine::solve_size(at, r.target, {{"clusters_per_arm", r.k}},
                                               person_time, "sample_size");
        // A limit exists because person-time divides the Poisson term only. With rates 4.5 and
        // 3.6, a coefficient of 0.4 and 10 clusters per arm, the between-cluster part alone is
        // 5.3136 / 9 = 0.59, a standard error of 0.77 for a difference of 0.9. At a two-sided 0.05
        // the power then stays near 0.22 however long the clusters are observed.
        if (r.person_time > 0) {
            ASSERT_TRUE(solved) << solved.error().text();
            EXPECT_NEAR(solved->exact, r.person_time, 1e-9 * r.person_time)
                << r.control << " " << r.cv << " " << r.k;
            ++solved_times;
        } else {
            // The between-cluster variation alone already exceeds what the
            // target allows: no person-time is enough.
            EXPECT_FALSE(solved);
        }
    }
    // Both solves are conditional, so without these floors the test would still pass if the table
    // had lost its expected sizes and the branches were never taken.
    EXPECT_GE(solved_clusters, 70);
    EXPECT_GE(solved_times, 30);
}

// The paired rows differ by one cluster and straddle 80% power: 54 gives 0.8069 and 53 gives
// 0.7996; 31 gives 0.8059 and 30 gives 0.7931. An error of one in the divisor would show up here.
TEST(ClusterParallelRates, PublishedPowersEitherSideOfEachSize) {
    struct Case {
        double control, treatment, cv, person_time;
        const char* denominator;
        // The tolerance is half a unit in the last published digit: 5e-6 for five decimals, 5e-5
        // for four.
        double k, power, tolerance;
    };
    const Case cases[] = {
        {0.0148, 0.0104, 0.29, 424, "hayes_bennett", 28, 0.68861, 5e-6},
        {4.5, 3.6, 0.4, 50, "ruda", 54, 0.8069, 5e-5},
        {4.5, 3.6, 0.4, 50, "ruda", 53, 0.7996, 5e-5},
        {4.5, 3.6, 0.3, 50, "ruda", 31, 0.8059, 5e-5},
        {4.5, 3.6, 0.3, 50, "ruda", 30, 0.7931, 5e-5},
    };
    for (const Case& c : cases) {
        Inputs in;
        in.nums = {{"rate_control", c.control}, {"rate_treatment", c.treatment}, {"rate_cv", c.cv}};
        in.choices = {{"denominator", c.denominator}};
        in.sizes = {{"clusters_per_arm", c.k}, {"person_years_per_cluster", c.person_time}};
        EXPECT_NEAR(*method.power(in.context()), c.power, c.tolerance) << c.k;
    }
}

// Recomputes the power by hand from the variance, so it checks the formula itself and not a stored
// number.
TEST(ClusterParallelRates, TheVarianceAndItsTwoDivisors) {
    // Without variation between clusters the variance is the Poisson term,
    // (λ₁ + λ₂)/(M·b); b = K − 1 or K.
    Inputs in = hayes_moulton();
    // A zero coefficient removes the between-cluster term and leaves a variance short enough to
    // write out below.
    in.nums["rate_cv"] = 0;
    const double z = dist::norm_quantile(0.975);
    // Here b is the divisor of the control arm and r · b that of the treatment arm; 0.0044 is
    // 0.0148 − 0.0104. For b = 27 and r = 1 the variance is 0.0252 / 11448, the standardised
    // effect about 2.97 and the power about 0.84.
    const auto expected = [&](double b, double r) {
        const double v = 0.0148 / (424 * b) + 0.0104 / (424 * r * b);
        const double e = 0.0044 / std::sqrt(v);
        // Both rejection tails are added. The far one is tiny here, but the method counts it too.
        return dist::norm_cdf(e - z) + dist::norm_cdf(-e - z);
    };
    EXPECT_NEAR(*method.power(in.context()), expected(27, 1), 1e-15);
    // Nothing but the choice changes, and the divisor moves from 27 to 28.
    in.choices["denominator"] = "ruda";
    EXPECT_NEAR(*method.power(in.context()), expected(28, 1), 1e-15);
    // The treatment arm's divisor is r times the control arm's: r·(K − 1),
    // not r·K − 1.
    in.choices["denominator"] = "hayes_bennett";
    // With 28 clusters and a ratio of 1.5 the treatment arm divides by 1.5 · 27 = 40.5; taking one
    // from its own 42 clusters would give 41 and a different power.
    in.nums["allocation_ratio"] = 1.5;
    EXPECT_NEAR(*method.power(in.context()), expected(27, 1.5), 1e-15);
    // A fall and a rise of the same size have the same power.
    Inputs rise = hayes_moulton();
    Inputs fall = hayes_moulton();
    // Exchanging the rates leaves the variance unchanged when the arms are equal and turns only
    // the sign of the difference, so the two tails trade places and their sum stays the same.
    fall.nums["rate_treatment"] = 0.0148;
    fall.nums["rate_control"] = 0.0104;
    EXPECT_NEAR(*method.power(rise.context()), *method.power(fall.context()), 1e-15);
}

// Most cases change one thing in a design that is otherwise answered, so the text that comes back
// shows which check fired. Where two checks would fail, the expected text fixes which comes first.
TEST(ClusterParallelRates, RefusalsInTheirOrder) {
    struct Case {
        const char* what;
        IdMap<double> nums;
        IdMap<std::string> choices;
        IdMap<double> sizes;
        // The whole refusal, the parameter's id and then its message, or "answered" when a power
        // is returned.
        std::string expected;
    };
    // Has no allocation ratio, and such a design is answered with equal arms.
    const IdMap<double> base = {{"rate_control", 4.5}, {"rate_treatment", 3.6}, {"rate_cv", 0.4}};
    const IdMap<double> at = {{"clusters_per_arm", 10}, {"person_years_per_cluster", 50}};
    const std::string matched =
        "allocation_ratio: a matched pair puts one cluster in each arm, so the arms are equal by "
        "construction; use the unmatched or stratified design for an unequal allocation";
    // One text serves both divisors, although they reach it at different cluster counts.
    const std::string few =
        "clusters_per_arm: the between-cluster variance cannot be estimated from this many "
        "clusters";
    // The two rates share one refusal, filed under rate_treatment even when the control rate is
    // the one at 0. The cluster cases show the limit at a divisor of 1: with K − 1, 2 clusters are
    // answered and 1.99 refused; with K, 1 is answered and 0.9 refused. Fractional counts matter
    // because they can reach the method directly.
    const Case cases[] = {
        {"no control rate", without(base, "rate_control"), {}, at, "missing rate_control"},
        {"no treated rate", without(base, "rate_treatment"), {}, at, "missing rate_treatment"},
        {"no cv", without(base, "rate_cv"), {}, at, "missing rate_cv"},
        {"no clusters", base, {}, without(at, "clusters_per_arm"), "missing clusters_per_arm"},
        {"no time",
         base,
         {},
         without(at, "person_years_per_cluster"),
         "missing person_years_per_cluster"},
        {"control 0",
         with(base, "rate_control", 0),
         {},
         at,
         "rate_treatment: both event rates must be positive"},
        {"treated negative",
         with(base, "rate_treatment", -1),
         {},
         at,
         "rate_treatment: both event rates must be positive"},
        {"cv negative",
         with(base, "rate_cv", -0.1),
         {},
         at,
         "rate_cv: a coefficient of variation cannot be negative"},
        {"time 0",
         base,
         {},
         with(at, "person_years_per_cluster", 0),
         "person_years_per_cluster: each cluster must be observed for some person-time"},
        {"matched, unequal",
         with(base, "allocation_ratio", 1.5),
         {{"cluster_design", "matched_pair"}},
         at,
         matched},
        // The matched-pair check comes before the clusters'.
        {"matched, unequal, one cluster",
         with(base, "allocation_ratio", 2),
         {{"cluster_design", "matched_pair"}},
         with(at, "clusters_per_arm", 1),
         matched},
        {"matched, a hair from equal",
         with(base, "allocation_ratio", 1 + 1e-13),
         {{"cluster_design", "matched_pair"}},
         at,
         "answered"},
        {"stratified, unequal",
         with(base, "allocation_ratio", 1.5),
         {{"cluster_design", "stratified"}},
         at,
         "answered"},
        {"unmatched, unequal", with(base, "allocation_ratio", 1.5), {}, at, "answered"},
        {"K − 1 at 2", base, {}, with(at, "clusters_per_arm", 2), "answered"},
        {"K − 1 at 1.99", base, {}, with(at, "clusters_per_arm", 1.99), few},
        {"K − 1 at 1.9", base, {}, with(at, "clusters_per_arm", 1.9), few},
        {"K at 1", base, {{"denominator", "ruda"}}, with(at, "clusters_per_arm", 1), "answered"},
        {"K at 0.9", base, {{"denominator", "ruda"}}, with(at, "clusters_per_arm", 0.9), few},
    };
    for (const Case& c : cases) {
        Inputs in;
        in.nums = c.nums;
        in.choices = c.choices;
        in.sizes = c.sizes;
        // Compares the full text, so rewording a refusal means updating the expected string too.
        EXPECT_EQ(refused_on(method.power(in.context())), c.expected) << c.what;
    }
}

// The design changes the meaning of the coefficient that is entered, not the arithmetic. The
// comparison is therefore exact, with no tolerance.
TEST(ClusterParallelRates, TheAllocationOfTheClustersChangesNoNumber) {
    Inputs in = hayes_moulton();
    const double unmatched = *method.power(in.context());
    for (const char* design : {"matched_pair", "stratified"}) {
        in.choices["cluster_design"] = design;
        EXPECT_EQ(*method.power(in.context()), unmatched) << design;
    }
    // An allocation ratio a hair from 1 is equal allocation.
    in.nums["allocation_ratio"] = 1 + 1e-13;
    EXPECT_EQ(*method.power(in.context()), unmatched);
}

TEST(ClusterParallelRates, ConversionsAndTheNull) {
    // All three inputs are present at once, and the variant decides which is read: 0.5 · 0.7 =
    // 0.35 for the ratio, 0.5 − 0.2 = 0.3 for the difference.
    Entered e({{"rate_control", 0.5}, {"rate_ratio", 0.7}, {"rate_difference", -0.2}});
    EXPECT_DOUBLE_EQ(*e.canonical(method, "effect", "ratio"), 0.35);
    EXPECT_DOUBLE_EQ(*e.canonical(method, "effect", "difference"), 0.3);
    // An input that isn't there yet gives an empty value, not an error. The "rate" variant is
    // empty as well, because no treated rate was entered.
    e.nums.erase("rate_control");
    EXPECT_EQ(e.canonical(method, "effect", "ratio"), std::nullopt);
    EXPECT_EQ(e.canonical(method, "effect", "rate"), std::nullopt);
    // An unknown group or variant is an error, which is a different outcome from the empty value
    // above.
    EXPECT_FALSE(method.to_canonical("", "rate", e.values()));
    EXPECT_FALSE(method.to_canonical("effect", "log_ratio", e.values()));

    // The way back starts from the canonical pair: 0.35 / 0.5 = 0.7 and 0.35 − 0.5 = −0.15.
    Entered canonical({{"rate_control", 0.5}, {"rate_treatment", 0.35}});
    EXPECT_DOUBLE_EQ(method.from_canonical("effect", "ratio", canonical.values())->at(0).value,
                     0.7);
    EXPECT_DOUBLE_EQ(method.from_canonical("effect", "difference", canonical.values())->at(0).value,
                     -0.15);
    EXPECT_EQ(method.from_canonical("effect", "rate", canonical.values())->at(0).id,
              "rate_treatment");
    // In this direction an unknown variant gives an empty result instead of an error.
    EXPECT_EQ(method.from_canonical("effect", "other", canonical.values()), std::nullopt);

    // Under the null the treated rate is the control rate.
    EXPECT_EQ(method.effect_null_at(canonical.nums), EffectNull{0.5});
    // With no control rate to take it from, the null falls back to 0.
    EXPECT_EQ(method.effect_null_at({}), EffectNull{0.0});
}

// Checks the rows by position as well as by value, so their order is part of what is tested.
TEST(ClusterParallelRates, DerivedRows) {
    Entered e({{"rate_control", 4.5}, {"rate_treatment", 3.6}, {"rate_cv", 0.4}});
    const auto ids = [](const std::vector<DerivedExtra>& rows) {
        std::vector<std::string> out;
        for (const DerivedExtra& row : rows)
            out.push_back(row.id);
        return out;
    };
    const std::vector<DerivedExtra> rows = method.derived_extras(
        e.values(), {{"clusters_per_arm", 54}, {"person_years_per_cluster", 50}});
    ASSERT_EQ(ids(rows),
              (std::vector<std::string>{"within_cluster_variance", "between_cluster_variance",
                                        "clusters_total", "person_time_total", "expected_events"}));
    // Both variances are per cluster, before any division by the number of clusters: 8.1 / 50 =
    // 0.162 within and 0.16 · 33.21 = 5.3136 between.
    EXPECT_DOUBLE_EQ(rows[0].value, 8.1 / 50);
    EXPECT_DOUBLE_EQ(rows[1].value, 0.16 * (4.5 * 4.5 + 3.6 * 3.6));
    EXPECT_EQ(rows[2].value, 108);
    // 108 clusters of 50 units each.
    EXPECT_EQ(rows[3].value, 5400);
    // 9720 events in the treated arm and 12150 in the control arm.
    EXPECT_DOUBLE_EQ(rows[4].value, 3.6 * 54 * 50 + 4.5 * 54 * 50);

    e.nums["allocation_ratio"] = 1.5;
    const std::vector<DerivedExtra> unequal = method.derived_extras(
        e.values(), {{"clusters_per_arm", 10}, {"person_years_per_cluster", 50}});
    // Unequal arms add a row for the treatment clusters ahead of the total, which moves the later
    // rows down by one index.
    ASSERT_EQ(unequal.size(), 6u);
    EXPECT_EQ(unequal[2].id, "clusters_treatment");
    EXPECT_EQ(unequal[2].value, 15);
    EXPECT_EQ(unequal[3].value, 25);
    // The treated arm has 15 clusters: 3.6 · 750 = 2700 events, plus 4.5 · 500 = 2250 in the
    // control arm.
    EXPECT_DOUBLE_EQ(unequal[5].value, 3.6 * 15 * 50 + 4.5 * 10 * 50);
    // Counts as equal allocation here as well, so the extra row goes away again.
    e.nums["allocation_ratio"] = 1 + 1e-13;
    EXPECT_EQ(method
                  .derived_extras(e.values(),
                                  {{"clusters_per_arm", 10}, {"person_years_per_cluster", 50}})
                  .size(),
              5u);

    // The two variances need the person-time but no cluster count, so they remain when the
    // clusters are unknown. Without person-time, or with none observed, there are no rows at all.
    EXPECT_EQ(ids(method.derived_extras(e.values(), {{"person_years_per_cluster", 50}})),
              (std::vector<std::string>{"within_cluster_variance", "between_cluster_variance"}));
    EXPECT_TRUE(method.derived_extras(e.values(), {{"clusters_per_arm", 10}}).empty());
    EXPECT_TRUE(
        method
            .derived_extras(e.values(), {{"clusters_per_arm", 10}, {"person_years_per_cluster", 0}})
            .empty());
}

TEST(ClusterParallelRates, WarnsOfFewClustersWithRudasDivisorOnly) {
    Inputs in = hayes_moulton();
    // 5 per arm is 10 in all. The default divisor gives no warning at this size; switching to
    // "ruda" does, and 14 per arm, 28 in all, is quiet again.
    in.sizes["clusters_per_arm"] = 5;
    EXPECT_TRUE(method.warnings(in.context()).empty());
    in.choices["denominator"] = "ruda";
    const std::vector<Warning> warnings = method.warnings(in.context());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].param_id, "clusters_per_arm");
    // Matches the opening only, which contains the total count; the rest of the message can change
    // without breaking this test.
    EXPECT_TRUE(warnings[0].message.starts_with(
        "With 10 clusters in all, the normal approximation behind this calculation is "
        "optimistic."))
        << warnings[0].message;
    in.sizes["clusters_per_arm"] = 14;
    EXPECT_TRUE(method.warnings(in.context()).empty());
}

TEST(ClusterParallelRates, Sentence) {
    const IdMap<std::string> none;
    // The loop further down rewrites this map and reuses reported, so the test relies on Selection
    // referring to the map and not keeping a copy. It has to outlive reported.
    IdMap<std::string> choices{{"denominator", "ruda"}};
    // Only the control rate has a row; the treated rate and the coefficient have to print from the
    // canonical values.
    const std::vector<AssumptionRow> rows = {shown("rate_control", 4.5, "4.5")};
    const Reported reported{Selection{none, choices}, rows, InferenceTarget::sample_size};
    // The sentence must quote the whole 54 clusters and not 53.4.
    const DesignSize size{{{"clusters_per_arm", SizeStage::analysed, 54, 53.4, true},
                           {"person_years_per_cluster", SizeStage::analysed, 50, 50, false}}};
    CanonicalSet values;
    values.nums = {
        {"rate_control", 4.5}, {"rate_treatment", 3.6}, {"rate_cv", 0.4}, {"alpha", 0.05}};
    // Compares the whole sentence, including the rounding of 0.80694 to 80.7%.
    EXPECT_EQ(method.justification(values, size, reported, 0.80694),
              "A parallel cluster-randomised trial requires 54 clusters per arm (108 in all), each "
              "observed for 50 units of person-time, to detect a change in the event rate from 4.5 "
              "to 3.6 with 80.7% power at a two-sided significance level of 0.05, assuming a "
              "coefficient of variation of the rates between clusters of 0.4. The size follows "
              "Ruda's Equation 15.4 (PASS chapter 439; Hayes and Bennett 1999; Ruda, Vodi, Vazu "
              "and Zodovazozo, §15.1.3).");

    struct Case {
        const char* design;
        const char* words;
    };
    const Case designs[] = {
        {"matched_pair", "A matched-pair cluster-randomised trial"},
        {"stratified", "A stratified cluster-randomised trial"},
    };
    values.nums["allocation_ratio"] = 1.5;
    // Removes the "ruda" entry, so the sentence falls back to the K − 1 wording that is checked at
    // the end of the loop.
    choices.clear();
    // Has no person-time axis, which is why the loop looks for fragments and doesn't compare a
    // complete sentence.
    const DesignSize ten{{{"clusters_per_arm", SizeStage::analysed, 10, 10, true}}};
    for (const Case& c : designs) {
        choices["cluster_design"] = c.design;
        const std::string text = method.justification(values, ten, reported, 0.5);
        EXPECT_TRUE(text.starts_with(c.words)) << text;
        EXPECT_NE(text.find("requires 10 control clusters and 15 treatment clusters (25 in all)"),
                  std::string::npos)
            << text;
        // The std::string around the literal makes this a comparison of characters; two const char
        // pointers would be compared by address.
        EXPECT_NE(text.find(std::string("of the rates ") + (c.design == std::string("stratified")
                                                                ? "within a stratum"
                                                                : "within a matched pair")),
                  std::string::npos)
            << text;
        EXPECT_NE(
            text.find("The size follows Hayes and Bennett's formula, with the between-cluster "
                      "variance divided by one fewer than the clusters"),
            std::string::npos)
            << text;
    }
}

}  // namespace
}  // namespace sorvelt::cluster
