/*
 * Turns a power target into the exceedance bound it stands for, so that a target of 0.95 reads as
 * 0.05.
 */
#include "methods/variances/tolerance_clause.hpp"

#include "core/i18n/render.hpp"

namespace sorvelt::variances {

std::string tolerance_asked(const Reported& reported, const Values& values) {
    const std::optional<double> target = values.num("power_target");
    // The values can still hold a power target when the power itself was solved, so both
    // conditions are tested.
    if (!target || reported.target != InferenceTarget::sample_size) return {};
    return i18n::render("methods.variances.tolerance.clause.asked",
                        ", against the {allowed} at most asked for",
                        {{"allowed", i18n::Arg::num(1 - *target)}});
}

}  // namespace sorvelt::variances
