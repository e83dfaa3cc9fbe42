#pragma once
// "means-two-sample-pooled": a parallel two-arm trial with a continuous
// outcome whose arms share one standard deviation, estimated from the trial.
// Power is the exact noncentral-t power of the pooled-variance (Student) t
// test under the run's analysis frame; the precision target sizes the pooled
// t interval for the difference.
//
// Accuracy: that of engine::t_frame_power and the Student t quantile, about
// 1e-13 absolute in power; sizes agree with R's power.t.test (strict, tol
// 1e-12) to the participant (methods/means/tests/reference/two_sample_reference.inc).

#include <expected>

#include "core/contract/method.hpp"
#include "methods/means/two_sample_parallel.hpp"

namespace sorvelt::two_sample_pooled {

// The standard error of the difference and the pooled degrees of freedom.
using Design = means::two_sample::PooledT;

// With r the allocation ratio (1 when absent) and n the control-arm size:
// ν = (r + 1)·n − 2, refused below 1 (not rounded: n is real during a
// search), and se = sd·√((1/r + 1)/n). missing_parameter for sd, then for
// the size.
std::expected<Design, ComputeError> design(const IdMap<double>& nums, const IdMap<double>& sizes);

}  // namespace sorvelt::two_sample_pooled

namespace sorvelt::means {

// The method's own published examples, every one in its published order,
// whatever modifiers it applies; fixtures() adds the shared builders' records
// and keeps those the catalogue can run.
std::vector<Fixture> two_sample_pooled_examples();

class TwoSampleMeansPooled final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in two_sample_pooled_schema.cpp.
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
    // Defined beside the published examples (two_sample_pooled_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in two_sample_pooled_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
