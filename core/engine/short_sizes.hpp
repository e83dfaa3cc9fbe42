#pragma once
// A size entered below its axis's smallest size. The value check lets a
// whole size of 1 or more through on such an axis and records it
// (Canonicalised::below_smallest), so that the refusal can say why the method
// needs more: it is the method's own, read from its refusal of that size ("a
// one-sample t-test needs at least two participants"), where the method
// refuses it on that axis; otherwise the range the axis admits. A simulated
// power is not computed to learn the reason: its axis's range is named.

#include <optional>

#include "core/base/id_map.hpp"
#include "core/contract/method_records.hpp"
#include "core/engine/canonicalised.hpp"
#include "core/engine/evaluation.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/effective_schema.hpp"

namespace sorvelt::engine {

// The refusal of the first such size in the schema's order of axes; sizes
// holds the sizes entered, and an axis without one is evaluated at its own
// smallest size. Nothing when every size entered is at least its axis's
// smallest; a cancellation while the method is asked comes back as it is.
std::optional<ComputeError> short_size_refusal(const Evaluation& at, const EffectiveSchema& schema,
                                               const Canonicalised& canonical,
                                               const IdMap<double>& sizes, SizeSearch kind);

}  // namespace sorvelt::engine
