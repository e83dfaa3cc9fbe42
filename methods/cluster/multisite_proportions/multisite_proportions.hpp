#pragma once
// "cluster-multisite-proportions": the multisite trial of
// "cluster-multisite-means" with a binary outcome, its treatment effect an
// odds ratio whose log varies from site to site with variance σ²_τ. The
// average log odds ratio β has Var(β̂) = (σ²_τ + 4σ²_w/n)/J with the
// within-site variance σ²_w = ½(1/(p_C(1 − p_C)) + 1/(p_E(1 − p_E))) of the
// two proportions; its standard error is first-order MQL's closed form, or
// 1.1 times it for second-order PQL (the default). Tested by the z test on
// β, solved for the sites or the participants per site by the continuous
// search; the sizes, σ²_τ, the ceiling, the axes and the targets are the
// means method's.
//
// Accuracy: the normal frame power, exact to rounding; against R's pnorm
// (tests/reference/) every power agrees within 1e-12.

#include <expected>
#include <optional>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::cluster {

namespace multisite_proportions {

struct Effect {
    // β, the average log odds ratio.
    double log_odds_ratio;
    double p_control;
    bool one_sided;
};

// β, then p_C (checked to lie strictly between 0 and 1), then the
// sidedness of "tails".
std::expected<Effect, ComputeError> read(const PowerContext& ctx);
// The standard error's factor: 1 for "mql1", 1.1 for any other option.
double factor(const PowerContext& ctx);

}  // namespace multisite_proportions

class ClusterMultisiteProportions final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in multisite_proportions_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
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
    // Defined beside the published examples (multisite_proportions_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in multisite_proportions_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::cluster
