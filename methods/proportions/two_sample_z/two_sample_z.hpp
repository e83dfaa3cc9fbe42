#pragma once
// "proportions-two-sample-z": two parallel groups with a binary outcome
// compared as a risk difference by the normal approximation — the chi-square
// test with the null variance at the pooled proportion, the unpooled z-test,
// or Farrington and Manning's score test with the null variance at the rates
// restricted to the hypothesis under test — each with or without Yates's
// continuity correction, under every analysis frame (the equality test is
// always two-sided). The precision target sizes the Wald interval or
// Newcombe's hybrid score interval for the difference. The axis counts the
// control arm; the treatment arm has φ times as many, φ the allocation ratio.
//
// Accuracy: closed forms over the normal law. Against R's power.prop.test
// (pooled, two-sided, both tails) and the formulas evaluated in SciPy with
// the restricted rates and Wilson's limits solved in mpmath (every form,
// frame, correction and allocation; tests/reference/ and
// methods/proportions/tests/reference/), powers agree within 1e-15 and
// half-widths within 3e-16 absolute, sizes to the participant with continuous
// roots within 3e-11 relative.

#include <expected>
#include <vector>

#include "core/contract/method.hpp"
#include "methods/proportions/wilson.hpp"

namespace sorvelt::proportions {

namespace two_sample_z {

// The five numbers one evaluation starts from.
struct Arms {
    double p_control;
    double difference;
    double p_treatment;
    double n_control;
    double n_treatment;
};

// p_control, difference and the size participants_per_arm, each
// missing_parameter when absent (in that order), the allocation ratio 1 when
// absent; then p_control strictly inside (0, 1), p_control + difference
// strictly inside (0, 1), and at least one participant per arm.
std::expected<Arms, ComputeError> arms(const IdMap<double>& nums, const IdMap<double>& sizes);

// Wilson's limits for p on n at quantile z; with the continuity correction
// Newcombe's form, a lower limit below 0 or not a number raised to 0 and an
// upper limit above 1 or not a number lowered to 1.
Limits wilson_limits(double p, double n, double z, bool corrected);

}  // namespace two_sample_z

// Every published example in its published order, whatever modifiers it
// applies; fixtures() keeps those the catalogue can run.
std::vector<Fixture> two_sample_z_examples();

class TwoProportionsZ final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in two_sample_z_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // The arms, then the variance form ("pooled" only under equality), then
    // the continuity option; a score fit that has no solution answers its
    // first refusal.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The arms, the continuity option, then the interval ("wald" or
    // "newcombe"), always two-sided at the frame's α.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    // Defined in two_sample_z_values.cpp.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    // Defined in two_sample_z_sentence.cpp.
    std::vector<Reference> references() const override;
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
    // Defined beside the published examples (two_sample_z_examples.cpp).
    std::vector<Fixture> fixtures() const override;
};

}  // namespace sorvelt::proportions
