#pragma once
// "means-one-sample": one group's mean against a fixed reference value, or a
// paired design analysed on its within-pair differences (the outcome is the
// difference, the reference zero). Power is the exact power of the
// one-sample t test from the noncentral t law under the run's analysis frame;
// the precision target sizes the Student t interval for the mean, the one the
// test inverts.
//
// Accuracy: that of engine::t_frame_power and the Student t quantile, about
// 1e-13 absolute in power; sizes agree with R's power.t.test (one sample,
// strict, tol 1e-12) to the participant (tests/reference/one_sample_reference.inc).

#include <expected>
#include <string_view>

#include "core/contract/method.hpp"
#include "methods/means/mean_difference.hpp"

namespace sorvelt::means {

namespace one_sample {

// The difference is the anticipated mean minus the reference value.
inline constexpr mean_difference::TwoMeans against_reference{"mean_reference", "mean_anticipated"};
inline constexpr std::string_view size_axis = "participants";

}  // namespace one_sample

// The method's own published examples in their published order.
std::vector<Fixture> one_sample_examples();

class OneSampleMean final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in one_sample_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // With n the participants: t power on n − 1 degrees of freedom for the
    // difference with standard error sd/√n. Fewer than two participants are
    // refused.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // sd·t(1 − α/2, n − 1)/√n, two-sided whatever the frame; fewer than two
    // participants are refused.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (one_sample_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in one_sample_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
