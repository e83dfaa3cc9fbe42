#pragma once
// "rates-negative-binomial-ratio": a two-group trial whose outcome is an
// over-dispersed event count (exacerbations, admissions) analysed by negative
// binomial regression, sized for the Wald test of the log rate ratio with a
// common dispersion κ (variance μ + κμ²) and a common mean exposure per
// subject (Zhu and Lakkis 2014; Zhu 2017). Four estimates of the variance
// under the null are offered; the one-sided rejection probabilities go
// through ratio::ratio_frame_power, so every analysis frame is sized. The
// size axis counts the control group; the treatment group holds θ times as
// many, θ the allocation ratio.
//
// Accuracy: closed forms, as accurate as the normal law (about 1e-15
// relative in each tail); sizes agree exactly with the closed-form
// inversions of SciPy (methods/rates/tests/reference/rate_ratio_sizes.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::rates {

namespace negative_binomial_ratio {

// One power evaluation's design, read and checked by the method.
struct Design {
    // "pooled_rate", "true_rates", "restricted_mle" or "control_rate".
    std::string_view null_variance;
    double rate_control;  // λ₁
    double ratio;         // R
    double dispersion;    // κ ≥ 0
    double exposure;      // μ_t, the mean exposure per subject
    double n_control;     // n₁, real during a search
    double allocation;    // θ

    // Φ(Z) with Z = (s·√n₁·ln(R/r₀) − z·√V₀)/√V₁: the probability that the
    // one-sided level-a Wald test rejects the null ratio r0 in the upper tail
    // (s = +1, ratios above r0) or the lower one. An unknown null-variance id
    // is refused on "null_variance", and so is a restricted rate that is not
    // finite and positive.
    std::expected<double, ComputeError> reject(bool upper, double r0, double a) const;
};

}  // namespace negative_binomial_ratio

class NegativeBinomialRatio final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in negative_binomial_ratio_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads and checks, in order: rate_control, log_rate_ratio (finite),
    // dispersion (at least 0), mean_exposure (1 when absent), the
    // allocation, the size participants_per_group (at least 1), then the
    // sidedness; the null variance is checked when a tail is asked.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The variance factor under the alternative and the control counts'
    // over-dispersion, then at a size the treatment group and the expected
    // events; each left out when it is not finite.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (negative_binomial_ratio_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in negative_binomial_ratio_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::rates
