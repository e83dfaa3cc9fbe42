/*
 * Hands each operation to the method behind inner_ through a virtual call, adding no check, cache
 * or conversion. A derived class changes an operation by overriding it, and the rest still reach
 * inner. The forwarding goes one way: once inside inner, calls it makes on itself use its own
 * operations, not the overrides of the wrapper. inner_ is dereferenced without a test, so the
 * owning constructor needs a non-null pointer.
 */
#include "core/contract/forwarding_method.hpp"

namespace sorvelt {

// The view is passed on without copying the text, so it must not be used after the text inner
// exposes is gone.
std::string_view ForwardingMethod::id() const {
    return inner_->id();
}

MethodMeta ForwardingMethod::metadata() const {
    return inner_->metadata();
}

ParameterSchema ForwardingMethod::schema() const {
    return inner_->schema();
}

// As with id, the span borrows its elements and does not keep them alive.
std::span<const std::string_view> ForwardingMethod::admitted_modifiers() const {
    return inner_->admitted_modifiers();
}

SizeSearch ForwardingMethod::size_search(const IdMap<std::string>& choices) const {
    return inner_->size_search(choices);
}

std::expected<Design, ComputeError> ForwardingMethod::design(const PowerContext& ctx,
                                                             double goal) const {
    // If inner's design evaluates power, it uses its own power, so overriding power alone does not
    // alter the design found here.
    return inner_->design(ctx, goal);
}

std::string_view ForwardingMethod::effect_param() const {
    return inner_->effect_param();
}

std::optional<EffectNull> ForwardingMethod::effect_null() const {
    return inner_->effect_null();
}

// Forwarded separately from effect_null: overriding one leaves the other answering from inner.
std::optional<EffectNull> ForwardingMethod::effect_null_at(const IdMap<double>& nums) const {
    return inner_->effect_null_at(nums);
}

std::expected<double, ComputeError> ForwardingMethod::power(const PowerContext& ctx) const {
    // ctx arrives as const, so a wrapper that changes the settings has to pass inner an altered
    // copy. An error comes back as inner gave it.
    return inner_->power(ctx);
}

std::optional<SizeNote> ForwardingMethod::power_ceiling(const PowerContext& ctx,
                                                        std::string_view axis) const {
    return inner_->power_ceiling(ctx, axis);
}

std::optional<SizeNote> ForwardingMethod::size_limit(const PowerContext& ctx,
                                                     std::string_view axis) const {
    return inner_->size_limit(ctx, axis);
}

std::optional<std::int64_t> ForwardingMethod::scan_start(const PowerContext& ctx,
                                                         std::string_view axis,
                                                         double target_power) const {
    return inner_->scan_start(ctx, axis, target_power);
}

std::expected<double, ComputeError> ForwardingMethod::assurance(const PowerContext& ctx) const {
    return inner_->assurance(ctx);
}

std::vector<Warning> ForwardingMethod::warnings(const PowerContext& ctx) const {
    return inner_->warnings(ctx);
}

std::vector<SimulatedRow> ForwardingMethod::simulated_extras(const PowerContext& ctx) const {
    return inner_->simulated_extras(ctx);
}

bool ForwardingMethod::reads_alpha() const {
    return inner_->reads_alpha();
}

std::optional<PowerWords> ForwardingMethod::power_words() const {
    return inner_->power_words();
}

TargetStatement ForwardingMethod::target_statement() const {
    return inner_->target_statement();
}

std::expected<double, ComputeError> ForwardingMethod::half_width(const PowerContext& ctx) const {
    return inner_->half_width(ctx);
}

std::optional<IdValue> ForwardingMethod::missed_allowance(const PowerContext& ctx) const {
    return inner_->missed_allowance(ctx);
}

std::expected<std::optional<double>, ComputeError> ForwardingMethod::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // The nested result keeps three outcomes apart: an error, success without a number, and a
    // number.
    return inner_->to_canonical(group, variant, values);
}

std::optional<std::vector<IdValue>> ForwardingMethod::from_canonical(std::string_view group,
                                                                     std::string_view variant,
                                                                     const Values& values) const {
    return inner_->from_canonical(group, variant, values);
}

std::vector<DerivedExtra> ForwardingMethod::derived_extras(const Values& values,
                                                           const IdMap<double>& sizes) const {
    return inner_->derived_extras(values, sizes);
}

std::vector<Reference> ForwardingMethod::references() const {
    return inner_->references();
}

// Returned by value with strings of its own, so the list outlives this object, unlike the view
// from id.
std::vector<Fixture> ForwardingMethod::fixtures() const {
    return inner_->fixtures();
}

std::string ForwardingMethod::justification(const CanonicalSet& values, const DesignSize& size,
                                            const Reported& reported, double achieved) const {
    // Inner sees only these arguments, so an adjustment made by a wrapper reaches the text only
    // through them or through an override.
    return inner_->justification(values, size, reported, achieved);
}

}  // namespace sorvelt
