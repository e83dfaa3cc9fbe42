#pragma once
// The method a computation runs: the catalogue's method behind a forwarder,
// then wrapped by each switched-on modifier in turn, so that every later
// operation of the computation sees the design as the modifiers adjust it.

#include <expected>
#include <memory>
#include <span>

#include "core/contract/method.hpp"
#include "core/contract/modifier.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::engine {

// kernel is borrowed and must outlive the answer. The first modifier whose
// wrap refuses ends it with that error.
std::expected<std::unique_ptr<Method>, ComputeError> wrap_kernel(
    std::span<const Modifier* const> modifiers, const Method& kernel, const WrapContext& context);

}  // namespace sorvelt::engine
