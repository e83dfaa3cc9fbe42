#pragma once
// What a request typed by hand leaves to the program without a word. The
// window's form shows each default and only the fields of the variant
// chosen before anything is computed; `ulvarn compute` names instead:
// - each input that the answer took from the schema's default because the
//   request did not enter it;
// - each value the request entered that the variant read of its
//   parameterisation group does not read (the value is not used), with the
//   variant that reads it.

#include <string>
#include <vector>

#include "core/catalogue/ulvarn.hpp"
#include "core/values/assumption_row.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/compute_result.hpp"
#include "core/values/effective_schema.hpp"

namespace sorvelt::shell {

// The result's assumption rows of the role "default" whose parameter holds
// a number (a real, an integer or a vector; not a choice or a switch, which
// say how the design is analysed) other than the shared level and goals
// (`alpha`, `power_target`, `half_width_target`: conventions the
// justification states), in the result's order: the effect in whatever
// form its parameters take (one value, a list, a baseline beside it, each
// side of a comparison), the variability, and every other assumption of the
// design.
//
// A precision target sizes an interval, whose half-width may not depend on
// the effect to detect (a difference of means) or on a test's null value:
// there a default is named only when the answer moves with it, the request
// being computed again with the input at a neighbouring value.
std::vector<const AssumptionRow*> defaulted_inputs(const Ulvarn& facade, const ComputeRequest& request,
                                                   const EffectiveSchema& schema, const ComputeResult& result);

// A value the request entered for a parameter of a variant other than the
// one read of its group.
struct UnreadValue {
    const ParamSpec* param;
    const ParameterisationGroup* group;
    // The variant read: the request's choice, or the group's default.
    std::string read_variant;
    bool read_by_default;
    // The first variant of the group, in its order, that reads the value.
    std::string reading_variant;
};

// In schema order of the groups and of their variants' parameters. A group
// whose effect a detectable-effect target solves reads none of its values
// and is left out.
std::vector<UnreadValue> values_of_other_variants(const EffectiveSchema& schema, const ComputeRequest& request);

}  // namespace sorvelt::shell
