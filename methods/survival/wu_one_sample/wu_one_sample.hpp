#pragma once
// One method type for two catalogue entries, chosen by its flag byte:
// "survival-one-sample-cure" (first), Wu's one-sample test under a Weibull
// mixture-cure model, in which the new treatment may raise the cured
// fraction, lower the latency hazard, or both; and
// "survival-one-sample-weibull" (second), the one-sample log-rank test of a
// single arm against a historical control's Weibull survival, with Wu's
// variance under the alternative. Both solve for the participants, the
// power, the detectable log hazard reduction or the follow-up after accrual;
// the computing core is wu_one_sample_model.hpp.

#include <expected>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::survival {

class OneSampleWu final : public Method {
public:
    explicit OneSampleWu(VariantFlag flag) : flag_(flag) {}

    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in wu_one_sample_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // The design from the canonical values, then the follow-up (refused
    // below 0, and with the accrual when the two leave no study), then the
    // participants (refused below 1).
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The conversions and the derived rows are defined in wu_one_sample_values.cpp.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (wu_one_sample_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in wu_one_sample_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;

    bool cure_model() const { return flag_ == VariantFlag::first; }

private:
    VariantFlag flag_;
};

}  // namespace sorvelt::survival
