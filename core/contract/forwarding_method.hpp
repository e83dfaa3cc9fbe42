#pragma once
// A Method that passes each of the operations to another method with the
// same arguments and answers its result unchanged.
//
// Borrowing, it lets the catalogue's own instance stand where an owned method
// is expected: the engine boxes the kernel of a request this way before the
// modifiers wrap it, so a wrapper can own its inner method while the
// catalogue keeps its instance. Owning, it is the base of the modifiers'
// decorating methods, which override the operations they change and call
// Method:: for those that keep the contract's defaults.

#include <memory>

#include "core/contract/method.hpp"

namespace sorvelt {

class ForwardingMethod : public Method {
public:
    // The inner method must outlive this one.
    explicit ForwardingMethod(const Method& inner) : inner_(&inner) {}
    // Owns the inner method and releases it with itself.
    explicit ForwardingMethod(std::unique_ptr<Method> inner)
        : owned_(std::move(inner)), inner_(owned_.get()) {}

    const Method& inner() const { return *inner_; }

    std::string_view id() const override;
    MethodMeta metadata() const override;
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::expected<Design, ComputeError> design(const PowerContext& ctx, double goal) const override;
    std::string_view effect_param() const override;
    std::optional<EffectNull> effect_null() const override;
    std::optional<EffectNull> effect_null_at(const IdMap<double>& nums) const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view axis) const override;
    std::optional<SizeNote> size_limit(const PowerContext& ctx,
                                       std::string_view axis) const override;
    std::optional<std::int64_t> scan_start(const PowerContext& ctx, std::string_view axis,
                                           double target_power) const override;
    std::expected<double, ComputeError> assurance(const PowerContext& ctx) const override;
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    std::vector<SimulatedRow> simulated_extras(const PowerContext& ctx) const override;
    bool reads_alpha() const override;
    std::optional<PowerWords> power_words() const override;
    TargetStatement target_statement() const override;
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::optional<IdValue> missed_allowance(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    std::vector<Fixture> fixtures() const override;
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;

private:
    std::unique_ptr<Method> owned_;
    const Method* inner_;
};

}  // namespace sorvelt
