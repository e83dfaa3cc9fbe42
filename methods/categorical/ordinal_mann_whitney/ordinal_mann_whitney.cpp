/*
 * Computes the power of a two-group trial with an ordered outcome from the two groups' category
 * distributions. Both lists are scaled to probabilities and checked for equal length, then reduced
 * to two numbers: the competing probability, which is the effect, and a tie factor, which adjusts
 * the variance. With the allocation ratio and the control-group size these give one normal
 * statistic, read as one-sided or two-sided power. The derived rows take the same path through the
 * same helpers, so what is displayed matches what the power used, but they return an empty list
 * where the power returns an error.
 */
#include "methods/categorical/ordinal_mann_whitney/ordinal_mann_whitney.hpp"

#include <cmath>
#include <string>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/categorical/distributions.hpp"
#include "methods/categorical/ordinal_parts.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/two_groups.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::categorical {

namespace ordinal_mann_whitney {

// Both lists must be scaled and of one length, because the loop runs over the control list and
// indexes the treatment list with it. For control 0.1/0.2/0.4/0.2/0.1 and treatment
// 0.2/0.4/0.2/0.1/0.1 the terms are 0.01 + 0.08 + 0.28 + 0.17 + 0.095 = 0.635.
double competing_probability(std::span<const double> control, std::span<const double> treatment) {
    double better = 0;  // treatment probability of the categories above the current one
    double pi = 0;
    for (std::size_t i = 0; i < control.size(); ++i) {
        // The current category must be added to better only after this line; otherwise ties would
        // count as one and a half instead of a half.
        pi += control[i] * (better + 0.5 * treatment[i]);
        better += treatment[i];
    }
    return pi;
}

}  // namespace ordinal_mann_whitney

namespace {

using i18n::Arg;
using ordinal_mann_whitney::competing_probability;

// The translation keys below spell this id out again, so a rename has to change them too.
constexpr std::string_view kernel_id = "ordinal-mann-whitney";

using inputs::refused;

// The two lists scaled: the control list already, the treatment list here,
// refused before their lengths are compared.
struct Lists {
    std::vector<double> control;
    std::vector<double> treatment;
};

// Takes the control list by value and moves it into the result, so callers must go on with the
// returned pair. The length check is what lets competing_probability() index both lists together.
std::expected<Lists, ComputeError> with_treatment(std::vector<double> p,
                                                  std::span<const double> treatment) {
    auto q = normalise("treatment_probability", treatment);
    if (!q) return std::unexpected(q.error());
    if (p.size() != q->size()) {
        // The mismatch is filed under the treatment list, with both counts in the text: four
        // against five reads "4 treatment probabilities were given for 5 control ones".
        return std::unexpected(refused(
            "treatment_probability",
            i18n::render("kernel.ordinal-mann-whitney.refusal.probability_treatment",
                         "{treatment} treatment {treatment|probability|probabilities} "
                         "{treatment|was|were} given for {control} control ones",
                         {{"treatment", Arg::integer(static_cast<std::int64_t>(q->size()))},
                          {"control", Arg::integer(static_cast<std::int64_t>(p.size()))}})));
    }
    return Lists{std::move(p), std::move(*q)};
}

// The ratio is treatment to control, so 2 gives 2/3 and 1 gives 1/2.
double share_of_treatment(double ratio) {
    return ratio / (1 + ratio);
}

}  // namespace

std::string_view OrdinalMannWhitney::id() const {
    return kernel_id;
}

MethodMeta OrdinalMannWhitney::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M3",
        "Ordered categorical outcome, Mann–Whitney test with ties (Zhao)",
        "Sizes a two-group trial whose outcome is an ordered scale, analysed by the "
        "Wilcoxon–Mann–Whitney test, from both groups' anticipated category distributions — no "
        "proportional-odds assumption. Zhao, Rahardja and Qu's formula with the tie adjustment.",
        {"Mann-Whitney", "Wilcoxon rank-sum", "WMW", "non-proportional odds", "ordinal outcome",
         "competing probability", "ties", "Likert", "WHO ordinal scale"},
        {"ordinal", "categorical", "two-group", "parallel", "rank"},
        Maturity::validated,
    };
}

std::span<const std::string_view> OrdinalMannWhitney::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

// Names a derived row, not an input: derived_extras() returns its value first under this same id,
// and the schema has no such parameter.
std::string_view OrdinalMannWhitney::effect_param() const {
    return "competing_probability";
}

// Each failure returns at once, so the order of the checks decides which message a caller with
// several bad inputs sees.
std::expected<double, ComputeError> OrdinalMannWhitney::power(const PowerContext& ctx) const {
    const auto control = ctx.vector("control_probability");
    if (!control) return std::unexpected(control.error());
    auto p = normalise("control_probability", *control);
    if (!p) return std::unexpected(p.error());
    const auto treatment = ctx.vector("treatment_probability");
    if (!treatment) return std::unexpected(treatment.error());
    auto lists = with_treatment(std::move(*p), *treatment);
    if (!lists) return std::unexpected(lists.error());
    // Must be checked before the share is computed, as a ratio of −1 would divide by zero there.
    const double r = reads::allocation_ratio(ctx.nums);
    if (!ordinal::valid_ratio(r)) {
        return std::unexpected(refused(
            "allocation_ratio", i18n::render("kernel.ordinal-mann-whitney.refusal.allocation_ratio",
                                             "the allocation ratio must be positive")));
    }
    const double lambda = share_of_treatment(r);
    const double pi = competing_probability(lists->control, lists->treatment);
    // A tolerance is used because rounding in the sum can leave identical lists a hair away from
    // one half. Without this refusal z would be 0 and the power would equal alpha at any size, so
    // no size could reach a higher target.
    if (std::fabs(pi - 0.5) < 1e-12) {
        return std::unexpected(refused(
            "treatment_probability",
            i18n::render("kernel.ordinal-mann-whitney.refusal.probability_treatment.no_difference",
                         "the two distributions give a competing probability of exactly one "
                         "half: the Mann–Whitney test has nothing to detect")));
    }
    const double t = ordinal::tie_factor(lists->control, lists->treatment, lambda);
    // The factor is a divisor below. Written as a negation, the test also refuses NaN, which t <=
    // 0 would let through; the size check below does the same.
    if (!(t > 0)) {
        return std::unexpected(
            refused("control_probability",
                    i18n::render("kernel.ordinal-mann-whitney.refusal.probability_control",
                                 "every subject falls in one category, so the outcome cannot "
                                 "order them")));
    }
    const auto n1 = inputs::required(ctx.sizes, two_groups::group_axis);
    if (!n1) return std::unexpected(n1.error());
    if (!(*n1 >= 1)) {
        return std::unexpected(
            refused(two_groups::group_axis,
                    i18n::render("kernel.ordinal-mann-whitney.refusal.subjects_per_group",
                                 "at least one subject per group is required")));
    }
    // (1 + r)·n1 is the whole trial. For the lists traced above at 2:1 with 51 controls, N = 153,
    // λ = 2/3 and t = 0.936, so z = 0.135·√(408/0.936) ≈ 2.819. The absolute value drops the
    // direction, so a treatment that does worse gets the same power as one equally better.
    const double z =
        std::fabs(pi - 0.5) * std::sqrt(12 * lambda * (1 - lambda) * (1 + r) * *n1 / t);
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    const double alpha = ctx.analysis.alpha;
    // z cannot be negative, so the whole of alpha is spent in the direction the lists point.
    if (*one_sided) return dist::norm_cdf(z - dist::norm_upper_quantile(alpha));
    const double critical = dist::norm_upper_quantile(alpha / 2);
    // The second term is the chance of rejecting in the wrong direction. It is negligible at
    // useful sizes, but makes the power fall to exactly alpha as z nears 0. In the example, 2.819
    // − 1.960 = 0.859 gives 0.8047.
    return dist::norm_cdf(z - critical) + dist::norm_cdf(-z - critical);
}

// The group name is put in the error so that the caller can see what was asked for.
std::expected<std::optional<double>, ComputeError> OrdinalMannWhitney::to_canonical(
    std::string_view group, std::string_view, const Values&) const {
    return std::unexpected(ComputeError::unknown_group(std::string(group)));
}

// Rows are extra information, so input that power() would refuse for its lists just yields no
// rows. A competing probability of one half is still shown here, though power() refuses it.
std::vector<DerivedExtra> OrdinalMannWhitney::derived_extras(const Values& values,
                                                             const IdMap<double>& sizes) const {
    const auto control = values.vector("control_probability");
    const auto treatment = values.vector("treatment_probability");
    if (!control || !treatment) return {};
    auto p = normalise("control_probability", *control);
    if (!p) return {};
    auto lists = with_treatment(std::move(*p), *treatment);
    if (!lists) return {};
    const double r = reads::allocation_ratio(values.nums);
    const double pi = competing_probability(lists->control, lists->treatment);
    std::vector<DerivedExtra> rows;
    rows.push_back({"competing_probability",
                    i18n::render("kernel.ordinal-mann-whitney.derived.competing_probability",
                                 "Probability that a treated subject is in a better category than "
                                 "a control, ties counted half (½ is no difference)"),
                    pi});
    // At π = 1 the odds would divide by zero, and at 0 the row is left out as well. A π of 0.635
    // gives 0.635/0.365 ≈ 1.74.
    if (pi > 0 && pi < 1) {
        rows.push_back({"wmw_odds",
                        i18n::render("kernel.ordinal-mann-whitney.derived.wmw_odds",
                                     "The Mann–Whitney odds π/(1 − π) (O'Brien & Castelloe)"),
                        pi / (1 - pi)});
    }
    rows.push_back({"tie_factor",
                    i18n::render("kernel.ordinal-mann-whitney.derived.tie_factor",
                                 "Zhao's tie adjustment 1 − Σ p̄³ over the pooled distribution"),
                    ordinal::tie_factor(lists->control, lists->treatment, share_of_treatment(r))});
    // Comes last and is present only when a second group can be worked out from the sizes. The
    // reference test passes no sizes and relies on the tie factor then being the last row.
    if (const auto n2 = ordinal::second_group(sizes, r)) {
        rows.push_back({"participants_group_2",
                        i18n::render("kernel.ordinal-mann-whitney.derived.participants_group_2",
                                     "Subjects in group 2 (treatment) at this allocation"),
                        *n2});
    }
    return rows;
}

std::vector<Reference> OrdinalMannWhitney::references() const {
    return {
        {"zhao2008",
         "Zhao YD, Rahardja D, Qu Y. Sample size calculation for the Wilcoxon-Mann-Whitney test "
         "adjusting for ties. Stat Med. 2008;27(3):462-468. Equation 12."},
        {"pass251",
         "NCSS. PASS 2026 documentation, chapter 251: Tests for Two Ordered Categorical "
         "Variables (Non-Proportional Odds)."},
        {"machin2018",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Sizes for Clinical, Laboratory and "
         "Epidemiology Studies. 4th ed. Hoboken: Wiley-Blackwell; 2018. §4.2, Equation 4.8."},
    };
}

}  // namespace sorvelt::categorical
