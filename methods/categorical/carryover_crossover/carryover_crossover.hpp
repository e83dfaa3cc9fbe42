#pragma once
// "categorical-carryover-crossover": the test of a carryover (a
// treatment-by-period interaction) in a two-sequence, two-period (AB/BA)
// crossover with a binary outcome, by the z test of Becker and Balagtas's
// log-odds contrast γ = logit p₁₁ − logit p₁₂ − logit p₂₁ + logit p₂₂ as
// Ruda derives it. Its standard error at n subjects per sequence is
// √((σ₁² + σ₂²)/n), σ₁ and σ₂ the standard deviations of a per-subject score
// in the two sequences, taken from a pilot. The sign of γ does not matter.
//
// Accuracy: closed forms, as accurate as the normal law (about 1e-15
// relative); powers and sizes agree with R's pnorm and qnorm
// (methods/categorical/tests/reference/chi_square_reference.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::categorical {

namespace carryover_crossover {

// The size axis.
inline constexpr std::string_view axis = "participants_per_sequence";

}  // namespace carryover_crossover

class CarryoverCrossover final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in carryover_crossover_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // γ, σ₁ and σ₂ looked up, the deviations then γ judged, the size (at
    // least 1, unrounded), then the sidedness. A contrast of 0 gives power α
    // at every size.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // At a size of at least 1 with both deviations positive: the standard
    // error at the whole size and the subjects of both sequences.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published example (carryover_crossover_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in carryover_crossover_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::categorical
