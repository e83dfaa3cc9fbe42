#pragma once
// "pharma-two-stage-be": a two-stage 2×2 crossover bioequivalence study whose
// second stage is sized from the first stage's variance, under Potvin et
// al.'s methods B and C, method D or Fuglsang's levels (two_stage_procedure.hpp).
// The power is the simulated probability of concluding bioequivalence at a
// stage-1 size — the procedure's type I error at a true ratio on a limit —
// solved by the engine's Monte Carlo search for the smallest stage 1 reaching
// a target. Beside it: the simulated distribution of the total and the
// chance of a second stage, and the rule's deterministic quantities.
//
// Accuracy: the simulated probabilities carry their Monte Carlo standard
// error; they agree with an independent R simulation of 10⁵ studies within
// three joint standard errors, and the deterministic rows (interim powers,
// critical CVs, stage-2 and single-stage totals) with scipy to 1e-10
// (tests/reference/two_stage_be_reference.inc).

#include <expected>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::pharma {

// The method's own published examples in their published order.
std::vector<Fixture> two_stage_be_examples();

class TwoStageBe final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in two_stage_be_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    // The share of simulated studies that conclude bioequivalence.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The type I error on a limit (α, or α₁ under method B), 0 beyond it.
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view axis) const override;
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    // The expected total, its 5th, 50th and 95th percentiles and the chance of
    // a second stage, over the replicates of the power.
    std::vector<SimulatedRow> simulated_extras(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The lower limit, the single-stage total, and the rule's quantities at
    // the stage-1 size.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (two_stage_be_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in two_stage_be_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
