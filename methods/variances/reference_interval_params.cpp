/*
 * Builds two parameter entries over one shared range, each call returning a fresh spec with its
 * default attached; the margin's help text comes from the caller.
 */
#include "methods/variances/reference_interval_params.hpp"

namespace sorvelt::variances {
namespace {

// Both ends are excluded: a coverage of 1 has an infinite normal quantile, and a margin of 0 no
// finite sample reaches.
const Bounds open_unit{0.0, 1.0, true, true};

}  // namespace

ParamSpec reference_coverage_spec() {
    return ParamSpec::real("reference_coverage", "Reference interval coverage (1 − α)",
                           "The fraction of the population the reference interval is to contain: "
                           "0.95 for the 2.5th to the 97.5th percentile. PASS's RI, in a fraction.",
                           Dimension::probability, open_unit)
        .with_default(ParamValue::real(0.95));
}

ParamSpec relative_margin_spec(std::string_view help) {
    return ParamSpec::real("half_width_target", "Relative margin of error (W_CI / W_RI)", help,
                           Dimension::dimensionless, open_unit)
        .with_default(ParamValue::real(0.1));
}

}  // namespace sorvelt::variances
