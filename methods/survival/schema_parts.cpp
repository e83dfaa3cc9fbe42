#include "methods/survival/schema_parts.hpp"

namespace sorvelt::survival::schema_parts {

ParamSpec real(std::string_view id, std::string_view label, std::string_view help, Bounds bounds,
               std::optional<double> default_value, Dimension dimension) {
    ParamSpec spec = ParamSpec::real(id, label, help, dimension, bounds);
    if (default_value) spec = std::move(spec).with_default(ParamValue::real(*default_value));
    return spec;
}

}  // namespace sorvelt::survival::schema_parts
