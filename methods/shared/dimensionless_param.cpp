/*
 * Builds a real parameter spec with its dimension fixed as dimensionless, then attaches the
 * default; the bounds pass through unchanged.
 */
#include "methods/shared/dimensionless_param.hpp"

namespace sorvelt::dimensionless {

ParamSpec real_param(std::string_view id, std::string_view label, std::string_view help,
                     double default_value, Bounds bounds) {
    return ParamSpec::real(id, label, help, Dimension::dimensionless, bounds)
        .with_default(ParamValue::real(default_value));
}

}  // namespace sorvelt::dimensionless
