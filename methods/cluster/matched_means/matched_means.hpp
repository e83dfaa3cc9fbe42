#pragma once
// "cluster-matched-means": a two-arm cluster trial of a continuous outcome
// in which similar clusters are paired, or grouped into strata, and one
// cluster of each pair goes to each arm. The pair differences of the
// cluster means are compared by the normal approximation: one pair's
// difference has variance 2(σ_w²/m + σ_bm²), σ_w the within-cluster and σ_bm
// the between-cluster standard deviation left within a pair, and the test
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

class ClusterMatchedMeans final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in matched_means_schema.cpp.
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
    // Defined beside the published examples (matched_means_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in matched_means_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::cluster
