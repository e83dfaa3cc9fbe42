#pragma once
// "phase2-selection-ambiguity": a randomised phase II trial of two treatments
// on a binary response in Sargent and Goldberg's flexible selection design as
// Ruda et al. (2017, §5.5) present it: the treatment whose observed response
// rate leads by more than the half-width δ is selected outright, a smaller
// difference either way is ambiguous. Sized on P_Corr + ρ·P_Amb by exact
// binomial sums, over whole sizes up to 20,000 per arm; no significance test.
//
// Accuracy: the probabilities are exact binomial sums, about 1e-13 absolute;
// they and the sizes agree with R's dbinom/pbinom
// (tests/reference/selection_ambiguity_reference.inc).

#include <expected>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::phase2 {

// The method's published examples in their published order.
std::vector<Fixture> selection_ambiguity_examples();

class SelectionAmbiguity final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in selection_ambiguity_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    TargetStatement target_statement() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // selection_ambiguity::scan_start on the axis, up to the cap.
    std::optional<std::int64_t> scan_start(const PowerContext& ctx, std::string_view axis,
                                           double target_power) const override;
    // 20,000 per arm: the engine's doubling would otherwise jump past it.
    std::optional<SizeNote> size_limit(const PowerContext& ctx,
                                       std::string_view axis) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // P_Corr, P_Amb, the poorer arm selected outright, both arms; none when
    // the inputs or the size fail their checks.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (selection_ambiguity_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in selection_ambiguity_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::phase2
