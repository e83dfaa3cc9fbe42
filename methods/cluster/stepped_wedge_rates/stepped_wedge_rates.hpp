#pragma once
// "cluster-stepped-wedge-rates": a stepped-wedge cluster-randomised trial of
// a count outcome, analysed as a Poisson rate per unit of exposure. The
// method hands the shared stepped-wedge design the rate difference λ₁ − λ₂
// and the Poisson variance of one unit of exposure, at the squared average
// of the rates' square roots, the control rate or the average rate; the per
// period size m counts that exposure (participants or person-time). The
// effect is entered as a rate ratio, a treatment rate or a difference.
// Solved for the clusters or the exposure per cluster per period, by the
// exhaustive search over whole sizes.
//
// Accuracy: that of the shared design; against an independent
// generalised-least-squares computation in R (tests/reference/) fed with
// this method's variance and effect, powers over every structure, cohort,
// variance formula and reading of the variance agree within 1e-13, and the
// sizes on both axes exactly.

#include <expected>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::cluster {

namespace stepped_wedge_rates {

// The variance of one unit of exposure by the "variance" option:
// "group_average" (λ₁ + λ₂)/2, "null" λ₂, "sqrt_average" (and any other)
// ((√λ₂ + √λ₁)/2)².
double sigma2(std::string_view option, double l1, double l2);

// σ² and the effect λ₁ − λ₂, λ₁ = λ₂ + "difference": missing_parameter on
// "difference" when it or "rate_control" is absent, and λ₁ ≤ 0 refused on
// "difference".
std::expected<std::pair<double, double>, ComputeError> inputs(const PowerContext& ctx);

}  // namespace stepped_wedge_rates

class ClusterSteppedWedgeRates final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in stepped_wedge_rates_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view axis) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (stepped_wedge_rates_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in stepped_wedge_rates_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::cluster
