#pragma once
// "cluster-matched-proportions": a two-arm cluster trial of a binary
// outcome in which similar clusters are paired, or grouped into strata, and
// one cluster of each pair goes to each arm. The pair differences of the
// cluster proportions are compared by the normal approximation: one pair's
// difference has variance (p₁q₁ + p₂q₂ + 2σ_bm²(m − 1))/m, σ_bm the standard
// deviation of the true cluster rates left within a pair, and the test
// averages K such differences (K − 2 under Hayes and Moulton's correction).
// Solved for the pairs or for the average participants per cluster.
//
// Accuracy: a closed form over the normal law (about 1e-15 relative);
// against R's pnorm and Ruda's closed-form count with qnorm
// (tests/reference/), the powers agree within 1e-14 and the pairs exactly.

#include <expected>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::cluster {

class ClusterMatchedProportions final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in matched_proportions_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (matched_proportions_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in matched_proportions_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::cluster
