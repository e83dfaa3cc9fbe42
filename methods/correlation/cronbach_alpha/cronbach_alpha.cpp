/*
 * Computes the power of Feldt's F-test and the half-width of his interval for one coefficient
 * alpha. Both power and half_width start from read, which turns the context into checked Inputs or
 * the first error; the one then scales an F tail, the other measures the interval. derived_extras
 * gets plain values instead of a context, so it makes its own checks before it uses the same
 * interval function. The effect is held as the difference ρ₁ − ρ₀ throughout, and the two
 * conversions let the anticipated alpha be entered in its place.
 */
#include "methods/correlation/cronbach_alpha/cronbach_alpha.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/fisher_f.hpp"
#include "methods/correlation/correlation_check.hpp"
#include "methods/correlation/method_ids.hpp"
#include "methods/correlation/scaled_f_power.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/difference_effect.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::correlation {
namespace {

using cronbach_alpha::size_axis;
using i18n::Arg;

// The variant, its parameter and the reference. These ids must match the schema's, and both
// conversions take them from here so that the two directions stay in step.
constexpr difference_effect::Anticipated anticipated_alpha{"coefficient", "coefficient_alpha",
                                                           "coefficient_alpha_null"};

// Feldt's F-test: the critical values of F on n − 1 and (K − 1)(n − 1)
// degrees of freedom, scaled by (1 − ρ₁)/(1 − ρ₀), and the tails beyond
// them; one-sided in the direction of ρ₁ − ρ₀.
double feldt_power(const cronbach_alpha::Inputs& in, double alpha) {
    // 0.7 against 0.6 gives 0.3/0.4 = 0.75: an alpha above the reference puts the ratio below 1,
    // which lowers the upper critical value and so raises the power. read keeps ρ₀ below 1, so the
    // divisor is positive.
    const double r = (1 - in.anticipated) / (1 - in.reference);
    // 20 items and 100 subjects give 99 and 19 · 99 = 1881 degrees of freedom. Equal alphas count
    // as upwards, so a one-sided test has a direction even at a difference of zero.
    return scaled_f::power(r, in.n - 1, (in.items - 1) * (in.n - 1), alpha, in.one_sided,
                           in.anticipated >= in.reference);
}

}  // namespace

namespace cronbach_alpha {

// Stops at the first input that fails, so a request with several bad values reports one of them.
// The reference comes before the difference because ρ₁ is their sum.
std::expected<Inputs, ComputeError> read(const PowerContext& ctx) {
    const auto reference = inputs::required(ctx.nums, "coefficient_alpha_null");
    if (!reference) return std::unexpected(reference.error());
    if (auto checked = check_alpha("coefficient_alpha_null", *reference); !checked)
        return std::unexpected(checked.error());
    const auto difference = inputs::required(ctx.nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const double anticipated = *reference + *difference;
    // A reference of 0.7 with a difference of 0.4 makes 1.1 and is refused. The refusal names the
    // difference, since the reference has already passed by itself. The negated comparison also
    // catches a sum that is not a number.
    if (!(std::fabs(anticipated) < 1)) {
        return std::unexpected(inputs::refused(
            "difference",
            i18n::render("kernel.reliability-cronbach-alpha.refusal.difference",
                         "the reference {rho0} plus the difference is {rho1}, which is not a "
                         "coefficient alpha below 1",
                         {{"rho0", Arg::real(*reference)}, {"rho1", Arg::real(anticipated)}})));
    }
    // A single item would make the second degrees of freedom, (K − 1)(n − 1), zero.
    const auto items = inputs::required(ctx.nums, "items");
    if (!items) return std::unexpected(items.error());
    // Written so that a count that is not a number is refused too.
    if (!(*items >= 2)) {
        return std::unexpected(
            inputs::refused("items", i18n::render("kernel.reliability-cronbach-alpha.refusal.items",
                                                  "a scale needs at least two items")));
    }
    // The size is not rounded: 57.5 subjects pass and give 56.5 degrees of freedom, so power and
    // half-width change smoothly between whole sizes.
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    if (!(*n >= 3)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.reliability-cronbach-alpha.refusal.participants",
                                    "at least three subjects are needed for the F-test's "
                                    "degrees of freedom")));
    }
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    return Inputs{*reference, anticipated, *items, *n, *one_sided};
}

// Checks nothing itself: both callers make sure beforehand that ρ₁ is below 1, that there are two
// items or more and three subjects or more.
Interval feldt_interval(double rho1, double items, double n, double alpha) {
    const double df1 = n - 1;
    const double df2 = (n - 1) * (items - 1);
    // Three subjects and two items give 2 and 2 degrees of freedom, where the 5% level has the
    // quantiles 39 and 1/39. Around ρ₁ = 0.5 the limits are then 1 − 39 · 0.5 = −18.5 and about
    // 0.987.
    const double high = dist::f_upper_quantile(alpha / 2, df1, df2);
    const double low = dist::f_quantile(alpha / 2, df1, df2);
    // The larger quantile is subtracted, so it yields the lower limit. That limit is not cut off
    // at −1.
    return {1 - high * (1 - rho1), 1 - low * (1 - rho1)};
}

}  // namespace cronbach_alpha

std::string_view CronbachAlpha::id() const {
    return ids::cronbach_alpha;
}

MethodMeta CronbachAlpha::metadata() const {
    return MethodMeta{
        std::string(ids::cronbach_alpha),
        "M6",
        "Cronbach's alpha (one scale)",
        "Sizes a study of a K-item scale to test that its coefficient alpha differs from a "
        "reference value by Feldt's exact F-test (PASS 815), or to estimate it to a "
        "confidence-interval half-width by Feldt's exact-F interval (PASS 818).",
        {"Cronbach", "coefficient alpha", "internal consistency", "reliability", "scale",
         "questionnaire", "items", "Feldt"},
        {"reliability", "continuous", "single-group", "precision"},
        Maturity::validated,
    };
}

std::span<const std::string_view> CronbachAlpha::admitted_modifiers() const {
    return admitted::dropout_only;
}

// Must be the parameter of the canonical variant: read takes the effect from it and does not look
// at "coefficient_alpha".
std::string_view CronbachAlpha::effect_param() const {
    return "difference";
}

std::expected<double, ComputeError> CronbachAlpha::power(const PowerContext& ctx) const {
    const auto in = cronbach_alpha::read(ctx);
    if (!in) return std::unexpected(in.error());
    return feldt_power(*in, ctx.analysis.alpha);
}

std::expected<double, ComputeError> CronbachAlpha::half_width(const PowerContext& ctx) const {
    // The reference has to be present and valid here too, because ρ₁ is rebuilt from it; only the
    // sum reaches the interval.
    const auto in = cronbach_alpha::read(ctx);
    if (!in) return std::unexpected(in.error());
    const cronbach_alpha::Interval interval =
        cronbach_alpha::feldt_interval(in->anticipated, in->items, in->n, ctx.analysis.alpha);
    // Half the full length, not the distance from ρ₁ to a limit: the F quantiles are not
    // symmetric, so ρ₁ is generally not the midpoint.
    return (interval.upper - interval.lower) * 0.5;
}

std::expected<std::optional<double>, ComputeError> CronbachAlpha::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return difference_effect::to_canonical(group, variant, values, anticipated_alpha);
}

std::optional<std::vector<IdValue>> CronbachAlpha::from_canonical(std::string_view group,
                                                                  std::string_view variant,
                                                                  const Values& values) const {
    return difference_effect::from_canonical(group, variant, values, anticipated_alpha);
}

// There is no error to return here, so a missing or out-of-range value gives an empty list.
std::vector<DerivedExtra> CronbachAlpha::derived_extras(const Values& values,
                                                        const IdMap<double>& sizes) const {
    const auto reference = values.num("coefficient_alpha_null");
    const auto difference = values.num("difference");
    const auto items = values.num("items");
    const auto alpha = values.num("alpha");
    const auto size = sizes.find(size_axis);
    if (!reference || !difference || !items || !alpha || size == sizes.end()) return {};
    const double rho0 = *reference;
    const double rho1 = rho0 + *difference;
    const double a = *alpha;
    // Negated as a whole so that a value that is not a number fails too.
    if (!(std::fabs(rho0) < 1 && *items >= 2 && a > 0 && a < 1 && size->second >= 3 && rho1 < 1))
        return {};
    // The whole size the result reports.
    const double n = arm_counts::whole_count(size->second);
    // Two-sided whatever "tails" says, as in half_width; the choice affects only the critical
    // value below.
    const cronbach_alpha::Interval interval = cronbach_alpha::feldt_interval(rho1, *items, n, a);
    // The upper critical value, also for a one-sided test downwards.
    const double tail = values.choice("tails", "two_sided") == "two_sided" ? a / 2 : a;
    // Left unscaled by (1 − ρ₁)/(1 − ρ₀), since the rejection limit depends on the reference
    // alone.
    const double critical = dist::f_upper_quantile(tail, n - 1, (*items - 1) * (n - 1));
    // The last entry solves (1 − ρ₀)/(1 − ρ̂) = critical for the sample alpha ρ̂. With a critical
    // value of 39 and a reference of 0.6 it is 1 − 0.4/39, about 0.99.
    return {
        {"interval_lower",
         i18n::render("kernel.reliability-cronbach-alpha.derived.interval_lower",
                      "Lower limit of Feldt's {level}% confidence interval at this size and the "
                      "anticipated alpha",
                      {{"level", Arg::num((1 - a) * 100)}}),
         interval.lower},
        {"interval_upper",
         i18n::render("kernel.reliability-cronbach-alpha.derived.interval_upper",
                      "Upper limit of the same interval"),
         interval.upper},
        {"critical_alpha",
         i18n::render("kernel.reliability-cronbach-alpha.derived.critical_alpha",
                      "Sample alpha above which the reference is rejected (upper critical value)"),
         1 - (1 - rho0) / critical},
    };
}

std::vector<Reference> CronbachAlpha::references() const {
    return {
        {"pass815",
         "NCSS. PASS 2026 Sample Size Software, chapter 815: Tests for One Coefficient Alpha; "
         "chapter 818: Confidence Intervals for Coefficient Alpha."},
        {"feldt1987",
         "Feldt LS, Woodruff DJ, Salih FA. Statistical inference for coefficient alpha. Appl "
         "Psychol Meas. 1987;11(1):93-103."},
        {"virevi2002alpha",
         "Virevi DG. Sample size requirements for testing and estimating coefficient alpha. J "
         "Educ Behav Stat. 2002;27(4):335-340."},
    };
}

}  // namespace sorvelt::correlation
