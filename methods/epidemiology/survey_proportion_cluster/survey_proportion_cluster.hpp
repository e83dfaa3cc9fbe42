#pragma once
// "survey-proportion-cluster": a one-stage cluster sample of K clusters with
// on average M units measured in each, sized so that a proportion such as a
// prevalence is estimated to within a half-width d, or a relative error of
// the anticipated P, with confidence 1 − α. The half-width is
// z·√(DEFF·P(1 − P)/(K·M)) with Kish's design effect
// DEFF = 1 + ρ(M(1 + C²) − 1); there is no finite-population correction.
// The engine solves it along the clusters. Precision only: power is refused.
//
// Accuracy: a closed form in double precision with the normal quantile;
// sizes agree with K = ⌈z²P(1 − P)DEFF/(Md²)⌉ from R's qnorm to the cluster
// (tests/reference/survey_proportion_cluster_reference.inc).

#include <expected>
#include <optional>
#include <string_view>

#include "core/contract/method.hpp"

namespace sorvelt::epidemiology {

namespace survey_proportion_cluster {

// P when 0 < P < 1, else invalid_parameter on "p_anticipated".
std::expected<double, ComputeError> check_p(double p);

}  // namespace survey_proportion_cluster

// The method's own published examples in their published order.
std::vector<Fixture> survey_proportion_cluster_examples();

class SurveyProportionCluster final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in survey_proportion_cluster_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Refused: the design runs no test.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::optional<SizeNote> size_limit(const PowerContext& ctx,
                                       std::string_view axis) const override;
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The design effect, and the units sampled in all at the clusters.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (survey_proportion_cluster_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in survey_proportion_cluster_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::epidemiology
