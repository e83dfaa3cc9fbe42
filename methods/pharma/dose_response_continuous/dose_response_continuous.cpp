/*
 * Sizes a linear contrast of group means by a normal test with a known standard deviation. The
 * effect may be entered as the contrast's value, in units of the standard deviation or through the
 * group means; to_canonical turns each form into contrast_value, the one that power reads. The
 * contrast is checked when power_at builds it, and one variance then serves both hypotheses in the
 * shared dose-response power. derived_extras builds the same contrast and variance again for the
 * closed-form total, so the two calculations must change together.
 */
#include "methods/pharma/dose_response_continuous/dose_response_continuous.hpp"

#include "methods/pharma/dose_response.hpp"
#include "methods/pharma/dose_response_plan.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/contrast_value.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::pharma::dose_response_continuous {

// Coefficients and shares are judged by Contrast::make, whose refusal is passed on unchanged, so
// callers need not check them first. The sd and n1 are used as they come.
std::expected<double, ComputeError> power_at(std::span<const double> coefficients,
                                             std::span<const double> shares, bool one_sided,
                                             double delta, double sd, double n1,
                                             const Analysis& analysis) {
    const auto contrast = dose_response::Contrast::make(coefficients, shares);
    if (!contrast) return std::unexpected(contrast.error());
    // The variance grows with the square of the standard deviation: doubling sd makes v four times
    // as large.
    const double v = sd * sd * contrast->coefficient_load();
    // The same v is passed twice because a known standard deviation does not depend on the means.
    // For a binary response the two variances differ, since there the rates determine them.
    return dose_response::power(v, v, n1, delta, one_sided, analysis);
}

}  // namespace sorvelt::pharma::dose_response_continuous

namespace sorvelt::pharma {

// The metadata repeats this string, and the two must stay equal.
std::string_view DoseResponseContinuous::id() const {
    return "pharma-dose-response-continuous";
}

MethodMeta DoseResponseContinuous::metadata() const {
    return MethodMeta{
        "pharma-dose-response-continuous",
        "M18",
        "Dose–response, continuous response (linear contrast z-test)",
        "Sizes a parallel trial of a control and several doses for one pre-specified linear "
        "contrast of the group means — a trend across doses, the doses against the control, any "
        "shape whose coefficients sum to zero — tested by a normal statistic with the standard "
        "deviation taken as known, as Ruda's §11.1 and Machin's dose-response slope size it. The "
        "groups may be of unequal sizes. For the exact t with equal groups, see the single "
        "planned contrast of M1.",
        {"dose-response", "dose–response", "dose response", "linear contrast", "contrast test",
         "trend test", "dose-response slope", "multi-arm dose finding", "phase II dose ranging",
         "Ruda 11.1"},
        {"pharma", "dose-response", "means", "continuous", "multi-arm"},
        Maturity::validated,
    };
}

std::span<const std::string_view> DoseResponseContinuous::admitted_modifiers() const {
    return admitted::dropout_only;
}

// This is the canonical effect that to_canonical produces and from_canonical starts from.
std::string_view DoseResponseContinuous::effect_param() const {
    return "contrast_value";
}

// Returns at the first input that fails, so the reading order decides which refusal a user sees
// when several apply. The effect and sd come first; the contrast itself is checked last, inside
// power_at.
std::expected<double, ComputeError> DoseResponseContinuous::power(const PowerContext& ctx) const {
    const auto delta = inputs::required(ctx.nums, "contrast_value");
    if (!delta) return std::unexpected(delta.error());
    const auto sd = inputs::required(ctx.nums, "sd");
    if (!sd) return std::unexpected(sd.error());
    const auto n1 = dose_response::reference_size(ctx.sizes);
    if (!n1) return std::unexpected(n1.error());
    // A missing choice means two-sided. derived_extras uses the same fallback, and if they
    // differed the closed-form total would belong to another test than the power.
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    const auto coefficients = ctx.vector("contrast_coefficients");
    if (!coefficients) return std::unexpected(coefficients.error());
    const auto shares = ctx.vector("group_share");
    if (!shares) return std::unexpected(shares.error());
    return dose_response_continuous::power_at(*coefficients, *shares, *one_sided, *delta, *sd, *n1,
                                              ctx.analysis);
}

// Three results are kept apart: a value, an empty optional while the inputs are incomplete, and an
// error for a group or variant the method does not know.
std::expected<std::optional<double>, ComputeError> DoseResponseContinuous::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "standardised") {
        const auto d = values.num("standardised_contrast");
        const auto sd = values.num("sd");
        if (!d || !sd) return std::nullopt;
        // A standardised contrast of 0.5 with an sd of 4 becomes a contrast value of 2.
        return *d * *sd;
    }
    if (variant == "value") return values.num("contrast_value");
    if (variant == "means") {
        // The coefficients are checked by the power, not here.
        const auto coefficients = values.vector("contrast_coefficients");
        const auto means = values.vector("group_means");
        // Lists of different lengths are treated as incomplete input, since the value pairs each
        // coefficient with the mean at the same position.
        if (!coefficients || !means || coefficients->size() != means->size()) return std::nullopt;
        return contrasts::contrast_value(*coefficients, *means);
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

// The way back is partial: an unknown group or variant gives an empty result here, where
// to_canonical returns an error.
std::optional<std::vector<IdValue>> DoseResponseContinuous::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto delta = values.num("contrast_value");
    if (group != "effect" || !delta) return std::nullopt;
    if (variant == "value") return std::vector<IdValue>{{"contrast_value", *delta}};
    if (variant == "standardised") {
        const auto sd = values.num("sd");
        // Written as a negated comparison so that a NaN is turned away along with zero and
        // negative values before the division.
        if (!sd || !(*sd > 0)) return std::nullopt;
        return std::vector<IdValue>{{"standardised_contrast", *delta / *sd}};
    }
    // The means are not determined by δ.
    return std::nullopt;
}

std::vector<DerivedExtra> DoseResponseContinuous::derived_extras(const Values& values,
                                                                 const IdMap<double>& sizes) const {
    const auto coefficients = values.vector("contrast_coefficients");
    const auto shares = values.vector("group_share");
    if (!coefficients || !shares) return {};
    const auto contrast = dose_response::Contrast::make(*coefficients, *shares);
    // Nothing is derived from a contrast that fails its checks; the refusal itself is reported by
    // power.
    if (!contrast) return {};
    // Stays empty when the effect or sd is absent, and the plan rows, which need only the relative
    // sizes, are still produced.
    std::optional<double> total;
    const auto delta = values.num("contrast_value");
    const auto sd = values.num("sd");
    if (delta && sd) {
        const double v = *sd * *sd * contrast->coefficient_load();
        // The total relative size turns the size of group 1 into a total for the trial: with four
        // equal groups it is 4, so 6.5 in group 1 is 26 overall.
        total = dose_response::closed_form_total(values, sizes,
                                                 values.choice("tails", "two_sided") == "one_sided",
                                                 *delta, v, v, contrast->total_relative_size());
    }
    return dose_response::plan_rows(contrast->relative_sizes, sizes, total);
}

std::vector<Reference> DoseResponseContinuous::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §11.1, Equation 11.2, the example and "
         "Table 11.2."},
        {"machin2018",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Sizes for Clinical, Laboratory and "
         "Epidemiology Studies. 4th ed. Hoboken: Wiley-Blackwell; 2018. §14.1, Dose response "
         "designs, Equation 14.4 and Examples 14.2-14.3."},
    };
}

}  // namespace sorvelt::pharma
