#pragma once
// Requests of the detectable effect, for the tests that ask every method
// that solves for its effect again with its groups entered otherwise: the
// group solved for, the requests to start from, a group entered in another
// variant and the effect found entered back.

#include <optional>
#include <vector>

#include "core/contract/fixture.hpp"
#include "core/contract/method.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/compute_result.hpp"
#include "core/values/effective_schema.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::shell::effect_requests {

// The number a value holds, real or whole; nothing for another kind.
std::optional<double> number_of(const ParamValue& value);

// The group whose canonical quantity is the effect of a method that offers
// the detectable effect; null for another method.
const ParameterisationGroup* solved_group(const EffectiveSchema& schema);

// The requests of a method's detectable effect: its defaults with the sizes
// they need, and its first published request.
std::vector<ComputeRequest> effect_bases(const Method& method);

// The request entering the group in the variant, each entry of it that the
// request leaves empty as the answer to the request states it, when one is
// given (the between-cluster variation as the outcome's CV, worked out from
// the ICC), else as a published example of the method enters it (a CV the
// example states, a precision target, which only the precision's examples
// enter).
ComputeRequest spelt(ComputeRequest request, const EffectiveSchema& schema,
                     const ParameterisationGroup& group, const ParameterisationVariant& variant,
                     const std::optional<ComputeResult>& stated,
                     const std::vector<Fixture>& examples);

// Whether a refusal is one of the conversion's refusals of a value: a value
// the conversion cannot keep, one that gives no quantity or no finite one.
bool refused_on_a_conversion(const ComputeError& error);

// The power request with the effect found: each entry of the variant the
// request reads the effect's group in, as the answer states it, beside the
// entries the answer does not restate (a reference mean beside the mean).
// Nothing when an entry is a list, which the answer states as entered, or
// when the answer restates none (a sensitivity index that its components do
// not follow from).
std::optional<ComputeRequest> with_effect_found(ComputeRequest powered,
                                                const EffectiveSchema& schema,
                                                const ParameterisationGroup& effect,
                                                const ComputeResult& detected);

}  // namespace sorvelt::shell::effect_requests
