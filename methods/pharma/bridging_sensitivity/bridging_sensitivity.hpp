#pragma once
// "pharma-bridging-sensitivity": a two-group bridging study with a continuous
// outcome sized by Ruda, Vodi and Hu's test of sensitivity: the new region's
// signal-to-noise ratio is a fraction Δ, the sensitivity index, of the
// original study's, and the bridging study's two-sided two-sample t test is
// sized to reproduce the original result, its noncentrality Δ·D_O over the
// original study's pooled SD at the bridging study's own sizes. Beside the
// size it reports the original result's reproducibility probability (Vodi
// and Ruda: the power of a repetition of the original study) and the
// probability of generalising it at Δ.
//
// Accuracy: that of the noncentral t law, about 1e-12 in power; powers and
// both probabilities agree with R's pt(q, df, ncp)
// (tests/reference/bridging_sensitivity_reference.inc).

#include <cstdint>
#include <optional>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::pharma::bridging_sensitivity {

// s_p = √(((N_OT − 1)S²_OT + (N_OC − 1)S²_OC)/(N_OT + N_OC − 2)); nothing
// when an input is absent or N_OT + N_OC ≤ 2.
std::optional<double> pooled_sd(const IdMap<double>& nums);

// T(x) = D_O/(s_p√(1/N_OT + 1/N_OC)); nothing without D_O or s_p.
std::optional<double> original_t(const IdMap<double>& nums);

// A published example's entries: the original study's SDs, α 0.05, a target
// power of 0.7, and its group sizes.
RawValues original(std::int64_t size_treatment, std::int64_t size_control, double sd_treatment,
                   double sd_control);

}  // namespace sorvelt::pharma::bridging_sensitivity

namespace sorvelt::pharma {

// The method's own published examples in their published order.
std::vector<Fixture> bridging_sensitivity_examples();

class BridgingSensitivity final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in bridging_sensitivity_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Δ, D_O, the pooled SD, the size (more than two in all), then the
    // two-sided t power at noncentrality Δ·D_O/(s_p√(1/n + 1/(rn))).
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The pooled SD and the two probabilities, then the size rows.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (bridging_sensitivity_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in bridging_sensitivity_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
