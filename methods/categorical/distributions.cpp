/*
 * Turns entered frequencies into probabilities and measures how far one distribution lies from
 * another. The two functions are separate steps: vuvez_w does not rescale its inputs, so lists in
 * counts or percentages have to go through normalise first. Both report bad input as a
 * ComputeError instead of throwing.
 */
#include "methods/categorical/distributions.hpp"

#include <cmath>
#include <string>

#include "core/i18n/render.hpp"

namespace sorvelt::categorical {

std::expected<std::vector<double>, ComputeError> normalise(std::string_view param_id,
                                                           std::span<const double> frequencies) {
    if (frequencies.empty())
        return std::unexpected(ComputeError::missing_parameter(std::string(param_id)));
    // Checking each element before summing matters because a sum can hide a bad one: {3, −1} adds
    // up to a positive 2. An infinite entry would turn its own share into ∞/∞.
    for (const double x : frequencies) {
        // Minus zero passes as zero.
        if (!(std::isfinite(x) && x >= 0)) {
            return std::unexpected(ComputeError::invalid_parameter(
                std::string(param_id),
                i18n::render("methods.categorical.normalise.refusal.negative",
                             "every category frequency must be a finite non-negative number")));
        }
    }
    double sum = 0;
    for (const double x : frequencies)
        sum += x;
    // With negatives already refused, this catches a list of nothing but zeros, which would
    // otherwise divide zero by zero.
    if (!(sum > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(param_id), i18n::render("methods.categorical.normalise.refusal.zero",
                                                "the category frequencies sum to zero")));
    }
    std::vector<double> scaled;
    scaled.reserve(frequencies.size());
    for (const double x : frequencies)
        scaled.push_back(x / sum);
    return scaled;
}

std::expected<double, ComputeError> vuvez_w(std::span<const double> reference,
                                            std::span<const double> anticipated) {
    // The loop below indexes both lists by the reference's length, so unequal lengths must be
    // refused before it.
    if (reference.size() != anticipated.size()) {
        return std::unexpected(ComputeError::invalid_parameter(
            "alternative_probability",
            i18n::render(
                "methods.categorical.vuvez_w.refusal.lengths",
                "{alternative} alternative probabilities were given for {null} null ones",
                {{"alternative", i18n::Arg::integer(static_cast<std::int64_t>(anticipated.size()))},
                 {"null", i18n::Arg::integer(static_cast<std::int64_t>(reference.size()))}})));
    }
    double sum = 0;
    for (std::size_t i = 0; i < reference.size(); ++i) {
        const double p0 = reference[i];
        // Written as a negation so that NaN is refused along with zero and negative values.
        if (!(p0 > 0)) {
            return std::unexpected(ComputeError::invalid_parameter(
                "null_probability",
                i18n::render("methods.categorical.vuvez_w.refusal.null_probability",
                             "a category the null hypothesis gives no probability cannot be "
                             "tested: the statistic divides by it")));
        }
        const double d = anticipated[i] - p0;
        // The division is by the reference, so the arguments are not interchangeable. Reference
        // {0.5, 0.5} against {0.6, 0.4} gives 0.02 + 0.02 = 0.04 and w = 0.2; swapped, w is about
        // 0.204.
        sum += d * d / p0;
    }
    return std::sqrt(sum);
}

}  // namespace sorvelt::categorical
