#pragma once
// How a prior is entered on the form and read back: the nine parameters of a
// prior slot, named after the slot's prefix ("effect_prior",
// "nuisance_a_prior", "nuisance_b_prior"), and the reading of a prior from
// the canonical values with its checks, each refusal naming the field at
// fault.

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/param_value.hpp"
#include "modifiers/assurance_prior.hpp"

namespace sorvelt::assurance {

// The eight parameter ids a slot derives from its prefix, in form order.
struct SlotIds {
    std::string location;
    std::string scale;
    std::string min;
    std::string max;
    std::string shape;
    std::string points;
    std::string values;
    std::string probabilities;
};
SlotIds ids(std::string_view prefix);

// A required choice of this modifier: the options given, dimensionless,
// "none" by default; the options must include "none".
ParamSpec choice(std::string_view id, std::string_view label, std::string_view help,
                 std::vector<ChoiceOption> options);

// The slot's nine parameters: the family choice under the prefix, then
// location, scale, minimum, maximum and shape (the last three advanced), the
// point count (1 to 20) and the custom table's two lists, each label joined
// with the slot label ("the effect as entered"). Every number is
// dimensionless and used as given, the effect's on the effect as entered.
std::vector<ParamSpec> slot_params(std::string_view prefix, std::string_view slot_label);

// invalid_parameter on the parameter with the rendered reason.
ComputeError bad(std::string_view param_id, std::string reason);

// The prior entered under prefix, or none when its family is absent or
// "none". A custom table needs both lists, of one non-zero length, each
// probability in [0, 1] and their sum within 1e-6 of 1; a parametric family
// needs the fields it reads, a positive scale (and shape for the gamma,
// inverse-gamma, Weibull and beta families), a minimum below the maximum, no
// negative minimum for the families of positive values, positive degrees of
// freedom, a mode inside the support, a probability mass above 1e-12
// between its bounds and finite nodes there. A missing field is
// missing_parameter, any other refusal invalid_parameter on the field.
std::expected<std::optional<Prior>, ComputeError> read_prior(const CanonicalSet& values,
                                                             std::string_view prefix);

}  // namespace sorvelt::assurance
