#pragma once
// "pharma-abe-replicate": average bioequivalence with unscaled limits in a
// crossover whose subjects receive a formulation more than once: the
// four-period full replicate TRTR | RTRT analysed on each subject's
// test-minus-reference contrast, or one of Chen, Ruda and Li's four designs
// analysed with first-order carryover (the dual TRR | RTT, TRRT | RTTR, its
// four-sequence form, Balaam's TT | RR | TR | RT). With n participants per
// sequence the estimated log ratio has variance b·σ²/n on a·n − c degrees of
// freedom (the design's layout); σ² is σ_W² + σ_D² for the full replicate,
// σ_W² for the carryover designs, which have no interaction term. Power is
// the exact power of the t tests under the run's frame (the two one-sided
// tests under equivalence) or Chen, Ruda and Li's central-t approximation,
// floored at 0, which PASS prints.
//
// Accuracy: that of engine::t_frame_power (dist::tost_t_power under
// equivalence) and of the Student t law; exact powers agree with an integral
// over the χ² law of the residual variance (scipy.integrate.quad) and
// central-t powers with scipy.stats.t within 1e-12 (4.3e-14 at most
// measured), sizes exactly
// (tests/reference/abe_replicate_reference.inc).

#include <expected>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::pharma::abe_replicate {

inline constexpr std::string_view size_axis = "participants_per_sequence";
inline constexpr std::string_view default_design = "full_replicate_trtr_rtrt";

// A design's allocation: Var(log ratio) = variance_factor·σ²/n and
// df_per_subject·n − df_lost error degrees of freedom, n per sequence.
struct ReplicateLayout {
    double sequences;
    double periods;
    double variance_factor;
    double df_per_subject;
    double df_lost;
    // Chen, Ruda and Li's analysis of variance with carryover, which has no
    // subject-by-formulation interaction; false for the subject contrasts.
    bool carryover_model;
};

// The layout of one of the five design ids; any other refused on "design".
std::expected<ReplicateLayout, ComputeError> layout(std::string_view design);

// The power at n per sequence (a real number) by the route "exact_tost" or
// "central_t" (equivalence frame only); an interaction SD above 0 with a
// carryover design, fewer than one error degree of freedom and an unknown
// route are refused, in that order.
std::expected<double, ComputeError> power_at(const ReplicateLayout& design, std::string_view route,
                                             const Analysis& analysis, double log_ratio,
                                             double sd_log, double sd_interaction, double n);

}  // namespace sorvelt::pharma::abe_replicate

namespace sorvelt::pharma {

// The method's own published examples in their published order.
std::vector<Fixture> abe_replicate_examples();

class AbeReplicate final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in abe_replicate_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads the log ratio, the log-scale SD, the interaction SD (0 when
    // absent), the size, then the design and the route: abe_replicate::power_at.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The design's layout, the subjects and degrees of freedom at a size, and
    // the limits under the equivalence frame; no rows for an unknown design.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (abe_replicate_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in abe_replicate_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
