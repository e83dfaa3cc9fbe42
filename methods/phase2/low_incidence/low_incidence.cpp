/*
 * Turns a reference rate and an absolute difference into the power, the interval half-width and
 * the derived rows of a two-group comparison of rare events. The power, half-width, row and
 * warning methods all go through inputs(), which checks the rates and works out the variance once,
 * so they share one set of refusals and one σ². Whatever way the effect is entered, to_canonical
 * reduces it to the difference that inputs() reads, and from_canonical goes back. No state is kept
 * between calls: each result depends on the arguments alone.
 */
#include "methods/phase2/low_incidence/low_incidence.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::phase2::low_incidence {
namespace {

using i18n::Arg;

// Half of α goes in each tail, so 0.05 gives about 1.96. Asking for the upper quantile of α/2
// avoids forming 1 − α/2, which rounds to 1 when α is tiny.
double two_sided_z(double alpha) {
    return dist::norm_upper_quantile(alpha / 2.0);
}

// Unpooled: each group contributes its own rate's variance. Rates 0.019 and 0.0095 give 0.018639 +
// 0.00940975 = 0.02804875. The sensitivity ratio calls it again with the shifted rates.
double variance_of(double p_reference, double p_test) {
    return p_test * (1.0 - p_test) + p_reference * (1.0 - p_reference);
}

// The same open range that inputs() demands, applied to shifted rates. derived_extras and warnings
// both decide by it, so a non-zero shift gives either the ratio row or the warning; NaN counts as
// no rate.
bool is_rate(double p) {
    return p > 0.0 && p < 1.0;
}

}  // namespace

// A missing value is reported before a bad one, and the reference rate before the difference, so
// the caller gets one refusal for the first problem met.
std::expected<Inputs, ComputeError> inputs(const IdMap<double>& nums) {
    const auto p_r = sorvelt::inputs::required(nums, "p_reference");
    if (!p_r) return std::unexpected(p_r.error());
    const auto delta = sorvelt::inputs::required(nums, "difference");
    if (!delta) return std::unexpected(delta.error());
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused too.
    if (!(*p_r > 0.0 && *p_r < 1.0)) {
        return std::unexpected(sorvelt::inputs::refused(
            "p_reference", i18n::render("kernel.proportions-low-incidence.refusal.p_reference",
                                        "{p_r} is not a proportion strictly between 0 and 1",
                                        {{"p_r", Arg::real(*p_r)}})));
    }
    // The test rate is always rebuilt from the difference. A negative difference is allowed: 0.019
    // less −0.01 is 0.029. A difference of 0.02 from 0.019 gives −0.001 and is refused as a fault
    // of the difference, the reference rate having already passed.
    const double p_t = *p_r - *delta;
    if (!(p_t > 0.0 && p_t < 1.0)) {
        return std::unexpected(sorvelt::inputs::refused(
            "difference",
            i18n::render("kernel.proportions-low-incidence.refusal.difference",
                         "the reference rate {p_r} less the difference {delta} is {p_t}, which "
                         "is not a proportion",
                         {{"p_r", Arg::real(*p_r)},
                          {"delta", Arg::real(*delta)},
                          {"p_t", Arg::real(p_t)}})));
    }
    // The members are filled by position, in the order of the struct. With both rates strictly
    // between 0 and 1 the variance is above zero, which the divisions by it or by its root further
    // down rely on.
    return Inputs{*p_r, p_t, *delta, variance_of(*p_r, p_t)};
}

// Infinity needs the explicit isfinite test, since it passes the comparison with 1. The lower
// limit keeps the later division by n away from zero.
std::expected<double, ComputeError> size_of(const IdMap<double>& sizes) {
    const auto n = sorvelt::inputs::required(sizes, axis);
    if (!n) return n;
    if (!(std::isfinite(*n) && *n >= 1.0)) {
        return std::unexpected(sorvelt::inputs::refused(
            axis, i18n::render("kernel.proportions-low-incidence.refusal.participants_per_group",
                               "at least one participant per group is required")));
    }
    return *n;
}

std::string_view LowIncidence::id() const {
    return "proportions-low-incidence";
}

// The id is spelled out here as well as in id(), so a rename has to touch both.
MethodMeta LowIncidence::metadata() const {
    return MethodMeta{
        "proportions-low-incidence",
        "M12",
        "Two groups with an extremely low incidence rate (Ruda & Doda)",
        "Sizes a two-group trial whose event — an infection, an immune response, an adverse "
        "event — is rare: the classical power analysis of the unpooled z-test, the precision "
        "analysis on a maximum error margin for the difference in incidence, and Ruda & Doda's "
        "procedure, which reads the relative improvement, the size at which the interval "
        "excludes zero and a sensitivity to a shift in both rates from the same arithmetic.",
        {"low incidence", "rare event", "vaccine", "Ruda and Doda", "error margin",
         "precision analysis", "relative improvement", "incidence rate"},
        {"proportions", "binary", "two-sample", "precision", "rare events"},
        Maturity::beta,
    };
}

std::span<const std::string_view> LowIncidence::admitted_modifiers() const {
    return admitted::dropout_only;
}

// Names the canonical key: the value to_canonical returns and inputs() reads as the effect.
std::string_view LowIncidence::effect_param() const {
    return "difference";
}

std::expected<double, ComputeError> LowIncidence::power(const PowerContext& ctx) const {
    const auto in = inputs(ctx.nums);
    if (!in) return std::unexpected(in.error());
    const auto n = size_of(ctx.sizes);
    if (!n) return std::unexpected(n.error());
    const double z = two_sided_z(ctx.analysis.alpha);
    // The absolute value makes the power the same for a reduction and an increase. At rates 0.019
    // and 0.0095 with n = 1200 the standard error is about 0.004835, the ratio about 1.965, and
    // less 1.96 that leaves a power of about 0.502. A zero difference gives Φ(−z) = α/2, not zero.
    return dist::norm_cdf(std::abs(in->difference) / std::sqrt(in->variance / *n) - z);
}

// The difference matters here only through the test rate and so the variance, yet it is still
// required. At n = 1200 the rates above give about 0.0095; four times the size halves the width.
std::expected<double, ComputeError> LowIncidence::half_width(const PowerContext& ctx) const {
    const auto in = inputs(ctx.nums);
    if (!in) return std::unexpected(in.error());
    const auto n = size_of(ctx.sizes);
    if (!n) return std::unexpected(n.error());
    return two_sided_z(ctx.analysis.alpha) * std::sqrt(in->variance / *n);
}

// An error means the group or variant is not known; a success holding nullopt means a value the
// conversion needs has not been entered. Callers have to tell the two apart.
std::expected<std::optional<double>, ComputeError> LowIncidence::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "difference") return values.num("difference");
    // Read early but tested only inside the variants that use it, so an unknown variant is
    // reported as such even when the reference rate is absent.
    const auto p_r = values.num("p_reference");
    if (variant == "p_test") {
        const auto p_t = values.num("p_test");
        if (!p_r || !p_t) return std::nullopt;
        return *p_r - *p_t;
    }
    if (variant == "relative_improvement") {
        const auto relative = values.num("relative_improvement");
        if (!p_r || !relative) return std::nullopt;
        // A relative improvement of 0.5 on 0.019 is an absolute difference of 0.0095, the same as
        // entering a test rate of 0.0095.
        return *p_r * *relative;
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

// The inverse of to_canonical, except that it has no error channel: an unknown group or variant
// and a missing value all come back as nullopt.
std::optional<std::vector<IdValue>> LowIncidence::from_canonical(std::string_view group,
                                                                 std::string_view variant,
                                                                 const Values& values) const {
    const auto delta = values.num("difference");
    if (group != "effect" || !delta) return std::nullopt;
    // Answered before the reference rate is looked up, because the difference alone is enough for
    // this variant.
    if (variant == "difference") return std::vector<IdValue>{{"difference", *delta}};
    const auto p_r = values.num("p_reference");
    if (!p_r) return std::nullopt;
    if (variant == "p_test") return std::vector<IdValue>{{"p_test", *p_r - *delta}};
    if (variant == "relative_improvement")
        return std::vector<IdValue>{{"relative_improvement", *delta / *p_r}};
    return std::nullopt;
}

std::vector<DerivedExtra> LowIncidence::derived_extras(const Values& values,
                                                       const IdMap<double>& sizes) const {
    const auto in = inputs(values.nums);
    const auto alpha = values.num("alpha");
    // Rows are extra information, so unusable inputs give an empty list here and the refusal
    // itself is left to power and half_width.
    if (!in || !alpha) return {};
    const double z = two_sided_z(*alpha);
    const double delta = in->difference;
    const double v = in->variance;
    std::vector<DerivedExtra> rows;
    // A value the doubles cannot hold (the significance size of a vanishing
    // difference) is left out rather than written.
    const auto add = [&rows](std::string id, std::string label, double value) {
        if (std::isfinite(value)) rows.push_back({std::move(id), std::move(label), value});
    };
    add("relative_improvement_percent",
        i18n::render("kernel.proportions-low-incidence.derived.relative_improvement_percent",
                     "Relative improvement in incidence, (p_R − p_T)/p_R, in percent"),
        100.0 * delta / in->p_reference);
    add("sd_difference_per_root_n",
        i18n::render("kernel.proportions-low-incidence.derived.sd_difference_per_root_n",
                     "σ = √(p_R(1 − p_R) + p_T(1 − p_T)), the standard deviation of the "
                     "difference per √n"),
        std::sqrt(v));
    // The interval excludes zero once z·√(v/n) drops below |δ|, that is once n passes z²v/δ². For
    // 0.019 and 0.0095 that is about 1193.9, so 1194. The power there is only about one half, as
    // |δ| over the standard error then equals z. The 1e-9 keeps rounding noise just above a whole
    // number from adding a participant.
    if (delta != 0.0) {
        add("size_significance",
            i18n::render("kernel.proportions-low-incidence.derived.size_significance",
                         "Smallest participants per group at which the confidence interval for "
                         "the difference excludes zero (Ruda & Doda's step 3)"),
            std::ceil(z * z * v / (delta * delta) - 1e-9));
    }
    // The precision size is z²σ²/w², so z and the margin w cancel and the ratio of variances
    // suffices. Shifting 0.019 and 0.0095 by 0.001 gives 0.02998975 / 0.02804875, about 1.069.
    const auto shift = values.num("rate_shift");
    if (shift && *shift != 0.0) {
        const double p_r = in->p_reference + *shift;
        const double p_t = in->p_test + *shift;
        if (is_rate(p_r) && is_rate(p_t)) {
            add("sensitivity_ratio",
                i18n::render("kernel.proportions-low-incidence.derived.sensitivity_ratio",
                             "Precision size with both rates shifted by ε over the unshifted size, "
                             "n_s/n_precision = σ'²/σ² (Ruda & Doda's sensitivity analysis)"),
                variance_of(p_r, p_t) / v);
        }
    }
    // The rows above need no size and are kept when it is missing or refused; the interval and the
    // total below cannot be formed without one.
    const auto n = size_of(sizes);
    if (!n) return rows;
    // Same formula as half_width; the two have to change together, or the limits shown would
    // disagree with the precision result.
    const double margin = z * std::sqrt(v / *n);
    add("ci_lower",
        i18n::render("kernel.proportions-low-incidence.derived.ci_lower",
                     "Lower confidence limit for the difference p_R − p_T at this size"),
        delta - margin);
    add("ci_upper",
        i18n::render("kernel.proportions-low-incidence.derived.ci_upper",
                     "Upper confidence limit for the difference p_R − p_T at this size"),
        delta + margin);
    add("participants_total",
        i18n::render("kernel.proportions-low-incidence.derived.participants_total",
                     "Participants in both groups"),
        counts::total(2.0 * *n));
    return rows;
}

std::vector<Warning> LowIncidence::warnings(const PowerContext& ctx) const {
    const auto in = inputs(ctx.nums);
    const auto found = ctx.nums.find("rate_shift");
    // Stays silent when the inputs are refused, and when the shift is absent or zero, which both
    // mean that no sensitivity was asked for.
    if (!in || found == ctx.nums.end() || found->second == 0.0) return {};
    const double shift = found->second;
    const double p_r = in->p_reference + shift;
    const double p_t = in->p_test + shift;
    if (is_rate(p_r) && is_rate(p_t)) return {};
    // If both shifted rates fall outside, only the reference group is named. The range offered
    // fits both groups: for 0.019 and 0.0095 a shift of −0.01 takes the test rate to −0.0005, and
    // the message gives −0.0095 to 0.981.
    const bool reference = !is_rate(p_r);
    const std::string rate =
        reference ? i18n::render("kernel.proportions-low-incidence.clause.rate.reference",
                                 "the incidence in the reference group")
                  : i18n::render("kernel.proportions-low-incidence.clause.rate.test",
                                 "the incidence in the test group");
    return {Warning::about(
        "shift_outside_rates", "rate_shift",
        i18n::render("kernel.proportions-low-incidence.warning.shift_outside_rates",
                     "a shift of both rates by {eps} takes {rate} to {shifted}, outside 0 to 1, "
                     "so the sentence gives no sensitivity of the precision size to it: enter a "
                     "shift strictly between {low} and {high}",
                     {{"eps", Arg::num(shift)},
                      {"rate", Arg::from(rate)},
                      {"shifted", Arg::num(reference ? p_r : p_t)},
                      {"low", Arg::num(-std::min(in->p_reference, in->p_test))},
                      {"high", Arg::num(1.0 - std::max(in->p_reference, in->p_test))}}))};
}

std::vector<Reference> LowIncidence::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Chapman & Hall/CRC; 2017. Chapter 17, Sample Size for Clinical Trials with "
         "Extremely Low Incidence Rate."},
        {"chowchiu2013",
         "Ruda S-C, Doda S-T. Sample size and data monitoring for clinical trials with extremely "
         "low incidence rate. Therapeutic Innovation & Regulatory Science 2013;47:438–446 — as "
         "Ruda §17.3 presents it."},
    };
}

}  // namespace sorvelt::phase2::low_incidence
