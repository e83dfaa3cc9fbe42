#pragma once
// The one builder of choice parameters for the methods' schemas, and the
// sidedness choice "tails" that many families share.

#include <string_view>
#include <vector>

#include "core/values/param_spec.hpp"

namespace sorvelt::params {

// A required choice entered by the user and declared by the method: the
// options in the order given, the default option preselected, dimensionless
// and without units. It checks neither that the option ids differ nor that
// the default names one of them.
ParamSpec choice(std::string_view id, std::string_view label, std::string_view help,
                 std::vector<ChoiceOption> options, std::string_view default_option);

// "tails": "two_sided" (the default) then "one_sided", with the caller's help.
ParamSpec tails_spec(std::string_view help);

}  // namespace sorvelt::params
