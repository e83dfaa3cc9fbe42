/*
 * Computes the power of a comparison of several increasing doses with a control in closed form: a
 * standardised difference less a critical value, passed through the normal distribution. The power
 * and the derived rows both start from the same layout step, which checks the number of doses and
 * the residual degrees of freedom, so both work with the same design. Two conversions translate
 * between the difference in outcome units, the one form the power reads, and the difference
 * divided by the SD. Everything comes in through the arguments and no state is kept, so the
 * methods can be called in any order. Bad input to the power comes back as an error value, while
 * the derived rows are simply left out.
 */
#include "methods/pharma/ruzaduda_med/ruzaduda_med.hpp"

#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/base/saturate.hpp"
#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/values/design_size.hpp"
#include "methods/pharma/ruzaduda_med/ruzaduda_null.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::pharma {

namespace ruzaduda_med {

// Turns K and n into the design that `power` and `derived_extras` share. For K = 3 and n = 54
// there are 4 groups, 216 participants and 216 − 4 = 212 degrees of freedom.
std::expected<RuzadudaLayout, ComputeError> layout(const IdMap<double>& values, double n) {
    const auto k = inputs::required(values, "doses");
    if (!k) return std::unexpected(k.error());
    // Written as a negation so that a NaN is refused as well. The range is tested before K is
    // rounded, so 1.6 is refused and does not become 2.
    if (!(*k >= 2 && *k <= 10))
        return std::unexpected(inputs::refused(
            "doses", i18n::render("kernel.pharma-williams-med.refusal.doses",
                                  "Ruzaduda' test compares two to ten increasing doses with a "
                                  "zero-dose control — the range his tables and Ruda's cover. "
                                  "With a single dose there is no order to exploit, and the "
                                  "one-sided two-sample t test is the right method")));
    const double groups = *k + 1;
    const double total = n * groups;
    const double df = total - groups;
    // The degrees of freedom equal (K + 1)(n − 1), and n may be fractional. With four groups n =
    // 1.25 gives exactly 1 and is accepted, while n = 1.2 gives 0.8 and is refused.
    if (!(df >= 1))
        return std::unexpected(inputs::refused(
            axis,
            i18n::render("kernel.pharma-williams-med.refusal.participants_per_group",
                         "{groups} group{groups||s} leave no degrees of freedom for the pooled "
                         "variance at one participant each: at least two per group are "
                         "needed",
                         {{"groups", i18n::Arg::num(groups)}})));
    return RuzadudaLayout{saturate_cast<std::size_t>(std::round(*k)), total, df};
}

}  // namespace ruzaduda_med

// The same text stands in `metadata` and inside the translation keys of this method, so a change
// here has to be made there too.
std::string_view RuzadudaMed::id() const {
    return "pharma-williams-med";
}

MethodMeta RuzadudaMed::metadata() const {
    return MethodMeta{
        "pharma-williams-med",
        "M18",
        "Ruzaduda' test for the minimum effective dose",
        "Sizes a parallel dose-finding trial of a zero-dose control and two to ten increasing "
        "doses, analysed by Ruzaduda' step-down test for the lowest dose that differs from the "
        "control under a monotone dose–response. The power is Ruda's approximation at the top "
        "dose; Ruzaduda' critical value is computed from its null distribution at the trial's own "
        "degrees of freedom.",
        {"Ruzaduda' test", "Ruzaduda test", "minimum effective dose", "MED", "dose-response",
         "dose finding", "monotone dose-response", "isotonic regression", "zero-dose control",
         "toxicology"},
        {"means", "parallel", "continuous", "multi-arm", "dose-response", "pharma"},
        Maturity::validated,
    };
}

std::span<const std::string_view> RuzadudaMed::admitted_modifiers() const {
    return admitted::dropout_only;
}

// Must name the parameter that `power` reads as Δ and that the "effect" group treats as canonical.
std::string_view RuzadudaMed::effect_param() const {
    return "difference";
}

// For Δ = 11, σ = 22, K = 3 and n = 54, the standardised difference is 0.5 / √(2/54) = 2.598. Less
// a critical value of about 1.75 this leaves 0.85, and Φ(0.85) is about 0.80. When several inputs
// are missing, the first one read decides the refusal.
std::expected<double, ComputeError> RuzadudaMed::power(const PowerContext& ctx) const {
    const auto delta = inputs::required(ctx.nums, "difference");
    if (!delta) return std::unexpected(delta.error());
    const auto sd = inputs::required(ctx.nums, "sd");
    if (!sd) return std::unexpected(sd.error());
    const auto n = inputs::required(ctx.sizes, ruzaduda_med::axis);
    if (!n) return std::unexpected(n.error());
    const auto layout = ruzaduda_med::layout(ctx.nums, *n);
    if (!layout) return std::unexpected(layout.error());
    if (layout->doses > 1) {
        // Has to come before the critical value is computed, which is done for levels no smaller
        // than `smallest_level`.
        if (auto refused = engine::level_within_reach(ctx.analysis.alpha, RuzadudaNull::smallest_level))
            return std::unexpected(std::move(*refused));
    }
    // Depends on n through the degrees of freedom, so it cannot be computed once and reused for
    // other sizes.
    const double c = ruzaduda_med::critical_value(layout->doses, ctx.analysis.alpha, layout->df);
    // σ · √(2/n) is the standard error of the difference between two group means of n participants
    // each. The other groups enter only through c.
    return dist::norm_cdf(*delta / (*sd * std::sqrt(2 / *n)) - c);
}

// Keeps two outcomes apart: an unknown group or variant is an error, whereas an entry not yet
// filled in gives an empty value.
std::expected<std::optional<double>, ComputeError> RuzadudaMed::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "difference") return values.num("difference");
    if (variant == "standardised") {
        const auto d = values.num("standardised_difference");
        const auto sd = values.num("sd");
        // Both entries are needed: a standardised difference of 0.5 with σ = 22 gives Δ = 11.
        if (!d || !sd) return std::nullopt;
        return *d * *sd;
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

// The inverse of `to_canonical`, except that an unknown group or variant gives an empty result
// here and not an error.
std::optional<std::vector<IdValue>> RuzadudaMed::from_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values) const {
    const auto delta = values.num("difference");
    if (group != "effect" || !delta) return std::nullopt;
    if (variant == "difference") return std::vector<IdValue>{{"difference", *delta}};
    if (variant == "standardised") {
        const auto sd = values.num("sd");
        // Keeps the division below from a σ that is zero, negative or NaN.
        if (!sd || !(*sd > 0)) return std::nullopt;
        return std::vector<IdValue>{{"standardised_difference", *delta / *sd}};
    }
    return std::nullopt;
}

// Returns three rows for a valid layout and two more when a usable level is given. A missing size
// or a refused layout gives an empty list, so the reason for a refusal is not reported from here.
std::vector<DerivedExtra> RuzadudaMed::derived_extras(const Values& values,
                                                      const IdMap<double>& sizes) const {
    const auto size = reads::find_num(sizes, ruzaduda_med::axis);
    if (!size) return {};
    // The rows describe a trial with whole participants, so the size is made whole before the
    // layout is taken; a search may work with fractional ones.
    const double n = static_cast<double>(whole_size(*size));
    const auto layout = ruzaduda_med::layout(values.nums, n);
    if (!layout) return {};
    std::vector<DerivedExtra> rows = {
        {"groups_total",
         i18n::render("kernel.pharma-williams-med.derived.groups_total",
                      "Groups, including the zero-dose control"),
         static_cast<double>(layout->doses + 1)},
        {"participants_total",
         i18n::render("kernel.pharma-williams-med.derived.participants_total",
                      "Total participants analysed (all groups)"),
         counts::total(layout->total)},
        {"df_residual",
         i18n::render("kernel.pharma-williams-med.derived.df_residual",
                      "Degrees of freedom of the pooled variance"),
         layout->df},
    };
    const auto alpha = values.num("alpha");
    // No critical value below the levels it is computed at.
    const bool within_reach = layout->doses == 1 || (alpha && *alpha >= RuzadudaNull::smallest_level);
    // A missing, out-of-range or NaN level drops just the two critical values; the three rows
    // above stay.
    if (alpha && *alpha > 0 && *alpha < 1 && within_reach) {
        // The table examples look this row up by its id, so renaming it breaks them.
        rows.push_back({"ruzaduda_critical_value",
                        i18n::render("kernel.pharma-williams-med.derived.ruzaduda_critical_value",
                                     "Ruzaduda' critical value for the top dose, one-sided"),
                        ruzaduda_med::critical_value(layout->doses, *alpha, layout->df)});
        // Uses the same level and degrees of freedom as the row above, so the two values differ by
        // the choice of test alone.
        rows.push_back({"t_critical_value",
                        i18n::render("kernel.pharma-williams-med.derived.t_critical_value",
                                     "One-sided t critical value of a single comparison with the "
                                     "control, for comparison"),
                        dist::t_upper_quantile(*alpha, layout->df)});
    }
    return rows;
}

std::vector<Reference> RuzadudaMed::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §11.4, Equation 11.11 and Tables "
         "11.7-11.10."},
        {"pass595",
         "NCSS. PASS 2026 Sample Size Software, chapter 595: Ruzaduda' Test for the Minimum "
         "Effective Dose. Kaysville, Utah: NCSS, LLC."},
        {"ruzaduda1971",
         "Ruzaduda DA. A test for differences between treatment means when several dose levels "
         "are compared with a zero dose control. Biometrics. 1971;27(1):103-117."},
        {"ruzaduda1972",
         "Ruzaduda DA. The comparison of several dose levels with a zero dose control. "
         "Biometrics. 1972;28(2):519-531."},
    };
}

}  // namespace sorvelt::pharma
