/*
 * Computes the power of the one-sample test from four integrals over the treatment arm's survival.
 * design_from turns the canonical values into a checked Design; integrals and power rely on those
 * checks and do not repeat them. Time is replaced by u = t^κ, under which a Weibull hazard becomes
 * constant, so the shape matters just for the limits and the censoring weight. The integrals then
 * supply the mean and both standard deviations of observed minus expected events. Two further
 * helpers convert a median or a survival value into the control scale.
 */
#include "methods/survival/wu_one_sample/wu_one_sample_model.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "core/i18n/render.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::survival::wu_one_sample {
namespace {

using Values4 = std::array<double, 4>;
using inputs::refused;

ComputeError cure_refusal(std::string param_id) {
    return refused(std::move(param_id),
                   i18n::render("kernel.survival-one-sample-cure.refusal.cure_rate",
                                "a cured fraction must lie in [0, 1)"));
}

// Zero is allowed and means no cure. One is excluded because such an arm would have no events at
// all. NaN and infinities fail the finite test.
bool is_cure_rate(double pi) {
    return std::isfinite(pi) && pi >= 0 && pi < 1;
}

// The hazard of one arm per unit of u; λ when nobody is cured.
double hazard(double cure, double scale, double u) {
    // More than a shortcut: for large u the exponential overflows to infinity, and zero times
    // infinity would give NaN. With a positive cured fraction the same overflow gives a hazard of
    // 0, which is the right limit.
    if (cure == 0) return scale;
    return scale * (1 - cure) / (cure * std::exp(scale * u) + 1 - cure);
}

// The four integrands at u: S₁h₀, S₁h₁, S₁h₀Λ₀, S₁h₁Λ₀.
struct Integrands {
    const Design& d;
    double treatment_scale;

    Values4 operator()(double u) const {
        // Patients in the trial are all on the treatment, so its survival weights both hazards;
        // the control enters through h0 and the cumulative hazard alone.
        const double s1 = d.cure_treatment + (1 - d.cure_treatment) * std::exp(-treatment_scale * u);
        const double h0 = hazard(d.cure_control, d.hazard_control, u);
        const double h1 = hazard(d.cure_treatment, treatment_scale, u);
        // Without cure the product is used directly, since the exponential underflows for large u
        // and its logarithm would be minus infinity. With cure the value levels off at -ln π₀,
        // about 1.609 for 0.2.
        const double cumulative =
            d.cure_control == 0
                ? d.hazard_control * u
                : -std::log(d.cure_control + (1 - d.cure_control) * std::exp(-d.hazard_control * u));
        const double a = s1 * h0;
        const double b = s1 * h1;
        return {a, b, a * cumulative, b * cumulative};
    }
};

// Adds half·Σᵢ wᵢ·(f(uᵢ)·G(uᵢ)) over the 64 nodes of [a, b] to sum, in the
// rule's order, G the censoring weight.
template <class Weight>
void add_piece(const Integrands& f, double a, double b, Weight&& weight, Values4& sum) {
    const auto& rule = dist::gauss_legendre_64();
    const double half = (b - a) / 2;
    const double mid = (b + a) / 2;
    Values4 piece{};
    for (std::size_t i = 0; i < rule.nodes.size(); ++i) {
        const double u = mid + half * rule.nodes[i];
        const Values4 v = f(u);
        const double g = weight(u);
        for (std::size_t j = 0; j < 4; ++j)
            piece[j] += rule.weights[i] * (v[j] * g);
    }
    for (std::size_t j = 0; j < 4; ++j)
        sum[j] += half * piece[j];
}

// [from, from + length] cut into 14 pieces halving toward `from`, the widest first.
template <class Weight>
void add_segment(const Integrands& f, double from, double length, Weight&& weight, Values4& sum) {
    // For a segment from 0 of length 8 the pieces are [4, 8], [2, 4], [1, 2] and so on, down to a
    // width of 8/8192. The last call covers the remaining stretch at the start, as wide as the
    // piece before it.
    for (int k = 1; k <= 13; ++k) {
        add_piece(f, from + length / std::ldexp(1.0, k), from + length / std::ldexp(1.0, k - 1),
                  weight, sum);
    }
    add_piece(f, from, from + length / std::ldexp(1.0, 13), weight, sum);
}

// Where the integrands stop changing shape: past (40 + ln(1/π_j))/λ_j for both
// arms (40/λ_j when nobody is cured) e^(−λ_j·u) is below π_j·e^(−40), so each
// survival has reached its cured fraction, a hazard of a cured arm has fallen
// below e^(−40) of its scale and that of an uncured one is its constant λ_j.
double change_horizon(const Design& d, double treatment_scale) {
    auto arm = [](double cure, double scale) {
        const double lag = cure > 0 ? -std::log(cure) : 0.0;
        // An uncured arm with scale 0.5 gives 80; a cured fraction of 0.2 lengthens that to about
        // 83.2. The floor keeps the quotient finite if a scale has underflowed to 0.
        return (40 + lag) / std::fmax(scale, 1e-300);
    };
    return std::fmax(arm(d.cure_control, d.hazard_control), arm(d.cure_treatment, treatment_scale));
}

}  // namespace

std::expected<Design, ComputeError> design_from(VariantFlag variant, const IdMap<double>& nums,
                                                const IdMap<std::string>& choices) {
    using inputs::required;
    // The cured fractions are assigned for the first variant only. For the second they keep what
    // this initialisation gives them, zero unless Design sets another default.
    Design d{};
    d.variant = variant;
    const auto shape = required(nums, "weibull_shape");
    if (!shape) return std::unexpected(shape.error());
    if (!(std::isfinite(*shape) && *shape > 0)) {
        return std::unexpected(
            refused("weibull_shape", i18n::render("methods.survival.wu_one_sample.refusal.weibull_shape",
                                                  "the Weibull shape must be positive")));
    }
    d.shape = *shape;
    const auto scale = required(nums, "hazard_control");
    if (!scale) return std::unexpected(scale.error());
    if (!(std::isfinite(*scale) && *scale > 0)) {
        return std::unexpected(refused(
            "hazard_control", i18n::render("methods.survival.wu_one_sample.refusal.hazard_control",
                                           "the control scale must be positive")));
    }
    d.hazard_control = *scale;
    const auto eta = required(nums, "log_hazard_reduction");
    if (!eta) return std::unexpected(eta.error());
    // Zero and negative values pass: the treatment scale is the control scale times e^(-η), so a
    // negative η describes a treatment worse than the control.
    if (!std::isfinite(*eta)) {
        return std::unexpected(refused(
            "log_hazard_reduction",
            i18n::render("methods.survival.wu_one_sample.refusal.log_hazard_reduction",
                         "the log hazard reduction must be a finite number")));
    }
    d.log_hazard_reduction = *eta;
    if (variant == VariantFlag::first) {
        const auto pi0 = required(nums, "cure_rate_control");
        if (!pi0) return std::unexpected(pi0.error());
        const auto pi1 = required(nums, "cure_rate_treatment");
        if (!pi1) return std::unexpected(pi1.error());
        if (!is_cure_rate(*pi0)) return std::unexpected(cure_refusal("cure_rate_control"));
        if (!is_cure_rate(*pi1)) return std::unexpected(cure_refusal("cure_rate_treatment"));
        d.cure_control = *pi0;
        d.cure_treatment = *pi1;
    }
    const auto accrual = required(nums, "accrual_duration");
    if (!accrual) return std::unexpected(accrual.error());
    if (!(std::isfinite(*accrual) && *accrual >= 0)) {
        return std::unexpected(refused(
            "accrual_duration",
            i18n::render("methods.survival.wu_one_sample.refusal.accrual_duration",
                         "the accrual period cannot be negative")));
    }
    d.accrual = *accrual;
    const auto tails = choices.find("tails");
    const auto one_sided =
        z_approx::one_sided(tails == choices.end() ? "two_sided" : tails->second);
    if (!one_sided) return std::unexpected(one_sided.error());
    d.one_sided = *one_sided;
    return d;
}

std::optional<double> scale_of_variant(std::string_view variant, const IdMap<double>& nums) {
    const auto find = [&](std::string_view id) -> std::optional<double> {
        const auto it = nums.find(id);
        if (it == nums.end()) return std::nullopt;
        return it->second;
    };
    const auto shape = find("weibull_shape");
    if (variant == "survival") {
        const auto s0 = find("survival_control");
        const auto t0 = find("survival_time");
        if (!shape || !(*shape > 0) || !s0 || !t0 || !(*s0 > 0 && *s0 < 1) || !(*t0 > 0))
            return std::nullopt;
        // Solves S(t) = exp(-λ·t^κ) for λ. The median branch is the same formula with S = 0.5: a
        // median of 1.54 and shape 1.67 give about 0.337.
        return -std::log(*s0) / std::pow(*t0, *shape);
    }
    if (variant == "median") {
        const auto m0 = find("median_control");
        if (!shape || !(*shape > 0) || !m0 || !(*m0 > 0)) return std::nullopt;
        return std::numbers::ln2 / std::pow(*m0, *shape);
    }
    // Any other variant name ends here, and the stored scale is returned without a range check.
    return find("hazard_control");
}

std::optional<double> control_scale(const IdMap<double>& nums, const Selection& selection) {
    const auto shape = nums.find("weibull_shape");
    if (shape == nums.end() || !(shape->second > 0)) return std::nullopt;
    return scale_of_variant(selection.variant("baseline", "hazard"), nums);
}

Moments integrals(const Design& d, bool finite_follow_up, double follow_up) {
    const double treatment_scale = d.hazard_control * std::exp(-d.log_hazard_reduction);
    double u1 = 0;
    double u2 = 0;
    double accrual = 0;
    double tau = std::numeric_limits<double>::infinity();
    if (finite_follow_up) {
        // With shape 2, follow-up 1 and accrual 3 the limits are u1 = 1 and u2 = 16, and tau is 4.
        // Taking tau back from u2 makes the weight exactly 0 at the upper end, where the same
        // power is computed again.
        u1 = std::pow(follow_up, d.shape);
        u2 = std::pow(follow_up + d.accrual, d.shape);
        accrual = d.accrual;
        if (accrual > 0) tau = std::pow(u2, 1 / d.shape);
    } else {
        // At this limit the slower arm's e^(-λu) is down to e^(-35). Accrual stays 0, so the
        // second segment is skipped and the follow-up argument has no effect.
        u1 = u2 = 35 / std::fmax(std::fmin(d.hazard_control, treatment_scale), 1e-12);
    }
    const Integrands f{d, treatment_scale};
    // A segment that runs past the horizon is cut there, so that the pieces
    // halving toward its start see where the integrands change; beyond it
    // they are constant or linear in u, or have no mass left.
    const double horizon = change_horizon(d, treatment_scale);
    Values4 sum{};
    const auto add = [&](double from, double to, const auto& weight) {
        if (from < horizon && horizon < to) {
            add_segment(f, from, horizon - from, weight, sum);
            add_segment(f, horizon, to - horizon, weight, sum);
        } else {
            add_segment(f, from, to - from, weight, sum);
        }
    };
    if (u1 > 0) add(0, u1, [](double) { return 1.0; });
    // Adding a tiny accrual may leave the limits equal after rounding, which would make an empty
    // segment.
    if (accrual > 0 && u1 < u2) {
        const double inverse_shape = 1 / d.shape;
        add(u1, u2, [&](double u) {
            // The share of patients still under observation at time t = u^(1/κ), given uniform
            // entry. In the example with limits 1 and 16, u = 4 is t = 2 and the weight is (4 -
            // 2)/3, about 0.67. The clamp absorbs rounding at the ends.
            return std::fmin(1.0, std::fmax(0.0, (tau - std::pow(u, inverse_shape)) / accrual));
        });
    }
    return {sum[0], sum[1], sum[2], sum[3]};
}

double power(const Design& d, bool finite_follow_up, const Analysis& analysis, double n,
             double follow_up) {
    const Moments m = integrals(d, finite_follow_up, follow_up);
    const double null_sd =
        d.variant == VariantFlag::second ? std::sqrt(m.p0) : std::sqrt((m.p0 + m.p1) / 2);
    // The variance per patient of O - Λ₀(X), event indicator minus control cumulative hazard at
    // the end of observation. Its second moment is p1 + 2·p00 - 2·p01, and the square of its mean
    // p1 - p0 is subtracted.
    const double variance =
        m.p1 - m.p1 * m.p1 + 2 * m.p00 - m.p0 * m.p0 - 2 * m.p01 + 2 * m.p0 * m.p1;
    const double alternative_sd = std::sqrt(std::fmax(variance, 0.0));
    // Without spread there is nothing to standardise by, so the power is reported as 0. The
    // negated tests send a NaN the same way.
    if (!(null_sd > 0) || !(alternative_sd > 0)) return 0;
    // The shift is positive when the treatment lowers the expected events: p0 = 0.5, p1 = 0.3 and
    // n = 100 give 10 · 0.2 = 2.
    return z_approx::two_se_frame_power([&](double) { return null_sd; }, d.one_sided, analysis,
                                        std::sqrt(n) * (m.p0 - m.p1), alternative_sd, 0.0);
}

}  // namespace sorvelt::survival::wu_one_sample
