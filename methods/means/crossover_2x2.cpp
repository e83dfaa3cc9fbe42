/*
 * Turns a size per sequence into the quantities the engine's t-frame power needs, and states which
 * targets a crossover design offers. A size that leaves too few degrees of freedom is refused
 * before the engine is called. Both functions are free of state, so crossover methods can share
 * them.
 */
#include "methods/means/crossover_2x2.hpp"

#include <cmath>
#include <string>

#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::crossover_2x2 {

std::expected<double, ComputeError> power_at(const Analysis& analysis, double d, double sd,
                                             double n) {
    const double total = 2 * n;
    // For n = 12 the total is 24, the degrees of freedom 22 and the standard error sd·√(2/24),
    // about 0.289·sd.
    const double df = total - 2;
    // Written so that a size that is not a number is refused too.
    if (!(df >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(size_axis),
            i18n::render("methods.means.crossover-power-at.refusal.participants_per_sequence",
                         "the two sequences together must leave at least one degree of freedom "
                         "for the within-subject variance, so at least two subjects per sequence "
                         "are needed")));
    }
    return engine::t_frame_power(analysis, d, sd * std::sqrt(2 / total), df);
}

std::vector<TargetAvailability> targets() {
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "Sizing to a confidence-interval width is well defined for this design, but no source on "
         "disk works an example of it, so it is not offered rather than offered unchecked."},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the effect; the assurance modifier "
         "is not admitted on this method yet."},
        {InferenceTarget::duration, false,
         "A crossover has periods, not calendar time: the washout and the two treatment periods "
         "fix the study's length by protocol, and no part of the power function depends on it."},
    };
}

}  // namespace sorvelt::crossover_2x2
