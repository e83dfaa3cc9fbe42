#pragma once
// What a computation and a design curve settle between the canonical values
// and the first evaluation, in this order: the modifiers' transforms of the
// values, the significance level, the direction of benefit, the analysis
// settings each modifier adjusts, the effect scale, and the method wrapped
// by the modifiers. Both go on with the running method alone.

#include <expected>
#include <memory>
#include <span>

#include "core/contract/analysis.hpp"
#include "core/contract/method.hpp"
#include "core/contract/modifier.hpp"
#include "core/engine/canonicalised.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/effective_schema.hpp"

namespace sorvelt::engine {

struct Preparation {
    Analysis analysis;
    double effect_scale = 1.0;
    // The kernel behind a forwarder, wrapped by every modifier in order.
    std::unique_ptr<Method> running;
};

// Changes canonical in place (transforms, their warnings, the ids the
// modifiers derive); kernel must outlive the running method. The first
// error ends it.
std::expected<Preparation, ComputeError> prepare(const Method& kernel,
                                                 std::span<const Modifier* const> modifiers,
                                                 const EffectiveSchema& schema,
                                                 Canonicalised& canonical);

}  // namespace sorvelt::engine
