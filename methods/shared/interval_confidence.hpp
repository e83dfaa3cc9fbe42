#pragma once
// The confidence of the interval a precision result reports, as its sentence
// quotes it: 100·(1 − α) in the engine's number form, so a level of 0.025
// reads 97.5, never a whole percent rounded. α is the level the interval was
// computed at: the level each test runs at when the multiplicity modifier
// shares the entered level over a family of tests (the result's derived row
// "alpha_per_comparison"), otherwise the result's "alpha".

#include "core/contract/views.hpp"
#include "core/i18n/arg.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::interval {

// Not a number in the text when neither level is known.
i18n::Arg confidence_percent(const CanonicalSet& values, const Reported& reported);

}  // namespace sorvelt::interval
