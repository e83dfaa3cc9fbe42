/*
 * Works out the power of a test that compares two correlations from independent groups on the
 * Fisher-z scale, and moves between the second correlation and the difference in both directions.
 * The power calculation works on the difference, so it rebuilds the second correlation as the
 * first plus the difference before transforming both. Inputs are checked one after another and the
 * first failure is returned as the error, so the order of the checks decides which message a
 * caller sees. Once they pass, a shift and its standard error go to the shared normal-power
 * routine. The remaining methods return fixed descriptive data.
 */
#include "methods/correlation/pearson_two_independent/pearson_two_independent.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/correlation/correlation_check.hpp"
#include "methods/correlation/method_ids.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/difference_effect.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/two_groups.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::correlation {
namespace {

using i18n::Arg;
using two_groups::group_axis;

// Shared by both conversions so that they agree on the ids: correlation_2 is the entered form,
// measured from correlation_1.
constexpr difference_effect::Anticipated second_correlation{"correlation_2", "correlation_2",
                                                            "correlation_1"};

}  // namespace

std::string_view PearsonTwoIndependent::id() const {
    return ids::pearson_two_independent;
}

MethodMeta PearsonTwoIndependent::metadata() const {
    return MethodMeta{
        std::string(ids::pearson_two_independent),
        "M6",
        "Two Pearson correlations, independent samples",
        "Tests whether the correlation between two variables differs between two independent "
        "groups, by the Fisher-z transformation Z-test (PASS, Zar, Vuvez), one- or two-sided, "
        "with equal or unequal groups.",
        {"two correlations", "compare correlations", "difference between correlations", "Fisher z",
         "independent correlations", "correlation by group"},
        {"correlation", "continuous", "two-sample"},
        Maturity::validated,
    };
}

std::span<const std::string_view> PearsonTwoIndependent::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

// Must stay the same id that power reads from ctx.nums and that the schema offers as the second
// variant of the effect group.
std::string_view PearsonTwoIndependent::effect_param() const {
    return "difference";
}

std::expected<double, ComputeError> PearsonTwoIndependent::power(const PowerContext& ctx) const {
    const auto rho1 = inputs::required(ctx.nums, "correlation_1");
    if (!rho1) return std::unexpected(rho1.error());
    if (auto checked = check_correlation("correlation_1", *rho1); !checked)
        return std::unexpected(checked.error());
    const auto difference = inputs::required(ctx.nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const double rho2 = *rho1 + *difference;
    // The negated form also refuses a sum that is NaN. The bound is strict because Fisher's z is
    // infinite at ±1: 0.6 plus 0.4 is refused.
    if (!(std::fabs(rho2) < 1)) {
        return std::unexpected(inputs::refused(
            "difference",
            i18n::render("kernel.correlation-pearson-two-independent.refusal.difference",
                         "the first correlation {rho1} plus the difference is {rho2}, which is "
                         "not a correlation",
                         {{"rho1", Arg::real(*rho1)}, {"rho2", Arg::real(rho2)}})));
    }
    const double k = reads::allocation_ratio(ctx.nums);
    // NaN and zero already fail k > 0; isfinite is there for an infinite ratio, which would pass
    // that comparison.
    if (!(std::isfinite(k) && k > 0)) {
        return std::unexpected(inputs::refused(
            "allocation_ratio",
            i18n::render("kernel.correlation-pearson-two-independent.refusal.allocation_ratio",
                         "the allocation ratio must be positive")));
    }
    const auto n1 = inputs::required(ctx.sizes, group_axis);
    if (!n1) return std::unexpected(n1.error());
    // Group 2 is left unrounded, so the power varies smoothly with n1 and the limit of three
    // applies to the fraction: 6 pairs at ratio 0.51 give 3.06 and pass, at ratio 0.5 they give 3
    // and are refused.
    const double n2 = k * *n1;
    // Written so that a size that is not a number is refused too.
    if (!(*n1 > 3 && n2 > 3)) {
        return std::unexpected(inputs::refused(
            group_axis,
            i18n::render(
                "kernel.correlation-pearson-two-independent.refusal.participants_per_group",
                "each group needs more than three pairs for Fisher's z to have a variance")));
    }
    // Read after the sizes, so a group that is too small is reported before an unknown sidedness.
    // An absent choice counts as two-sided.
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // Each Fisher z has variance 1/(n − 3), and the variances add because the groups are
    // independent. The check above keeps both denominators positive.
    const double se = std::sqrt(1 / (*n1 - 3) + 1 / (n2 - 3));
    // The standard error depends on the sizes alone, not on the correlations, so the function
    // passed here ignores its argument and returns the same se that is passed as a value. The
    // shift is group 2 minus group 1, so it carries the sign of the difference.
    return z_approx::two_se_frame_power([se](double) { return se; }, *one_sided, ctx.analysis,
                                        fisher_z(rho2) - fisher_z(*rho1), se, 0.0);
}

// From correlation_2 0.5 and correlation_1 0.3 this gives 0.2. A missing correlation_1 yields an
// empty optional, while an unknown group or variant id is an error.
std::expected<std::optional<double>, ComputeError> PearsonTwoIndependent::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return difference_effect::to_canonical(group, variant, values, second_correlation);
}

// The inverse step: difference 0.2 on correlation_1 0.3 gives back correlation_2 0.5. Without
// correlation_1 that variant has no answer and the result is empty.
std::optional<std::vector<IdValue>> PearsonTwoIndependent::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return difference_effect::from_canonical(group, variant, values, second_correlation);
}

std::vector<Reference> PearsonTwoIndependent::references() const {
    return {
        {"pass805",
         "NCSS. PASS 2026 Sample Size Software, chapter 805: Tests for Two Independent Pearson's "
         "Correlations."},
        {"zar1999",
         "Zar JH. Biostatistical Analysis. 4th ed. Upper Saddle River: Prentice Hall; 1999. "
         "§19.5–19.6 (the edition on disk; PASS 805 restates the 2nd edition's p. 314)."},
        {"vuvez1988",
         "Vuvez J. Statistical Power Analysis for the Behavioral Sciences. 2nd ed. Hillsdale, NJ: "
         "Lawrence Erlbaum; 1988. pp. 546-547."},
    };
}

}  // namespace sorvelt::correlation
