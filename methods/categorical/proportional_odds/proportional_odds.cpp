/*
 * Turns a control distribution and a log odds ratio β into the power of a two-group comparison on
 * an ordered scale. The power scales the entered list, derives the treatment distribution from it,
 * reduces both to a tie factor and then to a standard error, and hands β with that error to the
 * shared normal approximation. The derived rows repeat the first steps for display and add a
 * closed-form size. Odds ratios are converted to β beforehand, so the calculations read β alone.
 * Nothing is kept between calls, and bad input comes back as a refusal or as absent rows.
 */
#include "methods/categorical/proportional_odds/proportional_odds.hpp"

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

namespace proportional_odds {

// For control 0.2/0.5/0.2/0.1 and an odds ratio of 2, the cumulatives 0.2, 0.7, 0.9 have odds
// 0.25, 2.333, 9; doubled, they give cumulatives 0.3333, 0.8235, 0.9474. Their differences 0.3333,
// 0.4902, 0.1238, 0.0526 are the treatment list.
std::vector<double> treatment_distribution(std::span<const double> control, double odds_ratio) {
    // An odds ratio of 0 or infinity gives β = −∞ or +∞, which the exponential below turns into q
    // = 0 or q = 1.
    const double beta = std::log(odds_ratio);
    std::vector<double> treatment;
    treatment.reserve(control.size());
    double cumulative = 0;
    double previous = 0;
    for (std::size_t i = 0; i < control.size(); ++i) {
        cumulative += control[i];
        double q = 1;
        // The last category is set to 1 by its position, since the running sum may end slightly
        // off 1. A sum that reaches 1 earlier, as when the last categories are empty, would divide
        // by zero. A sum of 0 has logit −∞, which together with β = +∞ would be NaN, hence the
        // separate 0.
        if (i + 1 < control.size() && cumulative < 1) {
            // The logistic form keeps θ·S/(1 − S) from overflowing into inf/inf.
            q = cumulative > 0
                    ? 1 / (1 + std::exp(-(beta + std::log(cumulative / (1 - cumulative)))))
                    : 0.0;
        }
        // Differences of successive cumulatives, so the list telescopes to the final q of 1.
        treatment.push_back(q - previous);
        previous = q;
    }
    return treatment;
}

// With 155 per group, ratio 1 and the factor 0.855 of the example above, this is 155 · 155 ·
// 310/(3 · 311²) · 0.855, about 21.9.
double information(double n1, double ratio, double tie_factor) {
    const double n2 = ratio * n1;
    const double total = n1 + n2;
    return n1 * n2 * total / (3 * (total + 1) * (total + 1)) * tie_factor;
}

}  // namespace proportional_odds

namespace {

using i18n::Arg;

constexpr std::string_view kernel_id = "ordinal-proportional-odds";
constexpr std::string_view axis = two_groups::group_axis;

using inputs::refused;

// 1 − Σ p̄³ over the equally weighted average of the two distributions.
double whitehead_tie_factor(std::span<const double> control, std::span<const double> treatment) {
    // The share stays one half at unequal allocation too, so this factor depends on the control
    // list and β but not on the ratio.
    return ordinal::tie_factor(control, treatment, 0.5);
}

}  // namespace

std::string_view ProportionalOdds::id() const {
    return kernel_id;
}

MethodMeta ProportionalOdds::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M3",
        "Ordered categorical outcome, proportional odds (Whitehead)",
        "Sizes a two-group trial whose outcome is an ordered scale — a modified Rankin score, a "
        "Likert item, an illness-severity grade — for the common odds ratio of a "
        "proportional-odds model, analysed by ordinal logistic regression or the Mann–Whitney "
        "test. Enter the control group's distribution and the odds ratio; the treatment's "
        "distribution is derived.",
        {"proportional odds", "ordinal logistic regression", "ordered logit", "Whitehead",
         "modified Rankin", "mRS", "Likert", "ordinal outcome", "common odds ratio", "NYHA class",
         "WHO ordinal scale"},
        {"ordinal", "categorical", "two-group", "parallel"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ProportionalOdds::admitted_modifiers() const {
    return admitted::parallel_ratio;
}

std::string_view ProportionalOdds::effect_param() const {
    return "log_odds_ratio";
}

// An odds ratio of 1, meaning equal distributions, is 0 on the log scale.
std::optional<EffectNull> ProportionalOdds::effect_null() const {
    return 0.0;
}

std::expected<double, ComputeError> ProportionalOdds::power(const PowerContext& ctx) const {
    // Category 1 is the best, and a ratio above 1 raises the cumulatives from that end, so the
    // direction is already fixed by the effect's definition.
    if (ctx.analysis.direction == Direction::lower_better) {
        return std::unexpected(
            refused("direction", i18n::render("kernel.ordinal-proportional-odds.refusal.direction",
                                              "the odds ratio is stated for the better categories, "
                                              "so a higher ratio is the better "
                                              "one by definition; choose 'higher is better'")));
    }
    const auto entered = ctx.vector("control_probability");
    if (!entered) return std::unexpected(entered.error());
    // From here on the list sums to one, which the treatment distribution requires: 2, 5, 2, 1
    // becomes 0.2, 0.5, 0.2, 0.1.
    const auto p = normalise("control_probability", *entered);
    if (!p) return std::unexpected(p.error());
    if (p->size() <= 1) {
        return std::unexpected(refused(
            "categories", i18n::render("kernel.ordinal-proportional-odds.refusal.categories",
                                       "an ordered outcome has at least two categories")));
    }
    const auto beta = inputs::required(ctx.nums, "log_odds_ratio");
    if (!beta) return std::unexpected(beta.error());
    // A finite β can still be too large for its exponential; the infinite odds ratio that results
    // is a value the treatment distribution accepts.
    if (!std::isfinite(*beta)) {
        return std::unexpected(
            refused("log_odds_ratio",
                    i18n::render("kernel.ordinal-proportional-odds.refusal.log_odds_ratio",
                                 "the log odds ratio must be finite")));
    }
    const std::vector<double> q = proportional_odds::treatment_distribution(*p, std::exp(*beta));
    const double t = whitehead_tie_factor(*p, q);
    // A control list such as 0, 1, 0 stays 0, 1, 0 at every finite β, so the factor is 0 and the
    // standard error below would be infinite. The negated comparison refuses NaN as well.
    if (!(t > 0)) {
        return std::unexpected(refused(
            "control_probability",
            i18n::render("kernel.ordinal-proportional-odds.refusal.probability_control",
                         "every subject falls in one category, so the outcome cannot order them")));
    }
    const double r = reads::allocation_ratio(ctx.nums);
    if (!ordinal::valid_ratio(r)) {
        return std::unexpected(
            refused("allocation_ratio",
                    i18n::render("kernel.ordinal-proportional-odds.refusal.allocation_ratio",
                                 "the allocation ratio must be positive")));
    }
    const auto n1 = inputs::required(ctx.sizes, axis);
    if (!n1) return std::unexpected(n1.error());
    if (!(*n1 >= 1)) {
        return std::unexpected(refused(
            axis, i18n::render("kernel.ordinal-proportional-odds.refusal.subjects_per_group",
                               "at least one subject per group is required")));
    }
    // For control 0.2/0.5/0.2/0.1, an odds ratio of 2 and 155 per group this is 1/√21.9, about
    // 0.2135. Then β/se is 0.6931/0.2135 = 3.247, and less 1.960 it leaves 1.287, a power of about
    // 0.901.
    const double se = 1 / std::sqrt(proportional_odds::information(*n1, r, t));
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // The callback ignores its argument: the same error serves whatever effect it is asked about,
    // because it was computed once at the anticipated β. The final 0.0 is the null value on the
    // log scale.
    return z_approx::two_se_frame_power([se](double) { return se; }, *one_sided, ctx.analysis,
                                        *beta, se, 0.0);
}

// There are three outcomes: a value, an empty optional when nothing was entered, and an error for
// an unknown name or an impossible ratio. An absent number is therefore not an error here; the
// power reports it as missing.
std::expected<std::optional<double>, ComputeError> ProportionalOdds::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "log_odds_ratio") return values.num("log_odds_ratio");
    if (variant == "odds_ratio") {
        const auto theta = values.num("odds_ratio");
        if (!theta) return std::nullopt;
        // NaN fails this comparison and is refused with zero and negative ratios. An infinite
        // ratio passes as an infinite β, which the power then refuses.
        if (*theta > 0) return std::log(*theta);
        return std::unexpected(refused(
            "odds_ratio", i18n::render("kernel.ordinal-proportional-odds.refusal.odds_ratio",
                                       "an odds ratio must be positive")));
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

std::optional<std::vector<IdValue>> ProportionalOdds::from_canonical(std::string_view group,
                                                                     std::string_view variant,
                                                                     const Values& values) const {
    // The reverse of to_canonical, except that an unknown group or variant gives no answer instead
    // of an error.
    const auto beta = values.num("log_odds_ratio");
    if (group != "effect" || !beta) return std::nullopt;
    if (variant == "odds_ratio") return std::vector<IdValue>{{"odds_ratio", std::exp(*beta)}};
    if (variant == "log_odds_ratio") return std::vector<IdValue>{{"log_odds_ratio", *beta}};
    return std::nullopt;
}

std::vector<DerivedExtra> ProportionalOdds::derived_extras(const Values& values,
                                                           const IdMap<double>& sizes) const {
    const auto entered = values.vector("control_probability");
    const auto beta = values.num("log_odds_ratio");
    // Rows accompany a result, so incomplete or unusable input returns an empty list and leaves
    // the explanation to the power.
    if (!entered || !beta) return {};
    const auto p = normalise("control_probability", *entered);
    if (!p) return {};
    const std::vector<double> q = proportional_odds::treatment_distribution(*p, std::exp(*beta));
    std::vector<DerivedExtra> rows;
    for (std::size_t i = 0; i < q.size(); ++i) {
        // Ids and labels count categories from 1, while q is indexed from 0.
        rows.push_back(
            {"treatment_probability_" + std::to_string(i + 1),
             i18n::render("kernel.ordinal-proportional-odds.derived.treatment_probability",
                          "Anticipated probability of category {category} in the "
                          "treatment group",
                          {{"category", Arg::integer(static_cast<std::int64_t>(i + 1))}}),
             q[i]});
    }
    const double t = whitehead_tie_factor(*p, q);
    rows.push_back({"tie_factor",
                    i18n::render("kernel.ordinal-proportional-odds.derived.tie_factor",
                                 "Whitehead's factor 1 − Σ p̄³ (1 at many evenly used categories, "
                                 "smaller when one category dominates)"),
                    t});
    const double r = reads::allocation_ratio(values.nums);
    if (const auto n2 = ordinal::second_group(sizes, r)) {
        rows.push_back(
            {"participants_group_2",
             i18n::render("kernel.ordinal-proportional-odds.derived.participants_group_2",
                          "Subjects in group 2 (treatment) at this allocation"),
             *n2});
    }
    const auto alpha = values.num("alpha");
    const auto target = values.num("power_target");
    // A level or a target at 0 or 1 has no quantile: no row rather than an infinite one.
    const auto within = [](std::optional<double> x) { return x && *x > 0 && *x < 1; };
    // β and t are both divisors below. A β of 0 has no finite size, and a factor of 0 means there
    // is no order to detect.
    if (within(alpha) && within(target) && *beta != 0 && t > 0) {
        const bool one_sided = values.choice("tails", "two_sided") == "one_sided";
        const double z_alpha = dist::norm_upper_quantile(one_sided ? *alpha : *alpha / 2);
        const double z_power = dist::norm_quantile(*target);
        // Solves V = (z_alpha + z_power)²/β² for the total, with N in place of N + 1 so that V
        // becomes N·r·t/(3(1 + r)²). For an odds ratio of 2, control 0.2/0.5/0.2/0.1, two-sided
        // 0.05 and 90% power: 12/0.855 · 10.507/0.4805, about 307, or 153.5 per group, a little
        // under the 155 that the exact V needs.
        const double total = (1 + r) * (1 + r) / r * 3 / t * (z_alpha + z_power) *
                             (z_alpha + z_power) / (*beta * *beta);
        // A β as small as 1e-200 passes the test against 0, but its square underflows to 0 and the
        // quotient is infinite.
        if (std::isfinite(total)) {
            rows.push_back(
                {"closed_form_total",
                 i18n::render("kernel.ordinal-proportional-odds.derived.closed_form_total",
                              "Total size by Machin's closed form (equations 4.3–4.4, "
                              "N for N + 1), before rounding"),
                 total});
            rows.push_back(
                {"closed_form_per_group",
                 i18n::render("kernel.ordinal-proportional-odds.derived.closed_form_per_group",
                              "Group 1's share of that total, N/(1 + φ), before rounding"),
                 total / (1 + r)});
        }
    }
    return rows;
}

std::vector<Reference> ProportionalOdds::references() const {
    return {
        {"whitehead1993",
         "Whitehead J. Sample size calculations for ordered categorical data. Stat Med. "
         "1993;12(24):2257-2271."},
        {"pass252",
         "NCSS. PASS 2026 documentation, chapter 252: Tests for Two Ordered Categorical "
         "Variables (Proportional Odds)."},
        {"machin2018",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Sizes for Clinical, Laboratory and "
         "Epidemiology Studies. 4th ed. Hoboken: Wiley-Blackwell; 2018. §4.2, Equations 4.2-4.4."},
    };
}

}  // namespace sorvelt::categorical
