#pragma once
// "survey-proportion-simple-random": a simple random sample drawn without
// replacement from N units (records, households, patients; infinite when
// left blank), sized so that a proportion such as a prevalence is estimated
// to within a half-width d, or a relative error ε of the anticipated P, with
// confidence 1 − α, by the normal approximation with unit variance P(1 − P).
// The half-width is z·√(P(1 − P)/n·(N − n)/(N − 1)) under the convention
// "n_minus_one" (the default) and z·√(P(1 − P)/n·(1 − n/N)) under "n"; the
// engine solves it along the units sampled, no further than N. Precision
// only: power is refused.
//
// Accuracy: closed forms in double precision with the normal quantile; sizes
// agree with N z²PQ/((N − 1)d² + z²PQ) and n₀/(1 + n₀/N) from R's qnorm to
// the unit (tests/reference/survey_proportion_simple_random_reference.inc).

#include <expected>
#include <optional>
#include <string_view>

#include "core/contract/method.hpp"

namespace sorvelt::epidemiology {

namespace survey_proportion_simple_random {

// P when 0 < P < 1, else invalid_parameter on "p_anticipated".
std::expected<double, ComputeError> check_p(double p);

}  // namespace survey_proportion_simple_random

// The method's own published examples in their published order.
std::vector<Fixture> survey_proportion_simple_random_examples();

class SurveyProportionSimpleRandom final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in survey_proportion_simple_random_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Refused: the design runs no test.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The population, for the axis "sample_size" when one is entered.
    std::optional<SizeNote> size_limit(const PowerContext& ctx,
                                       std::string_view axis) const override;
    // More units to approach for nonresponse than the population holds.
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The relative error at the size, the sampling fraction and the size
    // without the correction.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples
    // (survey_proportion_simple_random_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in survey_proportion_simple_random_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::epidemiology
