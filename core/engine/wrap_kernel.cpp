/*
 * Builds the chain from the inside out: each modifier takes ownership of the method so far and
 * hands back its replacement, so the last modifier in the span ends up outermost.
 */
#include "core/engine/wrap_kernel.hpp"

#include "core/contract/forwarding_method.hpp"

namespace sorvelt::engine {

std::expected<std::unique_ptr<Method>, ComputeError> wrap_kernel(
    std::span<const Modifier* const> modifiers, const Method& kernel, const WrapContext& context) {
    std::unique_ptr<Method> running = std::make_unique<ForwardingMethod>(kernel);
    for (const Modifier* modifier : modifiers) {
        auto wrapped = modifier->wrap(std::move(running), context);
        if (!wrapped) return std::unexpected(std::move(wrapped).error());
        running = std::move(*wrapped);
    }
    return running;
}

}  // namespace sorvelt::engine
