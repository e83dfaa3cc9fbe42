#pragma once
// A size search that fails with the power at the significance level at the
// largest size searched, while the effect entered lies off the value the
// test compares against. The diagnosis of the power alone can only call the
// effect too close to that value; often it is not the effect but another
// input that leaves the design no information (a control hazard of 5e-15
// per period leaves almost no events, whatever the hazard ratio). The input
// the user entered that, at its schema's default, would let the power reach
// the target at that size is the cause, and the refusal names it.
//
// Looked at for the inputs outside the groups, numbers and lists, neither a
// size nor the effect nor a goal nor the level, in schema order; each costs
// one evaluation at the largest size, made only once the search has failed.

#include <optional>
#include <string_view>

#include "core/contract/method.hpp"
#include "core/engine/evaluation.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/effective_schema.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::engine {

struct StarvedSearch {
    const Evaluation& at;
    const EffectiveSchema& schema;
    // The kernel, whose conversions give each default in canonical units.
    const Method& kernel;
    const RawValues& raw;
    InferenceTarget target;
    // The sizes of the search, the solved axis set to its largest size.
    const IdMap<double>& sizes_at_top;
    double top;
    // The method's own limit, not the search's bound, set the top.
    bool at_limit;
    std::string_view axis_label;
    double goal;
    std::string_view failure_name;
};

std::optional<ComputeError> starved_power(const StarvedSearch& search);

}  // namespace sorvelt::engine
