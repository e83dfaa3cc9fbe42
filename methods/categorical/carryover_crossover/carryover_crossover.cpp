/*
 * Computes the power of a z-test on a carryover contrast from the contrast, one standard deviation
 * per sequence and the number of subjects per sequence. Inputs are fetched and checked before any
 * arithmetic, and the first failure is returned as a ComputeError. The extras repeat the standard
 * error formula at a whole-number size for display.
 */
#include "methods/categorical/carryover_crossover/carryover_crossover.hpp"

#include <cmath>
#include <string>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::categorical {
namespace {

// Must stay equal to the id in row 47 of the catalogue plan.
constexpr std::string_view kernel_id = "categorical-carryover-crossover";
using carryover_crossover::axis;

// The finite test matters because infinity would pass sd > 0; NaN fails both tests. The id goes
// into the error so that the caller learns which of the two inputs was refused.
std::expected<void, ComputeError> check_sd(std::string_view id, double sd) {
    if (std::isfinite(sd) && sd > 0) return {};
    return std::unexpected(ComputeError::invalid_parameter(
        std::string(id), i18n::render("kernel.categorical-carryover-crossover.refusal.sd",
                                      "a standard deviation must be positive")));
}

}  // namespace

std::string_view CarryoverCrossover::id() const {
    return kernel_id;
}

MethodMeta CarryoverCrossover::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M3",
        "Carryover effect in a 2 × 2 crossover with a binary outcome",
        "Sizes the test of a treatment-by-period interaction (carryover) in a two-sequence, "
        "two-period crossover whose outcome is binary, by the z-test of Becker and Balagtas's "
        "log-odds contrast as Ruda derives it. Enter the contrast and the two sequences' score "
        "standard deviations from a pilot.",
        {"carryover", "carry-over", "treatment-by-period interaction", "crossover binary",
         "Becker Balagtas", "2x2 crossover"},
        {"categorical", "binary", "crossover", "within-subject"},
        Maturity::beta,
    };
}

std::span<const std::string_view> CarryoverCrossover::admitted_modifiers() const {
    return admitted::dropout_only;
}

// Must name the same key that power() reads as its contrast.
std::string_view CarryoverCrossover::effect_param() const {
    return "carryover_contrast";
}

std::expected<double, ComputeError> CarryoverCrossover::power(const PowerContext& ctx) const {
    const auto gamma = inputs::required(ctx.nums, "carryover_contrast");
    if (!gamma) return std::unexpected(gamma.error());
    const auto sd1 = inputs::required(ctx.nums, "sd_sequence_1");
    if (!sd1) return std::unexpected(sd1.error());
    const auto sd2 = inputs::required(ctx.nums, "sd_sequence_2");
    if (!sd2) return std::unexpected(sd2.error());
    // Despite its name, bad also holds success; !bad means the check failed.
    if (auto bad = check_sd("sd_sequence_1", *sd1); !bad) return std::unexpected(bad.error());
    if (auto bad = check_sd("sd_sequence_2", *sd2); !bad) return std::unexpected(bad.error());
    if (!std::isfinite(*gamma)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "carryover_contrast",
            i18n::render("kernel.categorical-carryover-crossover.refusal.carryover",
                         "the carryover contrast must be finite")));
    }
    const auto n = inputs::required(ctx.sizes, axis);
    if (!n) return std::unexpected(n.error());
    // Negating >= also refuses NaN, which n < 1 would let through. Fractional sizes such as 24.3
    // are accepted.
    if (!(*n >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(axis),
            i18n::render("kernel.categorical-carryover-crossover.refusal.subjects_per_sequence",
                         "at least one subject per sequence is required")));
    }
    // The size is per sequence, not the total. With standard deviations 2 and 1.5 and n = 25, this
    // is sqrt(6.25 / 25) = 0.5.
    const double se = std::sqrt((*sd1 * *sd1 + *sd2 * *sd2) / *n);
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // The sign of the contrast is dropped, so -1.5 and 1.5 give the same power, also for a
    // one-sided test. With se = 0.5 both give delta = 3.
    const double delta = std::fabs(*gamma) / se;
    const double alpha = ctx.analysis.alpha;
    if (*one_sided) return dist::norm_cdf(delta - dist::norm_upper_quantile(alpha));
    const double z = dist::norm_upper_quantile(alpha / 2);
    // The second term is rejection in the opposite tail. At delta = 3 and alpha = 0.05 it is
    // negligible and power is about 0.85, but at a zero contrast both terms are 0.025 and add up
    // to alpha.
    return dist::norm_cdf(delta - z) + dist::norm_cdf(-delta - z);
}

std::vector<DerivedExtra> CarryoverCrossover::derived_extras(const Values& values,
                                                             const IdMap<double>& sizes) const {
    const auto size = sizes.find(axis);
    const auto sd1 = values.num("sd_sequence_1");
    const auto sd2 = values.num("sd_sequence_2");
    // Unusable input yields no extras instead of an error; power() is where it gets reported.
    if (size == sizes.end() || !(size->second >= 1) || !sd1 || !(*sd1 > 0) || !sd2 || !(*sd2 > 0))
        return {};
    // Rounds up to whole subjects, while the 1e-9 keeps floating-point noise from adding one: 24.3
    // becomes 25, but 25.0000000001 stays 25. As the size is at least 1, n can't become 0 in the
    // division below.
    const double n = std::ceil(size->second - 1e-9);
    return {
        {"standard_error_at_size",
         i18n::render("kernel.categorical-carryover-crossover.derived.standard_error_at_size",
                      "Standard error of the carryover contrast at this size, √((σ₁² + σ₂²)/n)"),
         std::sqrt((*sd1 * *sd1 + *sd2 * *sd2) / n)},
        {"participants_total",
         i18n::render("kernel.categorical-carryover-crossover.derived.participants_total",
                      "Subjects in both sequences"),
         2 * n},
    };
}

std::vector<Reference> CarryoverCrossover::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §6.5."},
        {"becker1993",
         "Becker MP, Balagtas CC. Marginal modeling of binary cross-over data. Biometrics. "
         "1993;49(4):997-1009."},
    };
}

}  // namespace sorvelt::categorical
