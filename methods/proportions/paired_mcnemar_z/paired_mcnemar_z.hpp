#pragma once
// "proportions-paired-mcnemar-z": a binary outcome measured twice on the
// same participants, or once on each member of a matched pair, compared by
// McNemar's test on the discordant pairs and sized by Ruda's normal
// approximation (Ruda, Vodi, Vazu & Zodovazozo 2017, Equations 6.5-6.6):
// with s₀ = √(π_D/n) and s₁ = √((π_D − d²)/n),
//   one-sided  Φ((|d| − s₀ z(1−α)) / s₁)
//   two-sided  Φ((d − s₀ z(1−α/2)) / s₁) + Φ((−d − s₀ z(1−α/2)) / s₁).
// It also sizes the two-sided Wald interval for the difference of paired
// proportions, whose half-width is z(1−α/2)·√((π_D − d²)/n).
//
// Accuracy: closed forms, as accurate as the normal law (about 1e-15
// relative); powers and half-widths agree with R to 1e-14
// (methods/proportions/tests/reference/paired_normal_reference.inc).

#include <expected>

#include "core/contract/method.hpp"

namespace sorvelt::proportions {

class PairedMcNemarZ final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads p_discordant, difference and the size "pairs" (used unrounded),
    // then checks the cells, n ≥ 1 and "tails" in that order.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The two-sided Wald half-width after the same checks but "tails".
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The two discordant cells.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (paired_mcnemar_z_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::proportions
