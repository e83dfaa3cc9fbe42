// The bridging studies' shared framework: Zov, Hsueh and Chen's power at
// PASS's first example, its ceiling and the two reasons, equivalence never
// below zero, the refusals, the margin's conversions, the size rows, the
// arms and claim clauses, the shared schema entries, and the French texts.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/base/exact_count.hpp"
#include "core/i18n/format_num.hpp"
#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/pharma/bridging.hpp"
#include "methods/pharma/bridging_schema.hpp"
#include "methods/pharma/bridging_sentence.hpp"
#include "methods/shared/tests/call_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::pharma::bridging_means {
namespace {

using refusal_text::refusal_of;
using refusal_text::refused_param_of;

// The frame is equality in every test; whether the claim is non-inferiority or equivalence comes
// from the "hypothesis" choice, not from here.
Analysis at(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// PASS chapter 259, Example 1: SDs 11.86 and 10.39 in both regions, D_O
// 11.33, 973 and 948 in the original groups, θ 0, f 0.2.
const IdMap<double> original{{"original_size_treatment", 973}, {"original_size_control", 948}};
// The same two variances serve the original and the bridging groups, because the example has equal
// SDs in both regions.
const double vt = 11.86 * 11.86;
const double vc = 10.39 * 10.39;
const double nim = 0.2 * 11.33;

// Standard error of the difference between the two regions' effects, with n subjects in each
// bridging group. The original study's part does not depend on n: at 629 the variance is about
// 0.2584 + 248.61/629 = 0.6537, so the error is about 0.8085.
double se_at(double n) {
    return std::sqrt(*original_variance(original, vt, vc) + vt / n + vc / n);
}

TEST(BridgingFramework, PassChapter259ExampleOne) {
    EXPECT_NEAR(nim, 2.266, 1e-15);
    const IdMap<std::string> choices;
    // The arguments are the choices, the analysis, the assumed difference θ, the standard error
    // and the margin. Here 2.266/0.8085 − 1.960 = 0.843, whose normal probability is about 0.8003.
    const auto power = zov_power(choices, at(0.025), 0, se_at(629), nim);
    ASSERT_TRUE(power);
    EXPECT_NEAR(*power, 0.80031, 5e-6);
    // One subject fewer per group falls short of 0.8, so 629 is the least whole size.
    EXPECT_LT(*zov_power(choices, at(0.025), 0, se_at(628), nim), 0.8);
    EXPECT_NEAR(*power, dist::norm_cdf(nim / se_at(629) - dist::norm_quantile(0.975)), 1e-15);
}

TEST(BridgingFramework, TheCeilingIsTheOriginalStudysOwnUncertainty) {
    const IdMap<std::string> choices;
    const double original_se = std::sqrt(*original_variance(original, vt, vc));
    // Passing the original study's error alone is the limit of an endless bridging sample:
    // 2.266/0.5084 − 1.645 = 2.813, a probability of 0.99754. No size can exceed it.
    const auto ceiling = zov_ceiling(choices, at(0.05), 0, original_se, nim);
    ASSERT_TRUE(ceiling);
    EXPECT_NEAR(ceiling->value, 0.99754, 5e-6);
    // The number inside the message is formatted by the library's own function, so the test
    // depends on the wording and not on how many digits are shown.
    EXPECT_EQ(ceiling->message,
              "the bridging study can grow without bound, but the original study's own standard "
              "error (" +
                  engine::format_num_en(original_se) +
                  ") stays in the comparison of the two effects, and Zov, Hsueh and Chen's size "
                  "exists only while the margin is wide enough against it; a wider margin or a "
                  "larger original study would be needed");
    // θ on the margin: the level itself, and the other reason.
    const auto on_margin = zov_ceiling(choices, at(0.05), -nim, original_se, nim);
    // With θ = −margin the numerator θ + margin is 0 whatever the standard error, which leaves the
    // normal probability of −1.645, that is 0.05.
    ASSERT_TRUE(on_margin);
    EXPECT_NEAR(on_margin->value, 0.05, 1e-15);
    // The negative difference is written with the Unicode minus sign, not a hyphen, and the
    // comparison is exact.
    EXPECT_EQ(on_margin->message,
              "the difference entered between the regions' effects (\u22122.266) lies on or beyond "
              "the margin (2.266), so a bridging study of any size makes the claim with no more "
              "than the significance level's probability; enter the difference assumed true, "
              "usually zero");
    // A refused power has no ceiling.
    EXPECT_FALSE(zov_ceiling(choices, at(0.05), 0, original_se, 0));
}

TEST(BridgingFramework, EquivalenceIsTwoOneSidedTestsNeverBelowZero) {
    const IdMap<std::string> choices{{"hypothesis", "equivalence"}};
    const double z = dist::norm_quantile(0.95);
    const double s = 0.8;
    // Both one-sided tests must succeed, hence the sum of their powers less 1: 2.3/0.8 − 1.645
    // gives about 0.891 and 1.7/0.8 − 1.645 about 0.684, so the power is about 0.575.
    EXPECT_NEAR(*zov_power(choices, at(0.05), 0.3, s, 2),
                dist::norm_cdf((0.3 + 2) / s - z) + dist::norm_cdf((2 - 0.3) / s - z) - 1, 1e-15);
    // At θ ≥ E with a wide enough standard error the two one-sided terms sum
    // below zero: the power is 0, never negative.
    for (const double theta : {2.0, 2.5, -3.0}) {
        // Shows first that the unclamped sum really is negative, otherwise the next check would
        // not exercise the floor. For θ = 2 it is about 0.639 + 0.05 − 1 = −0.311. The value −3
        // covers the other side of the margin.
        EXPECT_LT(dist::norm_cdf((theta + 2) / 2.0 - z) + dist::norm_cdf((2 - theta) / 2.0 - z) - 1,
                  0);
        EXPECT_EQ(*zov_power(choices, at(0.05), theta, 2.0, 2), 0) << theta;
    }
}

TEST(BridgingFramework, Refusals) {
    const IdMap<std::string> none;
    // The hypothesis is unknown here too, but the margin of 0 is reported: the margin is checked
    // first. The next call, with a valid margin, reaches the hypothesis.
    EXPECT_EQ(refusal_of(zov_power({{"hypothesis", "superiority"}}, at(0.05), 0, 1, 0)),
              "margin_difference: the margin must be positive: a share of a non-zero original "
              "effect, or a distance in the outcome's units");
    EXPECT_EQ(refusal_of(zov_power({{"hypothesis", "superiority"}}, at(0.05), 0, 1, 1)),
              "hypothesis: `superiority` is not one of the bridging hypotheses");
    // An empty map names the treatment size, so that group is looked up before the control group.
    EXPECT_EQ(refusal_of(original_variance({}, vt, vc)), "missing original_size_treatment");
    EXPECT_EQ(refusal_of(original_variance({{"original_size_treatment", 10}}, vt, vc)),
              "missing original_size_control");
    for (const auto& sizes :
         {IdMap<double>{{"original_size_treatment", 0.5}, {"original_size_control", 10}},
          IdMap<double>{{"original_size_treatment", 10}, {"original_size_control", 0}}}) {
        // Either group being too small is reported under the treatment size, even when, as in the
        // second case, the control group is the empty one.
        EXPECT_EQ(refusal_of(original_variance(sizes, vt, vc)),
                  "original_size_treatment: the original study needs subjects in both of its "
                  "groups");
    }
    EXPECT_EQ(refusal_of(bridging_groups({}, {})), "missing participants_per_arm");
    EXPECT_EQ(refusal_of(bridging_groups({}, {{"participants_per_arm", 0.5}})),
              "participants_per_arm: the bridging study needs at least one subject per group");
    // The size entered is the control group's and the ratio multiplies it: 41.5 × 1.5 = 62.25.
    // Fractions are kept, so the power can be evaluated between whole sizes.
    const auto groups =
        bridging_groups({{"allocation_ratio", 1.5}}, {{"participants_per_arm", 41.5}});
    ASSERT_TRUE(groups);
    EXPECT_EQ(*groups, (std::pair<double, double>{62.25, 41.5}));
}

TEST(BridgingFramework, TheMarginsTwoSpellings) {
    call_inputs::Inputs in;
    in.nums = {{"margin_fraction", 0.2}, {"margin_difference", 2.266}};
    // The original effect is negative here, yet the margin comes out positive: it is the fraction
    // of the effect's absolute value, 0.2 × 11.33.
    EXPECT_NEAR(**margin_to_canonical("fraction", in.values(), -11.33), 2.266, 1e-15);
    // Without an original effect the conversion succeeds but holds no value, which differs from
    // the refusal given to an unknown spelling below. Hence the two levels of dereference in the
    // neighbouring checks.
    EXPECT_FALSE(*margin_to_canonical("fraction", in.values(), std::nullopt));
    EXPECT_EQ(**margin_to_canonical("difference", in.values(), std::nullopt), 2.266);
    EXPECT_EQ(refusal_of(margin_to_canonical("percent", in.values(), 11.33)),
              "unknown_parameterisation");
    EXPECT_EQ(margin_from_canonical("difference", in.values(), std::nullopt),
              (std::vector<IdValue>{{"margin_difference", 2.266}}));
    // The way back divides by the original effect, 2.266/11.33 = 0.2.
    const auto fraction = margin_from_canonical("fraction", in.values(), 11.33);
    ASSERT_TRUE(fraction);
    EXPECT_NEAR(fraction->front().value, 0.2, 1e-15);
    // No original effect: a fraction gives a margin of 0, which the power
    // refuses, and a margin has no fraction to show.
    EXPECT_EQ(**margin_to_canonical("fraction", in.values(), 0), 0);
    EXPECT_EQ(refused_param_of(zov_power({}, at(0.05), 0, 1, 0)), "margin_difference");
    EXPECT_FALSE(margin_from_canonical("fraction", in.values(), 0));
    // An unknown spelling gives an empty result in this direction, where the conversion to the
    // canonical margin refuses it by name.
    EXPECT_FALSE(margin_from_canonical("other", in.values(), 11.33));
}

// Joins the rows as "id=value" in the order returned, so one string comparison covers which rows
// exist, their order and their values.
std::string rows_at(double ratio, double n) {
    call_inputs::Inputs in;
    in.nums = {{"allocation_ratio", ratio}};
    std::string out;
    for (const DerivedExtra& row : size_rows(in.values(), {{"participants_per_arm", n}}))
        out += (out.empty() ? "" : " ") + row.id + "=" + engine::format_num_en(row.value);
    return out;
}

TEST(BridgingFramework, SizeRowsAndArmsFollowTheAllocation) {
    // A ratio within rounding noise of 1 counts as equal allocation: only the total is shown, with
    // no treatment row. At 1.5 the treatment group gets its own row, 150, and the total is 100 +
    // 150.
    EXPECT_EQ(rows_at(1 + 1e-13, 100), "participants_total=200");
    EXPECT_EQ(rows_at(1.5, 100), "participants_treatment=150 participants_total=250");
    EXPECT_EQ(rows_at(2, 40), "participants_treatment=80 participants_total=120");
    call_inputs::Inputs in;
    EXPECT_TRUE(size_rows(in.values(), {}).empty());

    // Builds a size from the analysed count and, when there is one, the count recruited after
    // dropout.
    const auto on = [](std::int64_t n, std::optional<std::int64_t> r) {
        return call_inputs::size_on("participants_per_arm", n, r);
    };
    EXPECT_EQ(arms(on(100, std::nullopt), 1), "100 subjects per group (200 in all)");
    EXPECT_EQ(arms(on(100, std::nullopt), 1 + 1e-13), "100 subjects per group (200 in all)");
    EXPECT_EQ(arms(on(100, 112), 1),
              "100 subjects per group (200 in all; 112 per group and 224 in all recruited after "
              "dropout inflation)");
    EXPECT_EQ(arms(on(40, std::nullopt), 2),
              "40 subjects in the control group and 80 in the treatment group (120 in all)");
    // In the unequal wording only the control group shows its recruited count; the 80 and the
    // total of 120 are analysed counts, 40 × 2 and 40 + 80.
    EXPECT_EQ(arms(on(40, 45), 2),
              "40 subjects in the control group (45 recruited after dropout inflation) and 80 in "
              "the treatment group (120 in all)");
    // A treatment group beyond every exact count (the largest double as the
    // ratio): the counts stop at the bound, and the computation watching is
    // told, which refuses the result.
    const counts::Watch watch;
    // The bound 9007199254740991 is 2^53 − 1. The total stays at it as well, instead of adding the
    // 1437 controls. The watch has to exist before this call in order to record it.
    EXPECT_EQ(arms(on(1437, std::nullopt), 1.7976931348623157e308),
              "1437 subjects in the control group and 9007199254740991 in the treatment group "
              "(9007199254740991 in all)");
    EXPECT_TRUE(watch.passed());
}

TEST(BridgingFramework, TheClaimQuotesTheMarginAsEntered) {
    using reported_rows::row;
    const std::vector<AssumptionRow> rows{row("margin_fraction", 0.2, "0.2"),
                                          row("margin_difference", 2.266, "2.266")};
    const IdMap<std::string> none;
    const IdMap<std::string> equivalence{{"hypothesis", "equivalence"}};
    const IdMap<std::string> difference{{"margin", "difference"}};
    // With nothing chosen, the margin is taken as entered by fraction, so the share 0.2 follows in
    // brackets, and the hypothesis is non-inferiority.
    EXPECT_EQ(claim(Reported{Selection{none, none}, rows}, 2.266),
              "that its treatment effect falls short of the original study's by less than 2.266 "
              "(0.2 of the original effect), by a one-sided non-inferiority test");
    // A margin entered as a difference drops the bracketed share, although a fraction row is
    // present.
    EXPECT_EQ(claim(Reported{Selection{difference, equivalence}, rows}, 2.266),
              "that its treatment effect is within 2.266 of the original study's either way, by "
              "two one-sided tests");
}

TEST(BridgingFramework, TheSharedSchemaEntries) {
    // The argument becomes the default margin fraction, checked through the third entry below.
    const ZovParams shared = zov_params(0.4);
    std::vector<std::string> ids;
    for (const ParamSpec& p : shared.params)
        ids.push_back(p.id);
    // The order matters as well as the ids, because the checks after it read the entries by
    // position.
    EXPECT_EQ(ids, (std::vector<std::string>{"hypothesis", "alpha", "margin_fraction",
                                             "margin_difference"}));
    EXPECT_EQ(shared.params[1].label, "Significance level (alpha, one-sided)");
    EXPECT_EQ(shared.params[2].default_value, ParamValue::real(0.4));
    EXPECT_EQ(shared.params[0].default_value, ParamValue::choice("non_inferiority"));
    EXPECT_EQ(shared.margin.default_variant, "fraction");
    EXPECT_EQ(shared.margin.canonical_variant, "difference");
    const auto targets = zov_targets();
    // Has to hold before the six entries are indexed. The first two targets are offered and the
    // other four are not.
    ASSERT_EQ(targets.size(), 6u);
    EXPECT_TRUE(targets[0].available && targets[1].available);
    for (std::size_t i = 2; i < 6; ++i)
        EXPECT_FALSE(targets[i].available);
}

// One row of the reference table. The included rows are filled in by position, so the field order
// must match theirs. A whole of 0 marks a design whose target no size reaches.
struct Design {
    bool equivalence;
    double n_ot, n_oc, v_ot, v_oc, v_bt, v_bc, ratio, theta, margin, alpha, n, power, target;
    std::int64_t whole;
};

constexpr Design designs[] = {
#include "methods/pharma/tests/reference/bridging_reference.inc"
};

TEST(BridgingFramework, AgreesWithRsNormalLawAndRootFinding) {
    ASSERT_GE(std::size(designs), 72u);
    for (const Design& d : designs) {
        const IdMap<double> nums{{"original_size_treatment", d.n_ot},
                                 {"original_size_control", d.n_oc},
                                 {"allocation_ratio", d.ratio}};
        const IdMap<std::string> choices{
            {"hypothesis", d.equivalence ? "equivalence" : "non_inferiority"}};
        // Computed once per design, since the original study's variance is the part that does not
        // change with the bridging size.
        const double vo = *original_variance(nums, d.v_ot, d.v_oc);
        const auto power_at = [&](double n) {
            const auto groups = bridging_groups(nums, {{"participants_per_arm", n}});
            const double s = std::sqrt(vo + d.v_bt / groups->first + d.v_bc / groups->second);
            return *zov_power(choices, at(d.alpha), d.theta, s, d.margin);
        };
        EXPECT_NEAR(power_at(d.n), d.power, 1e-12) << d.theta << " " << d.margin;
        // Given the original study's error alone, so it is the power's upper limit as n grows.
        const auto ceiling = zov_ceiling(choices, at(d.alpha), d.theta, std::sqrt(vo), d.margin);
        ASSERT_TRUE(ceiling);
        // Checks the ceiling against the target and then skips the search, which would otherwise
        // keep doubling without end because the power never gets there.
        if (d.whole == 0) {
            EXPECT_LE(ceiling->value, d.target + 1e-9) << d.theta << " " << d.margin;
            continue;
        }
        // The least whole size reaching the target, the power rising with n.
        double low = 0;
        // The search keeps high at a size that reaches the target and low at one that does not.
        // Zero serves as the first low without being evaluated, as bridging_groups refuses a size
        // under one. If a single subject suffices, the bisection does not run.
        double high = 1;
        while (power_at(high) < d.target)
            high *= 2;
        while (high - low > 1) {
            // Both ends are whole and more than 1 apart, so the rounded-down midpoint lies
            // strictly between them and each pass narrows the gap.
            const double mid = std::floor((low + high) / 2);
            (power_at(mid) < d.target ? low : high) = mid;
        }
        EXPECT_EQ(high, static_cast<double>(d.whole)) << d.theta << " " << d.margin;
    }
}

TEST(BridgingFramework, HasItsFrenchTexts) {
    // Set before the calls, so that every text they render is asked for in French. Most results
    // are dropped, as the calls are there to reach each refusal, ceiling reason and clause.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const IdMap<std::string> none;
    (void)zov_power(none, at(0.05), 0, 1, 0);
    (void)zov_power({{"hypothesis", "x"}}, at(0.05), 0, 1, 1);
    (void)zov_ceiling(none, at(0.05), 0, 0.5, 2.266);
    (void)zov_ceiling(none, at(0.05), -2.266, 0.5, 2.266);
    (void)original_variance({{"original_size_treatment", 0}, {"original_size_control", 0}}, 1, 1);
    (void)bridging_groups({}, {{"participants_per_arm", 0}});
    // Unequal and equal allocation have separate wordings, and a recruited count brings in the
    // dropout clause of each.
    arms(call_inputs::size_on("participants_per_arm", 40, 45), 2);
    arms(call_inputs::size_on("participants_per_arm", 40, 45), 1);
    // Run for both hypotheses, because each has its own claim text.
    claim(Reported{Selection{none, none}, {}}, 1);
    claim(Reported{Selection{none, {{"hypothesis", "equivalence"}}}, {}}, 1);
    call_inputs::Inputs in;
    in.nums = {{"allocation_ratio", 2}};
    // A ratio of 2 makes the treatment row appear beside the total, so both labels are rendered.
    size_rows(in.values(), {{"participants_per_arm", 40}});
    EXPECT_EQ(arms(call_inputs::size_on("participants_per_arm", 40, std::nullopt), 2),
              "40 sujets dans le groupe contrôle et 80 dans le groupe traité (120 au total)");
    french_texts::expect_no_missing_keys("methods.pharma.bridging");
}

}  // namespace
}  // namespace sorvelt::pharma::bridging_means
