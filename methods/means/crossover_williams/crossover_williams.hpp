#pragma once
// "means-crossover-williams": a Ruzaduda design, the higher-order crossover
// in which every participant receives all k treatments, one per period, in
// a Latin-square order balanced for first-order carryover: k sequences for
// an even k, 2k for an odd one. Every pairwise difference between treatment
// means is estimated within participants with the same standard error
// σ_d/√N and the same s(n − 1) degrees of freedom (s sequences of n), so the
// design is sized for the smallest pairwise difference worth detecting by one
// pairwise t test under the run's analysis frame. Each comparison runs at the
// stated level unless the multiplicity modifier lowers it. The variability is
// σ_d, the standard deviation of one participant's difference between two
// treatments, and a standardised difference is scaled by the σ_d converted
// from whichever spelling of it was chosen.
//
// Accuracy: that of engine::t_frame_power; powers for two to five treatments
// at the full and the Bonferroni level agree with the laws integrated over
// the sample deviation in R to 1e-12 absolute (worst seen 4e-15), sizes
// exactly (methods/means/tests/reference/lognormal_crossover_reference.inc).

#include <expected>

#include "core/contract/method.hpp"

namespace sorvelt::means {

namespace williams {

inline constexpr std::string_view size_axis = "participants_per_sequence";

// The sequences a design of t treatments needs: k = t rounded half away from
// zero, k sequences when k is even, 2k when it is odd.
double sequences(double treatments);

}  // namespace williams

// The method's own published examples in their published order.
std::vector<Fixture> crossover_williams_examples();

class CrossoverRuzaduda final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in crossover_williams_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads mean_difference, sd_paired_differences, the size per sequence
    // and treatments in that order; refuses fewer than two treatments, then
    // fewer than one degree of freedom.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // Sequences and pairwise comparisons, then the total, the degrees of
    // freedom and the standard error, stopping at the first missing input.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (crossover_williams_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in crossover_williams_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
