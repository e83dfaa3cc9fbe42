/*
 * Builds two kinds of parameter entry on top of ParamSpec, so that categorical methods state their
 * counts and category frequencies with the same bounds and dimensions.
 */
#include "methods/categorical/schema_parts.hpp"

namespace sorvelt::categorical {

ParamSpec count_param(std::string_view id, std::string_view label, std::string_view help,
                      std::int64_t min, std::int64_t max, std::int64_t default_value) {
    // The limits are converted because Bounds is given doubles here; both ends are closed, so min
    // and max are themselves allowed.
    return ParamSpec::integer(
               id, label, help, Dimension::count,
               Bounds{static_cast<double>(min), static_cast<double>(max), false, false})
        .with_default(ParamValue::integer(default_value));
}

ParamSpec distribution_param(std::string_view id, std::string_view label, std::string_view help,
                             std::string_view length_param, std::string_view element_label,
                             VectorFill fill) {
    ParamSpec spec = ParamSpec::vector(id, label, help, Dimension::dimensionless,
                                       Bounds{0.0, std::nullopt, false, false}, length_param,
                                       element_label, std::nullopt);
    // The fill rule is set afterwards on the vector type inside the spec. The spec was built as a
    // vector just above, which is why the result of if_vector() is dereferenced without a check.
    spec.param_type.if_vector()->fill = fill;
    return spec;
}

}  // namespace sorvelt::categorical
