/*
 * Declares the allocation ratio as a parameter and words it for the justification; no arithmetic
 * happens here. The fragment supplies the value, 1 unless entered, and the clause later reads it
 * back from the canonical values under the same id.
 */
#include "modifiers/allocation.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "modifiers/canonical_read.hpp"

namespace sorvelt::modifiers {

std::string_view AllocationModifier::id() const {
    return "allocation";
}

ModifierFragment AllocationModifier::fragment() const {
    return ModifierFragment{
        "Allocation",
        {ParamSpec::real("allocation_ratio", "Allocation ratio (treatment : control)",
                         "How many treatment participants per control participant. 2 means twice "
                         "as many on treatment; 1 is equal allocation.",
                         Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false})
             .with_default(ParamValue::real(1))
             .with_typical("beyond 3:1 the efficiency loss is severe", 0.5, 3)}};
}

std::optional<std::string> AllocationModifier::justification_clause(
    const CanonicalSet& values, const Reported& reported) const {
    const std::optional<double> ratio = number(values, "allocation_ratio");
    // The comparison is negated so that NaN, for which it is false, also yields no sentence. A
    // ratio of 1 is silent as the ordinary case, while 2 gives "2:1".
    if (!ratio || !(std::fabs(*ratio - 1) >= 1e-12)) return std::nullopt;
    return i18n::render("modifier.allocation.sentence",
                        "Participants are allocated {ratio}:1 (treatment : control).",
                        {{"ratio", i18n::Arg::from(reported.quote("allocation_ratio", *ratio))}});
}

}  // namespace sorvelt::modifiers
