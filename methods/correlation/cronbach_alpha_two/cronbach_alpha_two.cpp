/*
 * Computes the power of Feldt and Ankenmann's approximate F-test for the difference between two
 * coefficient alphas. The power method passes its context to read, which checks the inputs one by
 * one and stops at the first refusal, then hands the result to one of two power functions
 * according to the chosen convention. Both get their degrees of freedom from feldt_ankenmann_df
 * and must test them before use, because inputs that pass read can still have no matching F. The
 * derived rows use the same degrees of freedom at whole sizes but do not go through read, so they
 * apply bounds of their own. No state is kept between calls; refusals travel back as values.
 */
#include "methods/correlation/cronbach_alpha_two/cronbach_alpha_two.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/fisher_f.hpp"
#include "methods/correlation/correlation_check.hpp"
#include "methods/correlation/method_ids.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/difference_effect.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/two_groups.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::correlation {
namespace {

using i18n::Arg;
using two_groups::group_axis;

// Names the variant, the parameter it enters and the reference subtracted from it. Both
// conversions share this constant, so the difference is alpha 2 minus alpha 1 in either direction.
constexpr difference_effect::Anticipated second_alpha{"coefficient_2", "coefficient_alpha_2",
                                                      "coefficient_alpha_1"};

// The text is the same for both scales; the id passed in tells the user which count to correct.
ComputeError items_refused(std::string_view id) {
    return inputs::refused(id, i18n::render("kernel.reliability-cronbach-alpha-two.refusal.items",
                                            "a scale needs at least two items"));
}

// Refused under the group size, because larger groups are the remedy. Six subjects per group with
// two items each pass read, since (6 − 1)(2 − 1) = 5 is above 4, yet the mean is then 25/9, about
// 2.78. A mean above 2 turns the numerator degrees of freedom negative, here about −0.14.
ComputeError moments_refused() {
    return inputs::refused(
        group_axis,
        i18n::render("kernel.reliability-cronbach-alpha-two.refusal.participants_per_group.moments",
                     "too few subjects for Feldt and Ankenmann's moment-matched F to exist at "
                     "these items and correlation; the approximation needs larger groups"));
}

// The result carries two answers: whether the option is known, and whether the design is
// dependent. Callers must test for the error first and only then read the bool.
std::expected<bool, ComputeError> dependent_design(std::string_view option) {
    if (option == "dependent") return true;
    if (option == "independent") return false;
    return std::unexpected(inputs::refused(
        "design",
        i18n::render("kernel.reliability-cronbach-alpha-two.refusal.design",
                     "`{other}` is not one of the designs", {{"other", Arg::from(option)}})));
}

// True selects truncated_power, false fractional_power. An unknown option is refused, not taken as
// the default.
std::expected<bool, ComputeError> feldt_ankenmann_convention(std::string_view option) {
    if (option == "feldt_ankenmann") return true;
    if (option == "fractional") return false;
    return std::unexpected(inputs::refused(
        "f_convention",
        i18n::render("kernel.reliability-cronbach-alpha-two.refusal.f_convention",
                     "`{other}` is not one of the conventions", {{"other", Arg::from(option)}})));
}

// The moment-matched F as computed, scale 1 in the ratio's denominator: the
// statistic's lower tail under ρ₂ > ρ₁.
std::expected<double, ComputeError> fractional_power(const cronbach_alpha_two::Inputs& in,
                                                     double alpha) {
    // Scale 1 is passed as scale A, whatever the direction of the difference, so the direction has
    // to be settled later by the choice of tail.
    const cronbach_alpha_two::Df df = cronbach_alpha_two::feldt_ankenmann_df(
        in.n_1, in.items_1, in.n_2, in.items_2, in.dependent, in.correlation);
    const double v1 = df.numerator;
    const double v2 = df.denominator;
    // A mean of 1 makes v2 infinite and a smaller one makes it negative, so both signs and
    // finiteness are tested before the F functions see the values. NaN fails the test as well.
    if (!(std::isfinite(v1) && std::isfinite(v2) && v1 > 0 && v2 > 0))
        return std::unexpected(moments_refused());
    // Moves the critical values from the null to the anticipated alphas: 0.6 against 0.7 gives
    // 0.4/0.3, about 1.33, which raises the lower cutoff and with it the power.
    const double r = (1 - in.alpha_1) / (1 - in.alpha_2);
    if (in.one_sided) {
        // The one-sided test looks in the direction of the anticipated difference. Equal alphas
        // take the lower tail, where r is 1 and the power equals the level.
        if (in.alpha_2 >= in.alpha_1)
            return dist::f_cdf(dist::f_quantile(alpha, v1, v2) * r, v1, v2);
        return 1 - dist::f_cdf(dist::f_upper_quantile(alpha, v1, v2) * r, v1, v2);
    }
    // Both tails count, so the small chance of rejecting in the wrong direction is part of the
    // two-sided power.
    const double lower = dist::f_cdf(dist::f_quantile(alpha / 2, v1, v2) * r, v1, v2);
    return lower + (1 - dist::f_cdf(dist::f_upper_quantile(alpha / 2, v1, v2) * r, v1, v2));
}

// Feldt and Ankenmann's equation (2): the scale expected to have the larger
// alpha in the ratio's denominator, the degrees of freedom truncated.
std::expected<double, ComputeError> truncated_power(const cronbach_alpha_two::Inputs& in,
                                                    double alpha) {
    // Ties put scale 2 in the denominator.
    const bool second_larger = in.alpha_2 >= in.alpha_1;
    // Size and item count must change places together. Scale A is the one with the larger alpha
    // and B the other, in the order feldt_ankenmann_df expects.
    const double n_a = second_larger ? in.n_2 : in.n_1;
    const double items_a = second_larger ? in.items_2 : in.items_1;
    const double n_b = second_larger ? in.n_1 : in.n_2;
    const double items_b = second_larger ? in.items_1 : in.items_2;
    const cronbach_alpha_two::Df df = cronbach_alpha_two::feldt_ankenmann_df(
        n_a, items_a, n_b, items_b, in.dependent, in.correlation);
    // Truncation comes after the moments are matched: 46.7 and 46.6 both become 46. A value below
    // 1 would become 0, which is no F distribution, hence the bound of 1 below.
    const double v1 = std::floor(df.numerator);
    const double v2 = std::floor(df.denominator);
    // Written so that a value that is not a number is refused too.
    if (!(v1 >= 1 && v2 >= 1 && std::isfinite(v1) && std::isfinite(v2)))
        return std::unexpected(moments_refused());
    const double larger = second_larger ? in.alpha_2 : in.alpha_1;
    const double smaller = second_larger ? in.alpha_1 : in.alpha_2;
    // The ratio is at least 1 because the scales are already ordered, so the one-sided test needs
    // only the upper tail. Dividing the cutoff by it raises the power, and a ratio of 1 returns
    // the level.
    const double ratio = (1 - smaller) / (1 - larger);
    if (in.one_sided) return 1 - dist::f_cdf(dist::f_upper_quantile(alpha, v1, v2) / ratio, v1, v2);
    const double upper = 1 - dist::f_cdf(dist::f_upper_quantile(alpha / 2, v1, v2) / ratio, v1, v2);
    return upper + dist::f_cdf(dist::f_quantile(alpha / 2, v1, v2) / ratio, v1, v2);
}

}  // namespace

namespace cronbach_alpha_two {

// The order of the checks decides which refusal the user sees when several inputs are wrong. Later
// steps also rely on earlier ones, as the size check uses the item counts and the allocation.
std::expected<Inputs, ComputeError> read(const PowerContext& ctx) {
    const auto rho1 = inputs::required(ctx.nums, "coefficient_alpha_1");
    if (!rho1) return std::unexpected(rho1.error());
    if (auto checked = check_alpha("coefficient_alpha_1", *rho1); !checked)
        return std::unexpected(checked.error());
    const auto difference = inputs::required(ctx.nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const double rho2 = *difference + *rho1;
    // Keeps 1 − alpha positive for the second scale, which both power functions divide by. Written
    // as a negation, so NaN is refused too.
    if (!(std::fabs(rho2) < 1)) {
        return std::unexpected(inputs::refused(
            "difference",
            i18n::render("kernel.reliability-cronbach-alpha-two.refusal.difference",
                         "the first alpha {rho1} plus the difference is {rho2}, which is not a "
                         "coefficient alpha below 1",
                         {{"rho1", Arg::real(*rho1)}, {"rho2", Arg::real(rho2)}})));
    }
    const auto k1 = inputs::required(ctx.nums, "items_1");
    if (!k1) return std::unexpected(k1.error());
    const auto k2 = inputs::required(ctx.nums, "items_2");
    if (!k2) return std::unexpected(k2.error());
    // Written so that a count that is not a number is refused too.
    if (!(*k1 >= 2)) return std::unexpected(items_refused("items_1"));
    if (!(*k2 >= 2)) return std::unexpected(items_refused("items_2"));
    const auto dependent = dependent_design(ctx.choice("design", "independent"));
    // This tests for the error, not for the design: an independent design is a valid result whose
    // bool is false.
    if (!dependent) return std::unexpected(dependent.error());
    const double w = reads::allocation_ratio(ctx.nums);
    if (!(std::isfinite(w) && w > 0)) {
        return std::unexpected(inputs::refused(
            "allocation_ratio",
            i18n::render("kernel.reliability-cronbach-alpha-two.refusal.allocation_ratio",
                         "the allocation ratio must be positive")));
    }
    double phi = 0;
    if (*dependent) {
        // The tolerance accepts a ratio that differs from 1 only by rounding.
        if (std::fabs(w - 1) > 1e-12) {
            return std::unexpected(inputs::refused(
                "allocation_ratio",
                i18n::render(
                    "kernel.reliability-cronbach-alpha-two.refusal.allocation_ratio.dependent",
                    "both scales are taken by the same subjects in the dependent design, so the "
                    "two sizes are equal; leave the allocation at 1:1")));
        }
        // The correlation is read for the dependent design alone. In the independent design an
        // entered value is ignored and phi stays 0.
        phi = reads::num_or(ctx.nums, "correlation_between_scales", 0);
        if (!(phi >= 0 && phi < 1)) {
            return std::unexpected(inputs::refused(
                "correlation_between_scales",
                i18n::render(
                    "kernel.reliability-cronbach-alpha-two.refusal.correlation_between_scales",
                    "the correlation between the scales' scores must lie in [0, 1)")));
        }
    }
    const auto n1 = inputs::required(ctx.sizes, group_axis);
    if (!n1) return std::unexpected(n1.error());
    // The second size is not rounded, so power can be evaluated between whole sizes: a ratio of
    // 1.5 and 25 subjects give 37.5.
    const double n2 = w * *n1;
    // The moments divide by n − 5 and by (K − 1)(n − 1) − 4, so five subjects would divide by
    // zero. Both scales are checked because either can take either place in the ratio.
    if (!(*n1 >= 6 && n2 >= 6 && (*k1 - 1) * (*n1 - 1) > 4 && (*k2 - 1) * (n2 - 1) > 4)) {
        return std::unexpected(inputs::refused(
            group_axis,
            i18n::render("kernel.reliability-cronbach-alpha-two.refusal.participants_per_group",
                         "each group needs at least six subjects, and (N − 1)(K − 1) above four, "
                         "for Feldt and Ankenmann's moments to exist")));
    }
    const auto feldt_ankenmann =
        feldt_ankenmann_convention(ctx.choice("f_convention", "fractional"));
    if (!feldt_ankenmann) return std::unexpected(feldt_ankenmann.error());
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // The values are matched by position, and many are doubles, so a change in the order of the
    // fields of Inputs must be repeated here; the compiler would not notice a swap.
    return Inputs{*rho1, rho2, *k1, *k2, *dependent, w, phi, *n1, n2, *feldt_ankenmann, *one_sided};
}

// Scale A stands in the ratio's denominator and B in its numerator. The callers must ensure n_b
// above 5 and q_a above 4, and must check the result, which can be negative or infinite.
Df feldt_ankenmann_df(double n_a, double items_a, double n_b, double items_b, bool dependent,
                      double correlation) {
    const double q_a = (items_a - 1) * (n_a - 1);
    const double q_b = (items_b - 1) * (n_b - 1);
    // With long scales and large groups the ratio is close to an F with the plain group degrees of
    // freedom: 50 subjects and 30 items give q = 1421 and the pair 49 and 49. The dependent design
    // is excluded because this shortcut has no place for the correlation.
    if (!dependent && q_a > 1000 && q_b > 1000 && items_a > 25 && items_b > 25)
        return {n_a - 1, n_b - 1};
    // The mean and second moment of the ratio of scale B's (1 − alpha-hat)
    // over its (1 − alpha) to scale A's.
    const double m1 = (n_b - 1) * q_a / ((q_a - 2) * (n_b - 3));
    const double m2 = (q_b + 2) * (n_a + 1) * (n_b - 1) * (n_b - 1) * q_a * q_a /
                      ((q_a - 4) * (n_b - 5) * (n_b - 3) * (n_a - 1) * (q_a - 2) * q_b);
    // The scores' correlation lowers the mean and the variance alike.
    const double shared = dependent ? 2 * correlation * correlation / (n_a - 1) : 0;
    const double m = m1 - shared;
    // The variance is formed from the uncorrelated mean m1 and only then reduced, by twice the
    // shared term; using m here would count the correlation differently.
    const double v = m2 - m1 * m1 - 2 * shared;
    // Solves the mean and variance of an F for its degrees of freedom. An F has mean v2/(v2 − 2),
    // so v2 = 2m/(m − 1), which is usable only for m above 1. The example of 50 subjects and 20
    // items gives about 46.7 and 46.6.
    return {2 * m * m / ((2 - m) * v - (m - 1) * m * m), 2 * m / (m - 1)};
}

}  // namespace cronbach_alpha_two

std::string_view CronbachAlphaTwo::id() const {
    return ids::cronbach_alpha_two;
}

MethodMeta CronbachAlphaTwo::metadata() const {
    return MethodMeta{
        std::string(ids::cronbach_alpha_two),
        "M6",
        "Two Cronbach's alphas",
        "Tests whether two scales' coefficient alphas differ — on independent groups, or on the "
        "same subjects with a known correlation between their scores — by Feldt and Ankenmann's "
        "approximate F-test (PASS 820), one- or two-sided, with equal or unequal groups.",
        {"two alphas", "compare reliabilities", "Cronbach", "coefficient alpha", "Feldt",
         "two scales", "internal consistency"},
        {"reliability", "continuous", "two-sample"},
        Maturity::validated,
    };
}

std::span<const std::string_view> CronbachAlphaTwo::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

std::string_view CronbachAlphaTwo::effect_param() const {
    return "difference";
}

std::expected<double, ComputeError> CronbachAlphaTwo::power(const PowerContext& ctx) const {
    const auto in = cronbach_alpha_two::read(ctx);
    if (!in) return std::unexpected(in.error());
    // The level comes from the analysis and is not part of the inputs that read returns, so it is
    // passed separately.
    return in->feldt_ankenmann ? truncated_power(*in, ctx.analysis.alpha)
                               : fractional_power(*in, ctx.analysis.alpha);
}

std::expected<std::optional<double>, ComputeError> CronbachAlphaTwo::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return difference_effect::to_canonical(group, variant, values, second_alpha);
}

std::optional<std::vector<IdValue>> CronbachAlphaTwo::from_canonical(std::string_view group,
                                                                     std::string_view variant,
                                                                     const Values& values) const {
    return difference_effect::from_canonical(group, variant, values, second_alpha);
}

std::vector<DerivedExtra> CronbachAlphaTwo::derived_extras(const Values& values,
                                                           const IdMap<double>& sizes) const {
    const auto k1 = values.num("items_1");
    const auto k2 = values.num("items_2");
    const auto size = sizes.find(group_axis);
    // Returns no rows where power would return a refusal. The size is tested as entered, before
    // whole_count is applied.
    if (!k1 || !k2 || size == sizes.end() || !(*k1 >= 2 && *k2 >= 2 && size->second >= 6))
        return {};
    // The whole sizes the result reports.
    const double n1 = arm_counts::whole_count(size->second);
    const auto allocation = values.num("allocation_ratio");
    // A missing or non-positive ratio counts as equal groups here.
    const double w = allocation && *allocation > 0 ? *allocation : 1;
    // The second size follows from the first one after rounding, so the two rows describe the
    // groups that are reported.
    const double n2 = arm_counts::whole_count(w * n1);
    // A ratio below 1 can leave the second group too small although the first one passed: 10
    // subjects at 0.5 give 5, and no rows.
    if (n2 < 6 || (*k2 - 1) * (n2 - 1) <= 4) return {};
    const bool dependent = values.choice("design", "independent") == "dependent";
    const double phi = dependent ? values.num("correlation_between_scales").value_or(0) : 0;
    // Takes scale 1 as scale A and truncates nothing, the same arrangement as in fractional_power.
    const cronbach_alpha_two::Df df =
        cronbach_alpha_two::feldt_ankenmann_df(n1, *k1, n2, *k2, dependent, phi);
    // Drops both rows together when no F matches the moments. The comparison is false for NaN, so
    // that case ends here too.
    if (!(df.numerator > 0 && df.denominator > 0)) return {};
    return {
        {"df_numerator",
         i18n::render("kernel.reliability-cronbach-alpha-two.derived.df_numerator",
                      "Numerator degrees of freedom of Feldt and Ankenmann's approximating F"),
         df.numerator},
        {"df_denominator",
         i18n::render("kernel.reliability-cronbach-alpha-two.derived.df_denominator",
                      "Denominator degrees of freedom of the same F"),
         df.denominator},
    };
}

std::vector<Reference> CronbachAlphaTwo::references() const {
    return {
        {"pass820",
         "NCSS. PASS 2026 Sample Size Software, chapter 820: Tests for Two Coefficient Alphas."},
        {"feldt1999",
         "Feldt LS, Ankenmann RD. Determining sample size for a test of the equality of alpha "
         "coefficients when the number of part-tests is small. Psychol Methods. "
         "1999;4(4):366-377."},
    };
}

}  // namespace sorvelt::correlation
