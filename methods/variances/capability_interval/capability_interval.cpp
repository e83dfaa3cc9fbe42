/*
 * Computes the two-sided confidence interval of a process capability index, with cpk() choosing
 * between two indices that differ in formula, id and input name. Both half_width and
 * derived_extras get their interval from `limits`, so the precision a size is judged by and the
 * limits reported for it rest on the same formula. half_width answers for a size it is given and
 * refuses bad input with an error, while derived_extras returns an empty list instead. There is no
 * hypothesis behind the interval, so power always refuses.
 */
#include "methods/variances/capability_interval/capability_interval.hpp"

#include <cmath>
#include <string>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_only.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/variances/interval_precision.hpp"

namespace sorvelt::variances {
namespace capability_interval {

// Callers must ensure c > 0 and n >= 2: the Cpk branch divides by c squared, and the Cp branch
// needs at least one degree of freedom. Each tail gets half of alpha.
Limits limits(bool cpk, double c, double n, double alpha) {
    const double p = alpha / 2;
    if (cpk) {
        // Equal to z times sqrt(1/(9n) + c²/(2n)), symmetric about c. With c = 1, n = 100 and
        // alpha = 0.05 the spread is 1.96 × sqrt(0.6111/100), about 0.153, giving limits near
        // 0.847 and 1.153.
        const double spread =
            dist::norm_upper_quantile(p) * c * std::sqrt((1 / (9 * c * c) + 0.5) / n);
        return {c - spread, c + spread};
    }
    const double df = n - 1;
    // Not symmetric about c. At n = 2 and alpha = 0.05 the limits are about 0.03c and 2.24c, so
    // callers must take the width from both ends rather than double one side.
    return {c * std::sqrt(dist::chi2_quantile(p, df) / df),
            c * std::sqrt(dist::chi2_upper_quantile(p, df) / df)};
}

}  // namespace capability_interval

namespace ci = capability_interval;

std::string_view CapabilityInterval::id() const {
    return cpk() ? "capability-cpk-interval" : "capability-cp-interval";
}

std::string CapabilityInterval::rendered_name() const {
    return cpk() ? i18n::render("kernel.capability-cpk-interval.note.name", "Cpk")
                 : i18n::render("kernel.capability-cp-interval.note.name", "Cp");
}

MethodMeta CapabilityInterval::metadata() const {
    const std::string n(name());
    return MethodMeta{
        std::string(id()),
        "M16",
        "Confidence interval for " + n,
        cpk() ? "Sizes a capability study so that the two-sided confidence interval for the "
                "process capability index Cpk — the distance from the mean to the nearer "
                "specification limit over three standard deviations — is no wider than a "
                "stated width, by Mathews's normal approximation."
              : "Sizes a capability study so that the two-sided confidence interval for the "
                "process capability index Cp — the specification width over six standard "
                "deviations — is no wider than a stated width, from the chi-square interval "
                "for the variance.",
        {n + " confidence interval", "process capability", "capability index",
         "specification limits", "Mathews", "quality control"},
        {"variances", "precision", "capability", "continuous"},
        Maturity::beta,
    };
}

std::span<const std::string_view> CapabilityInterval::admitted_modifiers() const {
    return admitted::dropout_only;
}

// The key under which half_width and derived_extras read the index, and the input a refusal points
// at; it has to match the id the values are stored under.
std::string_view CapabilityInterval::effect_param() const {
    return cpk() ? "cpk" : "cp";
}

std::expected<double, ComputeError> CapabilityInterval::power(const PowerContext&) const {
    return std::unexpected(interval_only::no_test(
        id(),
        i18n::render("methods.variances.capability.refusal.power.what",
                     "the capability index {name}", {{"name", i18n::Arg::from(rendered_name())}})));
}

std::expected<double, ComputeError> CapabilityInterval::half_width(const PowerContext& ctx) const {
    const auto c = inputs::required(ctx.nums, effect_param());
    if (!c) return c;
    // Written as a negated comparison so that NaN is refused too; `*c <= 0` would let it through.
    // The size check below does the same.
    if (!(*c > 0)) {
        return std::unexpected(inputs::refused(
            effect_param(), i18n::render("methods.variances.capability.refusal.index",
                                         "a capability index is positive")));
    }
    const auto n = inputs::required(ctx.sizes, ci::size_axis);
    if (!n) return n;
    if (!(*n >= 2)) {
        return std::unexpected(inputs::refused(
            ci::size_axis, i18n::render("methods.variances.capability.refusal.participants",
                                        "a capability index needs at least two measurements")));
    }
    const ci::Limits l = ci::limits(cpk(), *c, *n, ctx.analysis.alpha);
    // Half the full span, which for the Cp interval is not the distance from the index to either
    // limit. The size is used as given, fractions included.
    return (l.upper - l.lower) / 2;
}

std::expected<std::optional<double>, ComputeError> CapabilityInterval::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // Only the "precision" group is handled here; any other goes to the base class. from_canonical
    // instead answers nullopt for other groups.
    if (group != "precision") return Method::to_canonical(group, variant, values);
    return precision_to_canonical(variant, values);
}

std::optional<std::vector<IdValue>> CapabilityInterval::from_canonical(std::string_view group,
                                                                       std::string_view variant,
                                                                       const Values& values) const {
    if (group != "precision") return std::nullopt;
    return precision_from_canonical(variant, values);
}

std::vector<DerivedExtra> CapabilityInterval::derived_extras(const Values& values,
                                                             const IdMap<double>& sizes) const {
    const std::optional<double> c = values.num(effect_param());
    const auto size = sizes.find(ci::size_axis);
    if (!c || !(*c > 0) || size == sizes.end()) return {};
    // Rounds up to whole measurements, so 49.2 becomes 50. The small subtraction keeps rounding
    // noise from adding one: 50.0000000001 stays 50 instead of becoming 51.
    const double n = std::ceil(size->second - 1e-9);
    if (!(n >= 2)) return {};
    // Uses alpha = 0.05 when the values hold none. Because n was rounded up, the width reported
    // can be a little narrower than twice the half-width at the fractional size.
    const ci::Limits l = ci::limits(cpk(), *c, n, reads::num_or(values.nums, "alpha", 0.05));
    using i18n::Arg;
    const std::string name = rendered_name();
    return {
        {"interval_lower",
         i18n::render("methods.variances.capability.derived.interval_lower",
                      "Lower confidence limit for {name} at this size",
                      {{"name", Arg::from(name)}}),
         l.lower},
        {"interval_upper",
         i18n::render("methods.variances.capability.derived.interval_upper",
                      "Upper confidence limit for {name} at this size",
                      {{"name", Arg::from(name)}}),
         l.upper},
        {"interval_width_actual",
         i18n::render("methods.variances.capability.derived.interval_width_actual",
                      "Width of the confidence interval for {name} at this size",
                      {{"name", Arg::from(name)}}),
         l.upper - l.lower},
    };
}

std::vector<Reference> CapabilityInterval::references() const {
    return {
        cpk() ? Reference{"pass297",
                          "NCSS, LLC. PASS 2026 Documentation, chapter 297: Confidence Intervals "
                          "for Cpk. Kaysville, Utah; 2026."}
              : Reference{"pass296",
                          "NCSS, LLC. PASS 2026 Documentation, chapter 296: Confidence Intervals "
                          "for Cp. Kaysville, Utah; 2026."},
        {"mathews2010",
         "Mathews P. Sample Size Calculations: Practical Methods for Engineers and Scientists. "
         "Fairport Harbor: Mathews Malnar and Bailey; 2010. p. 230."},
    };
}

}  // namespace sorvelt::variances
