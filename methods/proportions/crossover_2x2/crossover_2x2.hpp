#pragma once
// "proportions-crossover-2x2": a two-sequence, two-period crossover (test
// then reference, or reference then test) with a binary response, analysed
// on each subject's within-subject difference in response rate by the
// normal approximation (Ruda, Vodi, Vazu & Zodovazozo 2017, §4.3). The
// difference in rates δ = p_T − p_R is judged against the standard error
// σ_d/√(2n), n subjects in each sequence and σ_d the standard deviation of a
// subject's difference in rate, so the trial pays for σ_d and not for the
// rates; the power is engine::normal_frame_power under the run's frame
// (equality, superiority by a margin, non-inferiority, equivalence), with no
// period or carry-over term.
//
// Accuracy: that of the normal law, about 1e-15 relative; powers agree with
// the closed forms in R to 1e-14
// (methods/proportions/tests/reference/paired_normal_reference.inc).

#include <expected>
#include <string_view>

#include "core/contract/method.hpp"

namespace sorvelt::proportions {

namespace crossover_2x2 {

// The size axis: subjects in each of the two sequences.
inline constexpr std::string_view per_sequence = "participants_per_sequence";

}  // namespace crossover_2x2

class ProportionsCrossover2x2 final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads difference, sd_difference and the size per sequence (unrounded)
    // in that order, then refuses σ_d outside (0, 1] and n below 1.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // "participants_total", 2·⌈n − 1e-9⌉, when the size per sequence is known.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (crossover_2x2_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::proportions
