#pragma once
// "rates-two-poisson-ratio": a two-group trial or cohort whose outcome is a
// count of events over person-time, compared as the ratio R = λ₂/λ₁ of the
// treatment rate to the control rate. The test is one of Gu, Ng, Tang and
// Schucany's five large-sample statistics (2008), the variance-stabilised
// W5 by default, or Zhu's Wald test of a Poisson regression with a
// dispersion factor (2017); each answers the one-sided rejection
// probabilities that ratio::ratio_frame_power turns into power under the
// analysis frame. The size axis counts the control group; the treatment
// group holds k times as many, k the allocation ratio.
//
// Accuracy: closed forms, as accurate as the normal law (about 1e-15
// relative in each tail); sizes agree exactly with the closed-form
// inversions of SciPy (methods/rates/tests/reference/rate_ratio_sizes.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::rates {

namespace two_poisson_ratio {

// One power evaluation's design, read and checked by the method.
struct Design {
    double rate_control;        // λ₁
    double ratio;               // R
    double exposure_control;    // t₁
    double exposure_treatment;  // t₂
    double n_control;           // n₁, real during a search
    double n_treatment;         // n₂ = k·n₁
    double dispersion;          // φ, read by the regression statistic only
    // The regression statistic's null variance is taken at the rates
    // restricted to the null ratio rather than at the anticipated rates.
    bool restricted;

    // The probability Φ(Z) that the one-sided level-a test of the statistic
    // ("variance_stabilised", "unconstrained_mle", "constrained_mle",
    // "log_unconstrained", "log_constrained" or "regression") rejects the
    // null ratio r0 in the upper tail (ratios above r0) or the lower one.
    // Another statistic id is refused on "method".
    std::expected<double, ComputeError> reject(std::string_view statistic, bool upper, double r0,
                                               double a) const;
};

}  // namespace two_poisson_ratio

class TwoPoissonRatio final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in two_poisson_ratio_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads and checks, in order: rate_control, log_rate_ratio (finite), the
    // two exposures and the dispersion (1 when absent), the allocation, the
    // size participants_per_group (at least 1), then the sidedness; the
    // statistic is checked when a tail is asked.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The treatment group's size and the two expected event counts at the
    // size, each left out when it is not finite.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (two_poisson_ratio_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in two_poisson_ratio_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::rates
