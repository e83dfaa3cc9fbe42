#pragma once
// "means-crossover-2x2-ratio": a two-sequence, two-period crossover whose
// conclusion is a ratio of geometric means — the average-bioequivalence
// design. The response is analysed on the log scale by the within-subject t
// test of crossover_2x2::power_at: the effect is the log of the test over
// reference ratio, the variability the within-subject standard deviation of
// the logs, the size counted per sequence. Without the frame modifier the
// test is two-sided for equal geometric means; with the frame set to
// equivalence and a limit L it is the two one-sided tests against 1/L and L.
//
// Accuracy: that of engine::t_frame_power, about 1e-13 absolute in power;
// equivalence powers agree with an exact TOST power by Owen's Q to 1e-12
// (tests/reference/crossover_ratio_reference.inc).

#include "core/contract/method.hpp"

namespace sorvelt::means {

// The method's own published examples in their published order, whatever
// modifiers they apply; fixtures() keeps those the catalogue can run.
std::vector<Fixture> crossover_2x2_ratio_examples();

class Crossover2x2Ratio final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in crossover_2x2_ratio_schema.cpp.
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
    // Defined beside the published examples (crossover_2x2_ratio_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in crossover_2x2_ratio_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
