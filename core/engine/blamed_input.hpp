#pragma once
// The input a refusal names, as the user entered it. A method reads a
// quantity entered in several ways (a hazard ratio, a log reduction, a
// difference) in its canonical parameter, and refuses it there; the form
// shows the field the user typed in. A refusal of a group's canonical
// parameter therefore names the parameter of the variant chosen, when that
// variant enters the quantity in one parameter; its reason is kept. For the
// refusals made after the values were converted: a conversion's own refusal
// names the canonical parameter, and says which variant failed.

#include "core/values/compute_error.hpp"
#include "core/values/effective_schema.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::engine {

ComputeError blamed_as_entered(ComputeError error, const EffectiveSchema& schema,
                               const RawValues& raw);

}  // namespace sorvelt::engine
