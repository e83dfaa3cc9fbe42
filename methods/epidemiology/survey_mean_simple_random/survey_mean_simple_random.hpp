#pragma once
// "survey-mean-simple-random": a simple random sample drawn without
// replacement from N units (infinite when left blank), sized so that the
// population mean — or a total, whose relative error is the mean's — is
// estimated to within a half-width d, or a relative error ε of the
// anticipated mean, with confidence 1 − α. The half-width is
// z·σ·√((1 − n/N)/n) under the convention "n" and z·σ·√((N − n)/((N − 1)n))
// under "n_minus_one"; the engine solves it along the units sampled, no
// further than N. Precision only: power is refused.
//
// Accuracy: closed forms in double precision with the normal quantile; sizes
// agree with n₀/(1 + n₀/N) and N z²σ²/((N − 1)d² + z²σ²) from R's qnorm to
// the unit (tests/reference/survey_mean_simple_random_reference.inc).

#include <expected>
#include <optional>
#include <string_view>

#include "core/contract/method.hpp"

namespace sorvelt::epidemiology {

// The method's own published examples in their published order.
std::vector<Fixture> survey_mean_simple_random_examples();

class SurveyMeanSimpleRandom final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in survey_mean_simple_random_schema.cpp.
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
    // The relative variance, the sampling fraction and the size without the
    // correction.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (survey_mean_simple_random_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in survey_mean_simple_random_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::epidemiology
