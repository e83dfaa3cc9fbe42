#pragma once
// "means-crossover-2x2": the two-sequence, two-period (AB/BA) crossover for a
// difference between two treatment means. Every participant receives both
// treatments, and the comparison is the within-subject t test of
// crossover_2x2::power_at on N − 2 degrees of freedom under the run's
// analysis frame. The variability may be entered as any of the four standard
// deviations published crossovers report, each converted to the
// within-subject standard deviation; a standardised difference is scaled by
// the within-subject SD converted from whichever of them was chosen.
//
// Accuracy: that of engine::t_frame_power; two-sided, non-inferiority and
// equivalence (TOST) powers agree with the laws integrated over the sample
// deviation in R to 1e-12 absolute (worst seen 4e-15), sizes exactly
// (methods/means/tests/reference/lognormal_crossover_reference.inc).

#include <expected>

#include "core/contract/method.hpp"

namespace sorvelt::means {

// The method's own published examples in their published order.
std::vector<Fixture> crossover_2x2_difference_examples();

class Crossover2x2 final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in crossover_2x2_difference_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads mean_difference, sd_within and the size per sequence in that
    // order, then crossover_2x2::power_at.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The total, the degrees of freedom and the standard error of the
    // difference, when both sd_within and a size are known.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (crossover_2x2_difference_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in crossover_2x2_difference_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
