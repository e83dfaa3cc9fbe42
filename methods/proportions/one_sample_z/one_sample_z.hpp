#pragma once
// "proportions-one-sample-z": one group's response rate p against a fixed
// reference rate p₀ (a historical control, a regulatory threshold, the
// standard therapy's rate) by the normal approximation to the binomial. The
// critical value is set against the standard error at the null proportion
// (the score form, the default) or at the anticipated rate (the Wald form),
// with or without the continuity correction 1/(2n); under a margin frame the
// test is one-sided on p − p₀. The precision target sizes the matching
// interval: Wilson's score interval (Newcombe's corrected form with the
// correction) or the simple asymptotic interval.
//
// Accuracy: closed forms over the normal law. Against the normal formula in
// SciPy and Wilson's limits solved in mpmath
// (methods/proportions/tests/reference/), powers agree within 4e-16 and
// half-widths within 1e-16 absolute, sizes to the participant with
// continuous roots within 3e-11 relative.

#include <expected>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::proportions {

class OneProportionZ final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in one_sample_z_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads p_reference, difference and the size participants; refuses p₀ or
    // p₀ + δ outside (0, 1) and fewer than one participant, then an unknown
    // variance, continuity or tails option, then (score form only) a null
    // proportion of the frame outside (0, 1), in that order.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The same reads; refuses p₀ + δ outside (0, 1), fewer than one
    // participant and an unknown variance or continuity option. Two-sided at
    // the frame's α whatever the frame and the tails.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    // Defined in one_sample_z_sentence.cpp with the sentence.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<Reference> references() const override;
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
    // Defined beside the published examples (one_sample_z_examples.cpp).
    std::vector<Fixture> fixtures() const override;
};

}  // namespace sorvelt::proportions
