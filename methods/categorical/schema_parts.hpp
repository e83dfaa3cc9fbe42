#pragma once
// The schema entries the categorical methods build alike: a whole-number
// count (categories, rows, columns, parameters estimated from the sample) and
// a distribution over the categories entered as one frequency per category.

#include <cstdint>
#include <string_view>

#include "core/values/param_spec.hpp"
#include "core/values/vector_fill.hpp"

namespace sorvelt::categorical {

// A required integer of dimension count (no unit choices) between min and max
// inclusive, defaulting to the integer `default_value`; no typical range,
// variant or expert label, which the calling schema adds where it needs one.
ParamSpec count_param(std::string_view id, std::string_view label, std::string_view help,
                      std::int64_t min, std::int64_t max, std::int64_t default_value);

// A required dimensionless vector of frequencies, each at least 0, as long as
// the value of length_param, its elements labelled "… {i} …" and filled by
// the rule given.
ParamSpec distribution_param(std::string_view id, std::string_view label, std::string_view help,
                             std::string_view length_param, std::string_view element_label,
                             VectorFill fill);

}  // namespace sorvelt::categorical
