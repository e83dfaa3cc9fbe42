#pragma once
// "regression-mediation-cox": a survival study testing whether a mediator M
// carries an exposure's effect on the hazard, by the Wald test of M's
// coefficient β_M in a Cox model holding both exposure and mediator
// (Vittinghoff, Sen and McCulloch 2009; PASS chapter 825). The expected Wald
// statistic is β_M·√(Nψ·v·(1 − ρ²)): ψ the probability that a subject is
// uncensored (Nψ expected events), v the mediator's variance (σ_M² when it
// is continuous, P(1 − P) when binary) and ρ its correlation with the
// exposure, which leaves the share 1 − ρ² of its variation as independent
// information. One-sided, the test looks in the direction of β_M.
//
// Accuracy: that of the normal law, about 1e-15 in a power; powers and sizes
// agree with R's pnorm and qnorm
// (tests/reference/mediation_cox_reference.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::regression {

namespace mediation_cox {

inline constexpr std::string_view size_axis = "participants";

}  // namespace mediation_cox

class MediationCox final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in mediation_cox_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads and checks β_M, ρ (strictly inside (−1, 1)), the mediator type and
    // then only the input it needs (P strictly inside (0, 1), 0.5 when
    // absent; σ_M finite and above 0, 1 when absent), ψ (in (0, 1]), the size
    // (at least 2, not necessarily whole) and the sidedness, in that order.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The expected events ⌈N − 1e-9⌉·ψ, the mediator's hazard ratio exp(β_M)
    // and, for a binary mediator, its variance P(1 − P); a row beyond the
    // doubles (exp(β_M) above β_M ≈ 709.8) is left out.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (mediation_cox_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in mediation_cox_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::regression
