#pragma once
// "cluster-stepped-wedge-proportions": a stepped-wedge cluster-randomised
// trial of a binary outcome. The method hands the shared stepped-wedge
// design the risk difference P₁ − P₂ and the Bernoulli variance of one
// response, P(1 − P) at the control's, the pooled or the two groups'
// proportions; the design finds the assignment of least variance of the
// treatment effect and tests it by the normal (Wald) test. The effect is
// entered as a difference, a treatment proportion, a ratio or an odds
// ratio. Solved for the clusters or the participants per cluster per
// period, by the exhaustive search over whole sizes.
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

namespace stepped_wedge_proportions {

// The variance of one response by the "variance" option: "pooled" at
// P̄ = (P₁ + P₂)/2, "group_average" the mean of the two groups' P(1 − P),
// "null" (and any other) the control's.
double sigma2(std::string_view option, double p1, double p2);

// σ² and the effect P₁ − P₂, P₁ = P₂ + "difference": missing_parameter on
// "difference" when it or "p_control" is absent, and P₁ outside [0, 1]
// refused on "difference".
std::expected<std::pair<double, double>, ComputeError> inputs(const PowerContext& ctx);

}  // namespace stepped_wedge_proportions

class ClusterSteppedWedgeProportions final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in stepped_wedge_proportions_schema.cpp.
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
    // Defined beside the published examples (stepped_wedge_proportions_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in stepped_wedge_proportions_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::cluster
