#pragma once
// The numbers a run quotes as the user entered them: every number the
// request gave, in canonical units, and every element of its lists, each
// known as typed as it is held or as converted from another unit; and for a
// share (a probability) and the precision target the forms a text writes it
// in, 100 times it, its complement and 100 times its complement (a
// confidence level of 0.8000987656 is 80.00987656 %, a level of
// 0.0499876543 a 95.00123457 % interval, a relative error of 0.123456789
// 12.3456789 %, a target power of 0.123456789 leaves 0.876543211). While
// the scope is open, its sentence, rows, warnings and refusals quote them as
// entered (i18n/entered_numbers.hpp); a default is quoted in the engine's
// form, as any number worked out is.

#include "core/engine/canonicalised.hpp"
#include "core/i18n/entered_numbers.hpp"
#include "core/values/effective_schema.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::engine {

// The scope over the canonical values as canonicalisation left them, before
// a modifier or a search changed any.
i18n::EnteredNumbers quoting_entries(const EffectiveSchema& schema, const Canonicalised& canonical,
                                     const RawValues& raw);

}  // namespace sorvelt::engine
