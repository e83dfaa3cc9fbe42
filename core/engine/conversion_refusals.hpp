#pragma once
// The refusals of a parameterisation variant's conversion to its group's
// canonical parameter, in the user's words: each names an entry the user
// typed, by its label and value, never the canonical parameter the form
// does not show nor the variant's id.
//
//   unconverted      the method gives no canonical value from the entries
//   not_finite       the canonical value would not be a finite number
//   lost_in_conversion
//                    an entry the canonical value no longer holds: worked
//                    back through the method's from_canonical it reads as
//                    another number that gives the same value as every
//                    number between the two (a treatment rate of 0.75
//                    beside a control rate of 1e300 reads back as 0 from
//                    their difference, which kept nothing of it). Computing
//                    on would answer, or refuse, for values the user did not
//                    enter.

#include <optional>
#include <string_view>

#include "core/contract/method.hpp"
#include "core/engine/canonicalised.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/effective_schema.hpp"
#include "core/values/inference_target.hpp"

namespace sorvelt::engine {

ComputeError unconverted(const EffectiveSchema& schema, const ParameterisationVariant& variant,
                         std::string_view canonical, const Canonicalised& out);

ComputeError not_finite(const EffectiveSchema& schema, const ParameterisationVariant& variant,
                        std::string_view canonical, const Canonicalised& out);

// The first entry of a chosen variant, in schema order, that the canonical
// values no longer hold, worked back as the assumption rows work them back
// (the canonical numbers over the entered ones). A group whose canonical
// variant is chosen, the group solved for, a group whose canonical parameter
// the target sets aside (unconsumed_goals.hpp) and a variant with an entry
// missing are passed over. A group converted at the effect's null while the
// effect is solved for (effect_dependents.hpp) is worked back there. An entry is kept when it reads back within a
// millionth of itself (an entry of 0 within 1e-12), or as the other root of
// a conversion that folds two entries onto one value (conversion_probes.hpp):
// the computation reads the same value for both. The refusal names, of the
// lost entry if the user typed it and of every number the user typed outside
// the sizes that its conversion reads, the one farthest from 1 in orders of
// magnitude: the value that left no room for the lost one. The conversions
// read what canonicalisation gave them: the group solved for and the size
// axis solved along.
std::optional<ComputeError> lost_in_conversion(const EffectiveSchema& schema, const Method& method,
                                               const Canonicalised& canonical,
                                               InferenceTarget target,
                                               std::optional<std::string_view> solved_group,
                                               std::optional<std::string_view> solved_axis);

}  // namespace sorvelt::engine
