#pragma once
// "cluster-stepped-wedge-means": a stepped-wedge cluster-randomised trial of
// a continuous outcome, every cluster starting under control and crossing to
// the treatment at one of the steps. The method hands the difference in
// means δ = μ₁ − μ₂ and the variance of one observation σ² to the shared
// stepped-wedge design, which finds the assignment of least variance of the
// treatment effect in a linear mixed model with period effects and the
// chosen correlation over periods, and tests it by the normal (Wald) test.
// Solved for the clusters or the participants per cluster per period, by
// the exhaustive search over whole sizes.
//
// Accuracy: the power is the normal frame power at the variance of the
// closed form or of the generalised least squares; against an independent
// generalised-least-squares computation in R (tests/reference/), 48 powers
// over every structure, cohort and reading of the variance agree within
// 1e-13 (2e-16 seen), and the sizes on both axes exactly.

#include <expected>
#include <optional>
#include <utility>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::cluster {

namespace stepped_wedge_means {

// σ² = sd² and δ = "difference", each missing_parameter when absent; their
// ranges are the design's to check.
std::expected<std::pair<double, double>, ComputeError> inputs(const IdMap<double>& nums);

}  // namespace stepped_wedge_means

class ClusterSteppedWedgeMeans final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in stepped_wedge_means_schema.cpp.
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
    // Defined beside the published examples (stepped_wedge_means_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in stepped_wedge_means_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::cluster
