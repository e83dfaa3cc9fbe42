#pragma once
// "means-two-sample-known-variance": the parallel two-arm trial of
// "means-two-sample-pooled" with the common standard deviation taken as
// known, so the test is a z test and its power normal. The precision target
// sizes the normal-theory (z) interval for the difference. Schema,
// conversions and derived rows are the pooled test's.
//
// Accuracy: that of the normal law, about 1e-15 relative in power; sizes
// agree with the closed normal formula to the participant
// (methods/means/tests/reference/two_sample_reference.inc).

#include <expected>

#include "core/contract/method.hpp"

namespace sorvelt::two_sample_known_variance {

// se = sd·√((1/r + 1)/n) for the control-arm size n ≥ 1 (the treatment arm
// r·n is not checked) and the allocation ratio r (1 when absent).
// missing_parameter for sd, then for the size.
std::expected<double, ComputeError> design(const IdMap<double>& nums, const IdMap<double>& sizes);

}  // namespace sorvelt::two_sample_known_variance

namespace sorvelt::means {

// The method's own published examples, every one in its published order,
// whatever modifiers it applies; fixtures() places the shared builders'
// records among them and keeps those the catalogue can run.
std::vector<Fixture> two_sample_known_variance_examples();

class TwoSampleMeansKnownVariance final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in two_sample_known_variance_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (two_sample_known_variance_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in two_sample_known_variance_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
