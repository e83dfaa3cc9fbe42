/*
 * Computes the power of a two-period crossover for population bioequivalence from a closed normal
 * formula, without simulation. The assumed values are first reduced to a linearised criterion λ
 * and a variance factor ζ; the power, the ceiling and the derived rows each redo that reduction,
 * so they agree with one another and share no state. Only the power reports a failed reduction as
 * a refusal, while the other two return nothing. The sample size enters as √(n/ζ) times −λ, so the
 * sign of λ decides whether more subjects can help.
 */
#include "methods/pharma/population_be/population_be.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/pharma/aggregate.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::pharma::population_be {

std::expected<Criterion, ComputeError> criterion(const IdMap<double>& nums) {
    // The order decides which missing input is reported first. It must also match the names bound
    // below: all eight are doubles, so a swap would compile and silently give a wrong criterion.
    constexpr std::array<std::string_view, 8> order = {"mean_difference",
                                                       "sd_between_test",
                                                       "sd_between_reference",
                                                       "sd_within_test",
                                                       "sd_within_reference",
                                                       "between_subject_correlation",
                                                       "theta_pbe",
                                                       "sigma_0"};
    const auto read = inputs::required_in_order(nums, order);
    if (!read) return std::unexpected(read.error());
    const auto [delta, sbt, sbr, swt, swr, rho, theta, s0] = *read;
    const double vbt = sbt * sbt;
    const double vbr = sbr * sbr;
    const double tt = vbt + swt * swt;
    const double tr = vbr + swr * swr;
    const double floor = s0 * s0;
    const bool scaled = tr >= floor;
    // a is the coefficient of the reference's total variance in λ. When that variance sets the
    // scale, it appears once in the difference and θ times in the limit, giving 1 + θ. When σ₀²
    // sets the scale, the limit is a constant without sampling variance, and only the 1 remains.
    const double a = scaled ? 1 + theta : 1;
    const double d2 = delta * delta;
    // The last bracket is σ²_D + σ²_WT + σ²_WR.
    const double zeta = tt * tt + a * a * tr * tr - 2 * a * rho * rho * vbt * vbr +
                        2 * d2 * (vbt + vbr - 2 * rho * sbt * sbr + swt * swt + swr * swr);
    // Agrees with the choice of scaled above: at equality both sides give the same scale, and the
    // case counts as reference-scaled.
    const double scale = std::max(tr, floor);
    const double lambda = d2 + tt - tr - theta * scale;
    if (!std::isfinite(lambda) || !std::isfinite(zeta)) {
        // σ₀ is tested first because an infinite σ₀² also makes θ·scale infinite and would
        // otherwise be blamed on θ_PBE. What remains is attributed to the difference of means, and
        // the message lists the other possible causes.
        const std::string_view culprit = !std::isfinite(floor)           ? "sigma_0"
                                         : !std::isfinite(theta * scale) ? "theta_pbe"
                                                                         : "mean_difference";
        return std::unexpected(inputs::refused(
            culprit, i18n::render("kernel.pharma-population-be.refusal.overflow",
                                  "the criterion overflows at these values: the difference of "
                                  "means, a standard deviation, the limit θ_PBE or the constant σ₀ "
                                  "is far too large")));
    }
    // ζ is a divisor in the power. It reaches 0, for example, with no within-subject variability,
    // ρ = 1, both between-subject SDs 0.1 and σ₀ = 0.2: a is then 1 and the terms 0.0001 + 0.0001
    // − 0.0002 cancel.
    if (!(zeta > 0)) {
        return std::unexpected(inputs::refused(
            "sd_within_test",
            i18n::render("kernel.pharma-population-be.refusal.degenerate",
                         "the moment estimator of the criterion has no variance at these values "
                         "(no within-subject variability and perfectly correlated formulations), "
                         "so Equation 10.11 has nothing to size")));
    }
    // The fifth value is the criterion before linearising. For a positive scale it lies below
    // θ_PBE exactly when λ is negative, so the two rows shown to the user tell the same story.
    return Criterion{lambda, zeta, tt, tr, (d2 + tt - tr) / scale, scaled};
}

}  // namespace sorvelt::pharma::population_be

namespace sorvelt::pharma {

using population_be::size_axis;

std::string_view PopulationBioequivalence::id() const {
    return "pharma-population-be";
}

MethodMeta PopulationBioequivalence::metadata() const {
    return MethodMeta{
        "pharma-population-be",
        "M18",
        "Population bioequivalence — 2×2 crossover",
        "Sizes a two-sequence, two-period crossover to show population bioequivalence: the "
        "aggregate criterion that compares the test formulation's mean and total variance with "
        "the reference's, scaled by the reference's variance, tested by a 95% upper confidence "
        "bound on its linearised form. Ruda, Vodi and Vazu's Equation 10.11; the limit and the "
        "scaling constant are inputs.",
        {"population bioequivalence", "PBE", "prescribability", "aggregate bioequivalence",
         "bioequivalence", "total variance", "reference-scaled", "crossover"},
        {"pharma", "bioequivalence", "crossover", "log-scale", "variance"},
        Maturity::beta,
    };
}

std::span<const std::string_view> PopulationBioequivalence::admitted_modifiers() const {
    return admitted::dropout_only;
}

std::string_view PopulationBioequivalence::effect_param() const {
    return "mean_difference";
}

// Values are checked before the size, so a bad value is reported even when the size is also
// missing. n is the number per sequence, not the total.
std::expected<double, ComputeError> PopulationBioequivalence::power(const PowerContext& ctx) const {
    const auto c = population_be::criterion(ctx.nums);
    if (!c) return std::unexpected(c.error());
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // Written as a negated comparison so that a NaN size is refused as well.
    if (!(*n >= 2)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.pharma-population-be.refusal.participants_per_sequence",
                                    "the variance estimators need at least two subjects per "
                                    "sequence")));
    }
    // A negative λ makes the first term positive and growing with n. With λ = −0.375, ζ =
    // 0.412625, n = 20 and α = 0.05 it is 2.611 − 1.645 = 0.966, a power of about 0.83.
    return dist::norm_cdf(-c->lambda * std::sqrt(*n / c->zeta) -
                          dist::norm_upper_quantile(ctx.analysis.alpha));
}

std::optional<SizeNote> PopulationBioequivalence::power_ceiling(const PowerContext& ctx,
                                                                std::string_view axis) const {
    if (axis != size_axis) return std::nullopt;
    const auto c = population_be::criterion(ctx.nums);
    // Invalid values give no ceiling, leaving the refusal to the power. At λ = 0 the power equals
    // α at every size, and for a positive λ it falls below α as n grows, so α is an upper bound in
    // both cases.
    if (!c || c->lambda < 0) return std::nullopt;
    return SizeNote{
        i18n::render("kernel.pharma-population-be.ceiling.participants_per_sequence",
                     "the values entered do not meet the population bioequivalence criterion (the "
                     "linearised criterion λ is {lambda}, and only a negative λ is "
                     "bioequivalent), so no number of subjects can show it: the power never "
                     "exceeds the significance level. Check the difference of means, the "
                     "variances and the limit θ_PBE",
                     {{"lambda", i18n::Arg::num(c->lambda)}}),
        ctx.analysis.alpha};
}

std::vector<DerivedExtra> PopulationBioequivalence::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    // The rows only accompany a result, so values that cannot be reduced give an empty list and no
    // message.
    const auto c = population_be::criterion(values.nums);
    if (!c) return {};
    std::vector<DerivedExtra> rows{
        {"lambda",
         i18n::render(
             "kernel.pharma-population-be.derived.lambda",
             "Linearised criterion λ at the assumed values (negative means bioequivalent)"),
         c->lambda},
        {"theta_at_values",
         i18n::render("kernel.pharma-population-be.derived.theta_at_values",
                      "Criterion θ at the assumed values, to compare with the limit θ_PBE"),
         c->theta_at_values},
        {"var_total_test",
         i18n::render("kernel.pharma-population-be.derived.var_total_test",
                      "Total variance of the test formulation, σ²_TT"),
         c->var_total_test},
        {"var_total_reference",
         i18n::render("kernel.pharma-population-be.derived.var_total_reference",
                      "Total variance of the reference formulation, σ²_TR"),
         c->var_total_reference},
        {"zeta",
         i18n::render("kernel.pharma-population-be.derived.zeta",
                      "Variance factor ζ of Equation 10.11 (n times the variance of the "
                      "estimated λ)"),
         c->zeta},
    };
    // The total is added only when a size is known; the rows above depend on the assumed values
    // alone.
    if (const auto n = sizes.find(size_axis); n != sizes.end())
        rows.push_back(aggregate::total_row(n->second));
    return rows;
}

std::vector<Reference> PopulationBioequivalence::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §10.3, Equations 10.8-10.11 and Table "
         "10.2."},
        aggregate::fda2026_reference(),
    };
}

}  // namespace sorvelt::pharma
