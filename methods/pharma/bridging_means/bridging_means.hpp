#pragma once
// "pharma-bridging-means": a two-group bridging study with a continuous
// outcome in a new region, sized so that it shows its treatment effect is not
// worse than (non-inferiority) or equivalent to (equivalence) the effect the
// original region's study found, by Zov, Hsueh and Chen's normal test of the
// difference between the two effects, which keeps the original study's own
// uncertainty (the family's bridging framework, methods/pharma/bridging.hpp).
// The variances are the groups' squared SDs.
//
// Accuracy: that of the normal law, about 1e-15 in power; powers and sizes
// agree with R's pnorm, qnorm and uniroot
// (methods/pharma/tests/reference/bridging_reference.inc).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::pharma::bridging_means {

// A published continuous-outcome example's entries: the original study's
// group sizes, the hypothesis, D_O, the two SDs (the new region's the same),
// θ = 0, the margin as a fraction, the level and a target power of 0.8.
RawValues pass_means(std::int64_t original_treatment, std::int64_t original_control,
                     std::string_view hypothesis, double original_difference, double sd_treatment,
                     double sd_control, double fraction, double alpha);

}  // namespace sorvelt::pharma::bridging_means

namespace sorvelt::pharma {

// The method's own published examples in their published order.
std::vector<Fixture> bridging_means_examples();

class BridgingMeans final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in bridging_means_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // θ, the margin and the four SDs, the original study's variance, the
    // bridging groups, then Zov, Hsueh and Chen's power.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Along the subjects per group: the power with the original study's
    // standard error alone.
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view axis) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The original study's standard error, then the size rows.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (bridging_means_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in bridging_means_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
