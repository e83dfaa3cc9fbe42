#pragma once
// The base of the modifiers' decorating methods (the familywise, sequential,
// discoveries and assured wrappers): it owns the method it wraps and forwards
// every operation to it except five, which describe the decorated design
// rather than the wrapped one and so keep the contract's defaults: no
// simulated rows, the significance level read, no words of its own for
// power, the target-power sentence, and no start for the exhaustive scan
// (the wrapped method's bound is on its own power, not the decorated one).

#include <memory>

#include "core/contract/forwarding_method.hpp"

namespace sorvelt::modifiers {

class Decorator : public ForwardingMethod {
public:
    explicit Decorator(std::unique_ptr<Method> inner) : ForwardingMethod(std::move(inner)) {}

    std::vector<SimulatedRow> simulated_extras(const PowerContext& ctx) const override {
        return Method::simulated_extras(ctx);
    }
    bool reads_alpha() const override { return Method::reads_alpha(); }
    std::optional<PowerWords> power_words() const override { return Method::power_words(); }
    TargetStatement target_statement() const override { return Method::target_statement(); }
    std::optional<std::int64_t> scan_start(const PowerContext& ctx, std::string_view axis,
                                           double target_power) const override {
        return Method::scan_start(ctx, axis, target_power);
    }
};

}  // namespace sorvelt::modifiers
