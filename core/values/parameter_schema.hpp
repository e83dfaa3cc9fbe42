#pragma once
// The schema a method publishes: its parameters in form order, its
// parameterisation groups, its size axes and one availability per target it
// declares. It has no JSON form of its own: the engine carries its lists into
// the effective schema of a request.

#include <vector>

#include "core/values/param_spec.hpp"
#include "core/values/parameterisation.hpp"
#include "core/values/size_axis.hpp"
#include "core/values/target_availability.hpp"

namespace sorvelt {

struct ParameterSchema {
    std::vector<ParamSpec> params;
    std::vector<ParameterisationGroup> groups;
    std::vector<SizeAxis> size_axes;
    std::vector<TargetAvailability> targets;

    bool operator==(const ParameterSchema&) const = default;
};

}  // namespace sorvelt
