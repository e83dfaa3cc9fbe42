/*
 * Builds an integer spec with an inclusive lower bound of 1 and no upper bound, then attaches the
 * caller's default to it.
 */
#include "methods/regression/multiple_r2/count_param.hpp"

namespace sorvelt::regression::multiple_r2 {

ParamSpec count_param(std::string_view id, std::string_view label, std::string_view help,
                      std::int64_t default_count) {
    return ParamSpec::integer(id, label, help, Dimension::count,
                              Bounds{1.0, std::nullopt, false, false})
        .with_default(ParamValue::integer(default_count));
}

}  // namespace sorvelt::regression::multiple_r2
