#pragma once
// "group_sequential": K planned analyses ("looks") of the accumulating data,
// with efficacy boundaries (and optionally futility boundaries) from
// error-spending functions (Lan & DeMets 1983). The modifier reads the looks
// and the spending families, builds the boundaries once when it wraps the
// method and hands the engine a Sequential (group_sequential_wrapper.hpp),
// whose power is the design's; the engine's size search then finds the
// maximum size.

#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/contract/modifier.hpp"

namespace sorvelt::modifiers {

class GroupSequentialModifier final : public Modifier {
public:
    std::string_view id() const override;
    // The eleven parameters: the looks and their fractions, the alpha
    // spending with its γ, ρ or cumulative fractions, the futility rule, and
    // the beta spending with its own three.
    ModifierFragment fragment() const override;
    // One warning when a single look is asked for; never a refusal.
    std::expected<std::vector<Warning>, ComputeError> transform(
        CanonicalSet& values, std::string_view effect_param,
        std::span<const SizeAxis> axes) const override;
    // Why a method cannot be sized by looks: not exactly one size axis, one
    // that is not a solvable count or event axis, a power that is not
    // searched continuously at the defaults, its own "alpha", or parameter
    // ids shared with the fragment.
    std::optional<std::string> admission_problem(const Method& method) const override;
    // Refuses, in order: futility in a two-sided design, the configuration's
    // refusals, an equivalence frame, a route that is not searched
    // continuously, no "power_target", the boundaries' refusals and a method
    // without a size axis. Otherwise a Sequential around inner.
    std::expected<std::unique_ptr<Method>, ComputeError> wrap(
        std::unique_ptr<Method> inner, const WrapContext& context) const override;
    // The design in a sentence: the looks and their spacing, the sidedness,
    // the spending families, the inflation the result reports, and the
    // futility rule; the single-look sentence for one look; none without a
    // configuration.
    std::optional<std::string> justification_clause(const CanonicalSet& values,
                                                    const Reported& reported) const override;
    // Lan & DeMets, Reboussin et al., Armitage et al.
    std::vector<Reference> references() const override;
};

}  // namespace sorvelt::modifiers
