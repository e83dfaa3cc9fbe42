/*
 * Computes power and interval precision for the ratio of two variances and converts between the
 * forms in which a user can state the effect. Everything runs on δ = ln(reference variance / test
 * variance): to_canonical produces it, from_canonical turns it back, and the computations recover
 * the ratio as exp(−δ). power and half_width both start from arms_of, which checks the inputs and
 * sets the two arm sizes. derived_extras repeats the interval formula of half_width at whole arms,
 * so the two must change together.
 */
#include "methods/variances/ratio/ratio.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/fisher_f.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/variances/f_ratio_power.hpp"
#include "methods/variances/interval_precision.hpp"
#include "methods/variances/ratio_effect.hpp"
#include "methods/variances/relative_error.hpp"

namespace sorvelt::variances {
namespace {

using ratio::size_axis;

// Arm sizes are doubles because nothing here rounds them: 25 in the reference arm at a ratio of
// 1.5 gives 37.5 in the test arm.
struct Arms {
    double delta;
    double reference;
    double test;
};

// δ, the reference arm, then the test arm at the allocation ratio; an arm
// below two (or not a number) is refused.
std::expected<Arms, ComputeError> arms_of(const PowerContext& ctx) {
    const auto delta = inputs::required(ctx.nums, log_variance_reduction);
    if (!delta) return std::unexpected(delta.error());
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    const double test = reads::allocation_ratio(ctx.nums) * *n;
    // Written as !(x >= 2) so that a NaN is refused too, which x < 2 would let through. The test
    // arm needs its own check: a reference arm of 3 at a ratio of 0.5 leaves 1.5. Passing both
    // keeps the degrees of freedom, arm − 1, at 1 or more for the F functions.
    if (!(*n >= 2) || !(test >= 2)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.variance-ratio.refusal.participants_per_arm",
                                    "each arm needs at least two participants for a variance")));
    }
    return Arms{*delta, *n, test};
}

}  // namespace

std::string_view VarianceRatio::id() const {
    return "variance-ratio";
}

// The first string repeats id(), so the two must stay the same.
MethodMeta VarianceRatio::metadata() const {
    return MethodMeta{
        "variance-ratio",
        "M16",
        "Ratio of two variances (F test)",
        "Sizes a two-arm parallel study comparing the variability of a test product with a "
        "reference: the F test that the variances differ, Ruda's non-inferiority and superiority "
        "on the variance ratio, his similarity test (PASS's equivalence) as two one-sided F "
        "tests, and the confidence interval for the ratio sized to a width or a relative error.",
        {"variance ratio", "F test", "two variances", "total variability",
         "equivalence of variances", "comparing variabilities", "homogeneity of variance"},
        {"variances", "two-arm", "parallel", "continuous"},
        Maturity::validated,
    };
}

std::span<const std::string_view> VarianceRatio::admitted_modifiers() const {
    return admitted::parallel_rank;
}

// The same key that arms_of requires and derived_extras reads, so the effect goes by one name
// throughout.
std::string_view VarianceRatio::effect_param() const {
    return log_variance_reduction;
}

// The checks run in order and the first failure is returned, so a wrong direction is reported
// before a missing or too small arm. The test arm's degrees of freedom go before the reference
// arm's.
std::expected<double, ComputeError> VarianceRatio::power(const PowerContext& ctx) const {
    const auto checked = direction_check(ctx);
    if (!checked) return std::unexpected(checked.error());
    const auto a = arms_of(ctx);
    if (!a) return std::unexpected(a.error());
    const auto one_sided = one_tail(ctx);
    if (!one_sided) return std::unexpected(one_sided.error());
    return f_ratio_frame_power(*one_sided, ctx.analysis, a->delta, a->test - 1, a->reference - 1);
}

// Both criteria share arms_of, but only the interval width uses δ afterwards; the relative error
// depends on the degrees of freedom and alpha alone.
std::expected<double, ComputeError> VarianceRatio::half_width(const PowerContext& ctx) const {
    const auto a = arms_of(ctx);
    if (!a) return std::unexpected(a.error());
    const double alpha = ctx.analysis.alpha;
    const double df_test = a->test - 1;
    const double df_reference = a->reference - 1;
    if (ctx.choice("criterion", "interval_width") == "relative_error") {
        // As for one variance: no coverage short of 1 − alpha meets an
        // error of 100% or more, which the halving would call met at two.
        const auto r = ctx.nums.find("half_width_target");
        // A missing target skips the check, while a NaN fails the comparison and is refused. 0.25
        // passes; exactly 1 does not.
        if (r != ctx.nums.end() && !(r->second < 1)) {
            return std::unexpected(inputs::refused(
                "half_width_target",
                i18n::render("kernel.variance-ratio.refusal.relative_error",
                             "a relative error must be below 1 (100% of the true ratio); got {r}",
                             {{"r", i18n::Arg::real(r->second)}})));
        }
        // The estimated ratio divided by the true one follows an F distribution, so this is the
        // chance that it lies within e of 1. For e = 0.2 it is the F probability between 0.8 and
        // 1.2. It grows with e, which a search by halving relies on.
        const auto coverage = [&](double e) {
            return dist::f_cdf(1 + e, df_test, df_reference) -
                   dist::f_cdf(1 - e, df_test, df_reference);
        };
        return relative_error_by_halving(coverage, alpha);
    }
    const double rho = std::exp(-a->delta);
    // The degrees of freedom trade places between the limits: the upper one takes the reference
    // arm first, the lower one the test arm first. With unequal arms, swapping them gives a wrong
    // interval that equal arms would not reveal.
    const double upper = rho * dist::f_upper_quantile(alpha / 2, df_reference, df_test);
    const double lower = rho / dist::f_upper_quantile(alpha / 2, df_test, df_reference);
    // The limits do not lie evenly around rho, so this is half the full width and not the distance
    // to either limit. With variances 5 (test) and 10 (reference), 392 per arm and alpha 0.05, rho
    // is 0.5, the limits are near 0.41 and 0.61, and the result is near 0.1.
    return (upper - lower) / 2;
}

std::expected<std::optional<double>, ComputeError> VarianceRatio::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "precision") return precision_to_canonical(variant, values);
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    const RatioReading read = ratio_to_canonical(variant, values);
    // The shared reader claims the variants it knows through mine; only what it leaves reaches the
    // code below, and a name nobody claims ends as an unknown variant.
    if (read.mine) return read.delta;
    if (variant == "variance_treatment") {
        const auto reference = values.num("variance_control");
        const auto test = values.num("variance_treatment");
        // Missing or non-positive variances give an empty value and not an error; the check also
        // keeps the logarithm and the division defined.
        if (!reference || !test || !(*reference > 0) || !(*test > 0)) {
            return std::optional<double>{};
        }
        // Reference over test, so a less variable test product gives a positive δ: 10 and 5 give
        // ln 2, about 0.693.
        return std::optional(std::log(*reference / *test));
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

std::optional<std::vector<IdValue>> VarianceRatio::from_canonical(std::string_view group,
                                                                  std::string_view variant,
                                                                  const Values& values) const {
    // Answered before δ is looked up, since precision values must convert even when no effect is
    // present.
    if (group == "precision") return precision_from_canonical(variant, values);
    const auto delta = values.num(log_variance_reduction);
    if (group != "effect" || !delta) return std::nullopt;
    if (variant == "variance_treatment") {
        const auto reference = values.num("variance_control");
        if (!reference) return std::nullopt;
        // δ fixes only the ratio, so the reference variance must be present to give it a scale: 10
        // with δ = 0.693 returns a test variance of about 5, undoing to_canonical.
        return std::vector<IdValue>{{"variance_treatment", *reference * std::exp(-*delta)}};
    }
    return ratio_from_canonical(variant, *delta);
}

std::vector<DerivedExtra> VarianceRatio::derived_extras(const Values& values,
                                                        const IdMap<double>& sizes) const {
    const auto delta = values.num(log_variance_reduction);
    const auto size = sizes.find(size_axis);
    if (!delta || size == sizes.end()) return {};
    const double reference = arm_counts::whole_count(size->second);
    // The test arm is made whole from the ratio times the size as given, not from the reference
    // count already made whole.
    const double test =
        arm_counts::whole_count(reads::allocation_ratio(values.nums) * size->second);
    // Too small an arm gives no extras here, where arms_of would return an error.
    if (!(reference >= 2) || !(test >= 2)) return {};
    // Half of alpha goes to each side whatever the analysis frame; with no alpha given this is
    // 0.025.
    const double a = values.num("alpha").value_or(0.05) / 2;
    const double rho = std::exp(-*delta);
    return {
        {"interval_lower",
         i18n::render("kernel.variance-ratio.derived.interval_lower",
                      "Lower confidence limit for the variance ratio at this size"),
         rho / dist::f_upper_quantile(a, test - 1, reference - 1)},
        {"interval_upper",
         i18n::render("kernel.variance-ratio.derived.interval_upper",
                      "Upper confidence limit for the variance ratio at this size"),
         rho * dist::f_upper_quantile(a, reference - 1, test - 1)},
    };
}

std::vector<Reference> VarianceRatio::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §9.4.1, comparing total variabilities in "
         "a parallel design without replicates."},
        {"pass139",
         "NCSS, LLC. PASS 2026 Documentation, chapter 139: Equivalence Tests for the Ratio of Two "
         "Variances. Kaysville, Utah; 2026."},
        {"pass656",
         "NCSS, LLC. PASS 2026 Documentation, chapters 656 and 657: Confidence Intervals for the "
         "Ratio of Two Variances using Variances; using Relative Error. Kaysville, Utah; 2026."},
    };
}

}  // namespace sorvelt::variances
