#pragma once
// "proportions-low-incidence": a two-group trial of an extremely rare event
// (Ruda et al. 2017, chapter 17; Ruda and Doda 2013). One arithmetic serves
// three analyses: the power of the two-sided unpooled z test of the
// difference in incidence δ = p_R − p_T without the far tail, the size at
// which the confidence interval's half-width falls to an error margin, and
// Ruda and Doda's derived steps (the relative improvement, the size at which
// the interval excludes zero, the sensitivity to a shift of both rates).
//
// Accuracy: closed forms in the normal law, about 1e-15 relative; the powers,
// half-widths and sizes agree with R's pnorm and qnorm
// (tests/reference/low_incidence_reference.inc).

#include <expected>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::phase2::low_incidence {

inline constexpr std::string_view axis = "participants_per_group";

struct Inputs {
    double p_reference = 0.0;
    double p_test = 0.0;
    double difference = 0.0;
    // p_T(1 − p_T) + p_R(1 − p_R): the variance of the difference of one
    // participant per group.
    double variance = 0.0;
};

// In this order: "p_reference" then "difference" present; 0 < p_R < 1;
// 0 < p_R − δ < 1.
std::expected<Inputs, ComputeError> inputs(const IdMap<double>& nums);

// The per-group size as entered (not rounded): present, finite, at least 1.
std::expected<double, ComputeError> size_of(const IdMap<double>& sizes);

// The method's published examples in their published order.
std::vector<Fixture> low_incidence_examples();

class LowIncidence final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in low_incidence_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Φ(|δ|/√(v/n) − z(1 − α/2)): no far tail.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // z(1 − α/2)·√(v/n).
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The relative improvement, σ, the size at which the interval excludes
    // zero, the sensitivity ratio, the interval at the size and both groups;
    // a row whose value is not finite is left out.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    // A shift of both rates that takes either outside 0 to 1 leaves the
    // sensitivity out of the rows and the sentence, and says so.
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (low_incidence_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in low_incidence_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::phase2::low_incidence
